#pragma once
// The settings file and the language file are Windows-style INI files:
// "[Section]" lines, "key=value" lines, ";" comments. Section and key names
// compare without regard to letter case, as Windows does.
//
// IniDocument holds one file read into memory, for a reader that wants several
// keys (one read, however large the file); the functions below it open the
// file, read or write one key and close it again, so a change reaches the
// disk at once. A file that exists but cannot be read is never written: what
// it holds would be lost.
//
// The file is UTF-8 (a byte-order mark is tolerated and kept); a line that is
// not valid UTF-8 is read as Windows-1250, the code page of files written by
// older installations, so that one such line (a folder typed on an old
// system) does not turn the rest of the file into garbage. Writing keeps the
// bytes of every line it did not change, exactly as they were, and writes
// the lines it changed in UTF-8.
//
// Values: blanks around a value are not part of it, and a value of at least
// two characters that starts and ends with the same quote character (" or ')
// loses those two quotes on reading. The writer therefore wraps a value in
// one more pair of double quotes when it would otherwise not read back
// exactly, so that any one-line text survives a write and a read.

#include <QString>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

class IniDocument {
public:
    enum class State {
        Missing,    // no such file: reads as empty, a write creates it
        Read,       // read in full
        Unreadable, // there, but its content is not known: never write it
    };

    // An empty document of a missing file.
    IniDocument() = default;
    static IniDocument read(const QString& path);
    // The document of a file's content (state Read).
    static IniDocument fromBytes(const QByteArray& bytes);

    State state() const { return m_state; }
    // The system's reason when the file could not be read.
    QString errorString() const { return m_error; }

    // As the functions of the same names below.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    bool keyExists(const QString& section, const QString& key) const;
    std::optional<QStringList> sectionLines(const QString& section) const;

    // Changes in memory; save() writes them.
    void setString(const QString& section, const QString& key, const QString& value);
    // Whether the key was there.
    bool removeKey(const QString& section, const QString& key);

    // Replaces the file with this document, unless it was unreadable. Returns
    // false with the reason when nothing was written.
    bool save(const QString& path, QString* reason = nullptr) const;
    // The content save() writes: the bytes read, where nothing was changed.
    QByteArray toBytes() const;

private:
    std::optional<QString> storedValue(const QString& section, const QString& key) const;
    void appendLine(const QString& line);

    State m_state = State::Missing;
    QString m_error;
    QStringList m_lines;
    // The bytes each line had in the file, with its line break; none for a
    // line that was changed or added.
    QList<std::optional<QByteArray>> m_raw;
    bool m_bom = false;
    QString m_eol = QStringLiteral("\n");
};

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
// file cannot be read or written; it is then left as it was.
bool WriteIniString(const QString& file, const QString& section, const QString& key, const QString& value);

// Writes "1" or "0".
bool WriteIniBool(const QString& file, const QString& section, const QString& key, bool value);

// Removes every line of `key` in the section. Returns true when the key was
// there and the file was rewritten.
bool RemoveIniKey(const QString& file, const QString& section, const QString& key);

// The "key=value" lines of a section, in file order, each as key, "=" and the
// value as stored (blanks around key and value removed, quotes kept); nullopt
// when the file or the section is missing.
std::optional<QStringList> ReadIniSectionLines(const QString& file, const QString& section);

// The text of a settings-style file (the INI files, the pointer file), line
// by line: UTF-8 where a line is valid UTF-8, Windows-1250 where it is not;
// line breaks are kept as they are. A leading byte-order mark is dropped, and
// `bom` tells whether there was one.
QString DecodeSettingsText(QByteArray bytes, bool* bom = nullptr);
// One line of such a file, without its line break.
QString DecodeSettingsLine(QByteArrayView line);

// The reading rule for quotes: a value of at least two characters that starts
// and ends with the same quote character, " or ', loses those two quotes.
QString StripIniQuotes(const QString& value);
