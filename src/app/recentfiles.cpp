#include "app/recentfiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One entry per file, however it was written ("a/./b.xml", "a//b.xml").
QString sameFileKey(const QString& path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

namespace recentfiles {

QStringList withOpened(const QStringList& list, const QString& path)
{
    if (path.isEmpty())
        return list.mid(0, kMaxCount);
    QStringList result{path};
    const QString key = sameFileKey(path);
    for (const QString& entry : list) {
        if (result.size() == kMaxCount)
            break;
        if (!entry.isEmpty() && sameFileKey(entry) != key)
            result << entry;
    }
    return result;
}

QStringList without(const QStringList& list, const QString& path)
{
    const QString key = sameFileKey(path);
    QStringList result;
    for (const QString& entry : list)
        if (sameFileKey(entry) != key)
            result << entry;
    return result;
}

QString menuText(int index, const QString& path)
{
    const QFileInfo info(path);
    // "&" in a file name would otherwise become a shortcut mark.
    QString name = info.fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QString folder = QDir::toNativeSeparators(info.path());
    folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QString number = index < 9 ? QStringLiteral("&%1").arg(index + 1) : QString::number(index + 1);
    return QStringLiteral("%1 %2 (%3)").arg(number, name, folder);
}

QString missingText(const QString& path)
{
    return QStringLiteral("Soubor „%1“ už neexistuje (byl přesunut, přejmenován nebo smazán). "
                          "Ze seznamu posledních souborů byl odebrán.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace recentfiles
