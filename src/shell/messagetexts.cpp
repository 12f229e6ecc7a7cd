#include "shell/messagetexts.h"

#include "shell/inifile.h"

#include <QDir>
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

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString SettingNotSavedText(const QString& file, const QString& reason)
{
    return QStringLiteral("Nastavení se nepodařilo uložit do souboru \u201E%1\u201C (%2).\n"
                          "Změna platí jen do ukončení programu.")
        .arg(shown(file), reason);
}

QString SettingsKeptAsBackupText(const QString& file, const QString& reason, const QString& backup)
{
    return QStringLiteral("Soubor s nastavením \u201E%1\u201C nelze přečíst (%2).\n"
                          "Byl uschován jako \u201E%3\u201C a platí výchozí nastavení.")
        .arg(shown(file), reason, shown(backup));
}

QString SettingsUnreadableText(const QString& file, const QString& reason)
{
    return QStringLiteral("Soubor s nastavením \u201E%1\u201C nelze přečíst (%2).\n"
                          "Platí výchozí nastavení a do souboru se nic nezapíše.")
        .arg(shown(file), reason);
}

QString PasswordStaysInFileText(const QString& file)
{
    return QStringLiteral("Soubor \u201E%1\u201C obsahuje heslo k Juravixu jako čitelný text.\n"
                          "Systémová klíčenka není k dispozici, a tak heslo zůstává v souboru, "
                          "aby se neztratilo; jakmile bude klíčenka k dispozici, program je do ní přesune.")
        .arg(shown(file));
}

QString PasswordLeftInFileText(const QString& file, const QString& reason)
{
    return QStringLiteral("Soubor \u201E%1\u201C stále obsahuje heslo k Juravixu jako čitelný text.\n"
                          "Soubor nelze přepsat (%2): odstraňte z něj řádek \u201EPassword=\u201C.")
        .arg(shown(file), reason);
}
