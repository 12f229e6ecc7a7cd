#include "app/documentnames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace docnames {

QString windowTitle(const QString& documentFile, bool readOnly)
{
    // The document first, as desktop programs name their windows: the task
    // list shows the start of a title, and several windows differ there.
    if (documentFile.isEmpty())
        return QStringLiteral("Tolarius[*]");
    QString name = QFileInfo(documentFile).fileName();
    // A "[*]" inside the file name would be taken for the placeholder.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    QString title = name + QStringLiteral("[*]");
    if (readOnly)
        title += QStringLiteral(" (jen pro čtení)");
    return title + QStringLiteral(" – Tolarius");
}

QString safeFileName(const QString& client)
{
    QString name;
    for (const QChar c : client) {
        // What Windows (and so a shared office disk) refuses, and "/".
        if (c.isSpace())
            name += QLatin1Char(' ');
        else if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c))
            name += QLatin1Char('_');
        else
            name += c;
    }
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    name.replace(blanks, QStringLiteral(" "));
    name = name.trimmed();
    // A leading dot hides the file; Windows drops trailing dots and blanks.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    name = name.trimmed();
    // Room for ".xml", ".bak" and a folder within the usual limits.
    const int kLongest = 120;
    if (name.size() > kLongest)
        name = name.left(kLongest).trimmed();
    return name.isEmpty() ? QStringLiteral("Kalkulace") : name;
}

QString firstExistingFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return candidates.isEmpty() ? QString() : candidates.last();
}

} // namespace docnames
