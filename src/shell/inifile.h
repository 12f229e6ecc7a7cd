#pragma once
// The settings file and the language file are Windows-style INI files:
// "[Section]" lines, "key=value" lines, ";" comments. Every call opens the
// file, reads or writes one key and closes it again, so a change reaches the
// disk at once and nothing is cached. Section and key names compare without
// regard to letter case, as Windows does.
//
// The file is UTF-8 (a byte-order mark is tolerated and kept); a file that is
// not valid UTF-8 is read as Windows-1250, the code page of files written by
// older installations. Writing rewrites the file with only the one line
// changed.
//
// Values: blanks around a value are not part of it, and a value of at least
// two characters that starts and ends with the same quote character (" or ')
// loses those two quotes on reading. The writer therefore wraps a value in
// one more pair of double quotes when it would otherwise not read back
// exactly, so that any one-line text survives a write and a read.

#include <QString>
#include <QStringList>
#include <optional>

// The value of `key`, or `defaultValue` when the file, the section or the key
// is missing.
QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue = QString());

// An integer value other than 0 is true, 0 is false; a missing key or a value
// that is not an integer gives `defaultValue`.
bool ReadIniBool(const QString& file, const QString& section, const QString& key, bool defaultValue);

// Whether the section holds the key.
bool IniKeyExists(const QString& file, const QString& section, const QString& key);

// Writes one key, creating the file and the section when needed. Line breaks
// in the value become blanks (a value is one line). Returns false when the
// file cannot be written.
bool WriteIniString(const QString& file, const QString& section, const QString& key,
                    const QString& value);

// Writes "1" or "0".
bool WriteIniBool(const QString& file, const QString& section, const QString& key, bool value);

// Removes every line of `key` in the section. Returns true when the key was
// there and the file was rewritten.
bool RemoveIniKey(const QString& file, const QString& section, const QString& key);

// The "key=value" lines of a section, in file order, each as key, "=" and the
// value as stored (blanks around key and value removed, quotes kept); nullopt
// when the file or the section is missing.
std::optional<QStringList> ReadIniSectionLines(const QString& file, const QString& section);

// The reading rule for quotes: a value of at least two characters that starts
// and ends with the same quote character, " or ', loses those two quotes.
QString StripIniQuotes(const QString& value);
