#pragma once
// The code-list file: the plain-text table format of the rate, vehicle,
// fuel-price and basic-rate files. One table row a line (CR LF written; CR LF,
// CR or LF read), no header line, double quotes protecting fields, the
// character 11 standing for a line break inside a field.
//
// The program's own files (the vehicle register, the travel code lists) are
// written as UTF-8 with a byte-order mark and read with the comma, never a
// guessed delimiter: a guess can pick a hyphen in a vehicle's name and wreck
// the register on its next save. Files a user brings from elsewhere are read
// with the delimiter detected from their first two lines; such a file may be
// Windows-1250 as well as UTF-8.

#include "shell/textfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace codelist {

using Rows = QList<QStringList>;

// A file that could not be read or written; message() is what the user sees
// (emptyFileMessage(), or the file error).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString message() const;
};

// The message of a file without lines: "Soubor je prázdný."
QString emptyFileMessage();

// The code page and the line splitting of the older files, from the text
// reading shared with the settings files.
using textfile::decode1250;
using textfile::encode1250;
using textfile::splitLines;

// The text of a file's bytes: UTF-8 after a byte-order mark, UTF-8 when the
// bytes are valid UTF-8, Windows-1250 otherwise (the older files).
QString decodeText(const QByteArray& bytes);
// The bytes of one of the program's own files: a byte-order mark and UTF-8,
// which holds every character a user can type.
QByteArray encodeOwn(const QString& text);

// The delimiter of a file, from its first two lines (the second empty when the
// file has one line). A double quote that opens a field hides the candidates
// inside it, so that "6,5" does not add a comma to its line's count.
QChar detectDelimiter(const QString& line1, const QString& line2);

// One line into its fields, by the reading rules (quotes, doubled quotes,
// character 11 -> CR LF).
QStringList splitLine(const QString& line, QChar delimiter);

// The whole reading, from decoded text. Throws Error(emptyFileMessage()) for a
// text without lines.
Rows parse(const QString& text);
// The same with a known delimiter (the program's own files: the comma).
Rows parse(const QString& text, QChar delimiter);
// The reading of a file a user brings: as parse(text), but a detected
// delimiter that splits the first line into another number of fields than
// any later (non-empty) line is refused with a Czech Error, since it is then
// more likely wrong than the file ragged.
Rows parseGuessed(const QString& text);
// The reading of one of the program's own files: the comma.
Rows parseOwn(const QString& text);
// A list of the program's own from before it was written with a byte-order
// mark (an older version, or made by hand in a spreadsheet): the comma, or
// the semicolon or the tab when the first two lines hold them evenly and the
// comma not. Never any other character, whatever the lines hold: a hyphen in
// two vehicles' names is no delimiter.
Rows parseLegacyOwn(const QString& text);

// One row as the writer writes it (comma-separated, quoted where needed), and
// all rows as a file's text with CR LF line ends.
QString formatLine(const QStringList& fields);
QString format(const Rows& rows);

// The largest code-list file read: far beyond any real table, small enough
// that a wrong file chosen by mistake cannot exhaust the memory.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// Reading and writing files. load (a file a user brings, parseGuessed) and
// loadOwn (the program's own files: parseOwn after a byte-order mark,
// parseLegacyOwn without one) throw Error for a missing or
// unreadable file, for anything that is not a regular file, for a file over
// kMaxFileSize and for an empty file. save writes the program's own form
// (encodeOwn, commas); it throws Error when any part of the file cannot be
// written, and then leaves the old file as it was.
Rows load(const QString& path);
Rows loadOwn(const QString& path);

// Which of two copies of a dated table of the program's own form to read: the
// user's copy (an update or an import) while it exists, can be read and is not
// older than the shipped one by the newest day in its first column; a newer
// shipped table (a new release) wins.
QString newerOwnCopy(const QString& shipped, const QString& user);
void save(const QString& path, const Rows& rows);

// The bytes of a file, with the same refusals as load; for a caller that
// must keep the file's exact content (a backup) besides reading it.
QByteArray readBytes(const QString& path);

} // namespace codelist
