#include "shell/replacefile.h"

#include <QSaveFile>

bool ReplaceFileContent(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    // Writing in place is exactly what could leave a truncated file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    // commit() does not notice a failed flush (a full disk, a quota, a size
    // limit): every write and the flush are checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}
