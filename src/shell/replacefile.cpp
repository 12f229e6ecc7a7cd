#include "shell/replacefile.h"

#include "shell/fileerrors.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace {

// Qt's reasons for a failed write are often "Unknown error" (a short write
// on a full disk sets no error of its own), so the system's number is taken
// right after the failing call, before anything else can change it.
void tell(QString* reason, const QFileDevice& file, int systemError)
{
    if (reason)
        *reason = czechFileError(file.errorString(), systemError);
}

} // namespace

bool ReplaceFileContent(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    // Writing in place is exactly what could leave a truncated file.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        tell(reason, file, errno);
        return false;
    }
    // commit() does not notice a failed flush (a full disk, a quota, a size
    // limit): every write and the flush are checked here.
    errno = 0;
    bool written = file.write(bytes) == bytes.size();
    int systemError = errno;
    if (written) {
        errno = 0;
        written = file.flush();
        systemError = errno;
    }
    if (!written) {
        tell(reason, file, systemError);
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        tell(reason, file, errno);
        return false;
    }
    return true;
}

bool ReplaceWithCopy(const QString& from, const QString& to, QString* reason)
{
    QFile source(from);
    errno = 0;
    if (!source.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = czechFileError(source.errorString(), errno, FileAction::Read);
        return false;
    }
    errno = 0;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        if (reason)
            *reason = czechFileError(source.errorString(), errno, FileAction::Read);
        return false;
    }
    if (!ReplaceFileContent(to, bytes, reason))
        return false;
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    return true;
}
