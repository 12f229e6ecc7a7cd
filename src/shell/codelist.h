#pragma once
// The code-list file: the plain-text table format of the rate, vehicle,
// fuel-price and basic-rate files. Windows-1250 text, one table row a line
// (CR LF written; CR LF, CR or LF read), no header line, fields separated by a
// delimiter detected on every read, double quotes protecting fields, the
// character 11 standing for a line break inside a field.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace codelist {

using Rows = QList<QStringList>;

// A file that could not be read or written; message() is what the user sees
// ("File is empty", or the file error).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString message() const;
};

// Windows-1250 <-> Unicode. Characters that the code page lacks are written
// as "?".
QString decode1250(const QByteArray& bytes);
QByteArray encode1250(const QString& text);

// Splits text into lines: CR LF, CR or LF end a line; a final line break adds
// no empty line.
QStringList splitLines(const QString& text);

// The delimiter of a file, from its first two lines (the second empty when the
// file has one line).
QChar detectDelimiter(const QString& line1, const QString& line2);

// One line into its fields, by the reading rules (quotes, doubled quotes,
// character 11 -> CR LF).
QStringList splitLine(const QString& line, QChar delimiter);

// The whole reading, from decoded text. Throws Error("File is empty") for a
// text without lines.
Rows parse(const QString& text);

// One row as the writer writes it (comma-separated, quoted where needed), and
// all rows as a file's text with CR LF line ends.
QString formatLine(const QStringList& fields);
QString format(const Rows& rows);

// The largest code-list file read: far beyond any real table, small enough
// that a wrong file chosen by mistake cannot exhaust the memory.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// Reading and writing files. load throws Error for a missing or unreadable
// file, for anything that is not a regular file, for a file over
// kMaxFileSize and for "File is empty"; save throws Error when any part of
// the file cannot be written, and then leaves the old file as it was.
Rows load(const QString& path);
void save(const QString& path, const Rows& rows);

} // namespace codelist
