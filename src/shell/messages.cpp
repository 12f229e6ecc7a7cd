#include "shell/messages.h"

#include <QStringList>

int Messages::warning(const QString& text)
{
    return show(text, QString::fromUtf8(msg::kWarningCaption), msg::code(msg::Kind::Warning));
}

void Messages::conversionError(const QString& message)
{
    show(message, QString::fromUtf8(msg::kErrorCaption), msg::code(msg::Kind::Error));
}

int defaultAnswerForKind(int kind)
{
    if (msg::has(kind, msg::Kind::YesNoCancelButtons))
        return msg::IdCancel;
    if (msg::has(kind, msg::Kind::AbortRetryIgnoreButtons))
        return msg::IdIgnore;
    if (msg::has(kind, msg::Kind::OkCancelButtons))
        return msg::IdCancel;
    if (msg::has(kind, msg::Kind::YesNoButtons))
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
