#include "shell/messagetexts.h"

#include "shell/inifile.h"

#include <QStringList>

namespace {

QStringList& messageTextList()
{
    static QStringList lines;
    return lines;
}

} // namespace

void LoadMessageTexts(const QString& folder)
{
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += u'/';
    path += QStringLiteral("czech.ini");
    if (const std::optional<QStringList> lines = ReadIniSectionLines(path, QStringLiteral("Messages")))
        messageTextList() = *lines;
}

QString MessageText(const QString& key)
{
    for (const QString& line : messageTextList()) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return StripIniQuotes(line.mid(eq + 1));
    }
    return QString();
}
