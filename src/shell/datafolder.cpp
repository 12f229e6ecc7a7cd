/*
 * Finds the folder of the shipped data by looking for vzor.xml beside the executable, then in
 * ../share/tolarius relative to it. When neither holds the file, it falls back to the folder
 * beside the executable. Results are absolute, cleaned and end with a slash.
 */
#include "shell/datafolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withSeparator(const QString& folder)
{
    // absoluteFilePath resolves a relative folder against the current directory, and cleanPath
    // folds "..", so "bin/../share/tolarius" becomes one plain path.
    QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The trailing slash lets holdsTemplate and callers append a file name directly.
    if (!clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}

bool holdsTemplate(const QString& folder)
{
    return QFileInfo(folder + QStringLiteral("vzor.xml")).isFile();
}

} // namespace

QString shippedDataFolder(const QString& executableFolder)
{
    const QString beside = withSeparator(executableFolder);
    if (holdsTemplate(beside))
        return beside;
    const QString installed = withSeparator(beside + QStringLiteral("../share/tolarius"));
    if (holdsTemplate(installed))
        return installed;
    return beside;
}
