#pragma once
// The text of the plain files the program reads beside its own XML: the
// code lists and the settings files. Both may come from older Windows
// installations, so a text is UTF-8 where it reads as UTF-8 and
// Windows-1250 where it does not; both end lines the Windows way or any
// other.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace textfile {

// Windows-1250 <-> Unicode. Characters that the code page lacks are written
// as "?".
QString decode1250(const QByteArray& bytes);
QByteArray encode1250(const QString& text);

// The bytes as UTF-8 when they are valid UTF-8, as Windows-1250 otherwise.
QString decodeUtf8Or1250(QByteArrayView bytes);

// Splits text into lines: CR LF, CR or LF end a line; a final line break adds
// no empty line.
QStringList splitLines(const QString& text);

} // namespace textfile
