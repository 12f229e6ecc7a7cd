#include "shell/messages.h"

#include <QStringList>

int Messages::warning(const QString& text)
{
    return show(text, QString::fromUtf8(msg::kWarningCaption), msg::WarningKind);
}

void Messages::conversionError(const QString& message)
{
    show(message, QString::fromUtf8(msg::kErrorCaption), msg::ErrorKind);
}

int defaultAnswerForKind(int kind)
{
    if ((kind & 0x3) == 0x3)
        return msg::IdCancel;
    if (kind & 0x2)
        return msg::IdIgnore;
    if (kind & 0x1)
        return msg::IdCancel;
    if (kind & 0x4)
        return msg::IdNo;
    return msg::IdOk;
}

int RecordingMessages::show(const QString& text, const QString& caption, int kind)
{
    m_entries.append({text, caption, kind});
    if (m_echo)
        m_echo(m_entries.last());
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return defaultAnswerForKind(kind);
}

QStringList RecordingMessages::texts() const
{
    QStringList out;
    for (const auto& e : m_entries)
        out << e.text;
    return out;
}
