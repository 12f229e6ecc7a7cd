#pragma once
// Replacing a file's whole content without ever leaving a half-written file:
// the bytes go to a temporary file beside it, which replaces the old file
// only once every byte has reached the disk.

#include <QByteArray>
#include <QString>

// Writes `bytes` as the new content of `path`. Returns false, with the
// reason in `reason`, when any part fails (in Czech, the system's own words
// as a technical detail on a line of its own: czechFileError); the old file (or its
// absence) is then left as it was. There is no writing in place: a folder
// that cannot take the temporary file refuses the write.
bool ReplaceFileContent(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Replaces `to` with a copy of `from` the same way, so that a failed copy
// leaves the old file rather than none. The copy is left writable for the
// user even when `from` is read-only (a program folder).
bool ReplaceWithCopy(const QString& from, const QString& to, QString* reason = nullptr);
