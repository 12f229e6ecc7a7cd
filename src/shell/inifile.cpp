/*
 * Reads and edits INI files while keeping every untouched line byte for byte. fromBytes splits the
 * bytes at any of three kinds of line break. Each line is decoded on its own into m_lines, and its
 * raw bytes, with the break, go into m_raw at the same index. setString, removeKey and appendLine
 * keep the two lists parallel and drop the raw bytes of any line they change or add. Lookups find
 * a section with findSection over m_lines. toBytes writes the raw bytes where they remain, and
 * UTF-8 plus the file's line break elsewhere. Each free function reads the file anew, does one
 * operation and, for a change, saves.
 */
#include "shell/inifile.h"

#include "shell/replacefile.h"
#include "shell/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The UTF-8 byte-order mark. It is set aside before splitting and decoding, so no line ever starts
// with it.
const QByteArray kBom("\xEF\xBB\xBF");

// Whether a line is a "[Section]" line, and its name. A view, as every line
// of a large file passes here.
bool sectionLine(QStringView line, QStringView& name)
{
    const QStringView t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype end = t.indexOf(u']');
    // A header without "]" still counts, and its name runs to the end of the line: "[Main" names
    // "Main". Blanks inside the brackets are dropped, so "[ Main ]" also names "Main".
    name = (end < 0 ? t.mid(1) : t.mid(1, end - 1)).trimmed();
    return true;
}

// The key and the stored value of a key line; false for blank lines,
// comments and section lines.
bool keyLine(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    // A "[" line is never a key, even when it is malformed.
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    // A line without "=" is a key with an empty value. So "Flag" alone makes keyExists true and
    // readString return an empty string.
    if (eq < 0) {
        key = t;
        value.clear();
    } else {
        // Only the first "=" splits: "a=b=c" has key "a" and value "b=c".
        key = t.left(eq).trimmed();
        value = t.mid(eq + 1).trimmed();
    }
    return true;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines of a section: [first, end) below its header; first < 0 when the
// section is missing. The first section of that name counts, as on Windows.
struct Range {
    qsizetype header = -1;
    qsizetype end = -1;
};

Range findSection(const QStringList& lines, const QString& section)
{
    Range r;
    QStringView name;
    // Any header ends the matched range, even a later one with the same name. A duplicate section
    // is therefore never read, and setString never writes into it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!sectionLine(lines.at(i), name))
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(name, section))
            r.header = i;
    }
    // The last section of the file runs to its end.
    if (r.header >= 0)
        r.end = lines.size();
    return r;
}

// A line of the file's bytes and the size of the line break after it (0 for
// a last line without one). Breaks are "\r\n", "\n" or "\r".
struct RawLine {
    QByteArrayView text;
    qsizetype breakSize = 0;
};

QList<RawLine> rawLines(QByteArrayView bytes)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // "\r\n" is one break of two bytes, while "\n\r" is two breaks with an empty line between
        // them. Example: "a\r\nb\rc" gives "a" (break 2), "b" (break 1) and "c" (break 0).
        const qsizetype size = c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n' ? 2 : 1;
        lines.append({bytes.sliced(start, i - start), size});
        i += size - 1;
        start = i + 1;
    }
    // A final break adds no empty line: "a\n" gives one line, and empty bytes give none.
    if (start < n)
        lines.append({bytes.sliced(start), 0});
    return lines;
}

// The value as it must be stored to read back exactly.
QString storedForm(QString value)
{
    // Pairs first, so "\r\n" becomes one blank rather than two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    // Quoting is needed where reading would change the value: blanks at either end would be
    // trimmed, and surrounding quotes would be stripped. " a" is stored as "" a"" and ""x"" as
    // """x""", and both read back exactly.
    if (value != value.trimmed() || StripIniQuotes(value) != value)
        value = u'"' + value + u'"';
    return value;
}

} // namespace

IniDocument IniDocument::read(const QString& path)
{
    IniDocument doc;
    QFile file(path);
    // A missing file is state Missing, not an error: it reads as empty, and a save creates it.
    if (!file.exists())
        return doc;
    // From here on, every early return leaves the document Unreadable, which save() refuses to
    // write.
    doc.m_state = State::Unreadable;
    // A folder or a device in its place (a pipe would never end) is not read.
    if (!QFileInfo(path).isFile()) {
        doc.m_error = QStringLiteral("není to obyčejný soubor");
        return doc;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        doc.m_error = file.errorString();
        return doc;
    }
    QByteArray bytes = file.readAll();
    // A read that fails partway is treated like one that never started. The document stays
    // Unreadable and is never written.
    if (file.error() != QFileDevice::NoError) {
        doc.m_error = file.errorString();
        return doc;
    }
    file.close();
    // fromBytes builds a new document, so its state Read replaces the Unreadable set above.
    return fromBytes(bytes);
}

IniDocument IniDocument::fromBytes(const QByteArray& bytes)
{
    IniDocument doc;
    doc.m_state = State::Read;
    doc.m_bom = bytes.startsWith(kBom);
    const QByteArrayView body = QByteArrayView(bytes).sliced(doc.m_bom ? kBom.size() : 0);
    // One "\r\n" anywhere makes the whole file CRLF. Otherwise the break is "\n", even for a file
    // that breaks only with "\r". m_eol is used only for lines that are added or changed.
    if (body.contains("\r\n"))
        doc.m_eol = QStringLiteral("\r\n");
    for (const RawLine& line : rawLines(body)) {
        doc.m_lines.append(DecodeSettingsLine(line.text));
        // The raw bytes include the break, so an unchanged line is written back with its own
        // break, whatever m_eol is.
        doc.m_raw.append(QByteArray(line.text.data(), line.text.size() + line.breakSize));
    }
    return doc;
}

std::optional<QString> IniDocument::storedValue(const QString& section, const QString& key) const
{
    // Only the first section of that name counts, and within it the first matching key; a later
    // duplicate key is never read.
    const Range r = findSection(m_lines, section);
    if (r.header < 0)
        return std::nullopt;
    QString k, v;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        if (keyLine(m_lines.at(i), k, v) && sameName(k, key))
            return v;
    }
    return std::nullopt;
}

QString IniDocument::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::optional<QString> v = storedValue(section, key);
    return v ? StripIniQuotes(*v) : defaultValue;
}

bool IniDocument::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const std::optional<QString> v = storedValue(section, key);
    if (!v)
        return defaultValue;
    // A leading "$" or "0x" means hexadecimal: "$0A" and "0x0a" are both 10, so true. "yes" does
    // not parse and gives defaultValue.
    const QString s = StripIniQuotes(*v).trimmed();
    bool ok = false;
    qlonglong n = 0;
    if (s.startsWith(u'$'))
        n = s.mid(1).toLongLong(&ok, 16);
    else if (s.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        n = s.mid(2).toLongLong(&ok, 16);
    else
        n = s.toLongLong(&ok, 10);
    return ok ? n != 0 : defaultValue;
}

bool IniDocument::keyExists(const QString& section, const QString& key) const
{
    return storedValue(section, key).has_value();
}

std::optional<QStringList> IniDocument::sectionLines(const QString& section) const
{
    const Range r = findSection(m_lines, section);
    if (r.header < 0)
        return std::nullopt;
    QStringList lines;
    QString k, v;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QString& l = m_lines.at(i);
        // Only lines with "=" are listed, so a bare key line is left out.
        if (l.contains(u'=') && keyLine(l, k, v))
            lines.append(k + u'=' + v);
    }
    return lines;
}

void IniDocument::setString(const QString& section, const QString& key, const QString& value)
{
    const QString line = key + u'=' + storedForm(value);
    const Range r = findSection(m_lines, section);
    if (r.header < 0) {
        // A new section is set apart by one blank line, unless the document is empty or already
        // ends with a blank line.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            appendLine(QString());
        appendLine(u'[' + section + u']');
        appendLine(line);
        return;
    }
    QString k, v;
    qsizetype lastFilled = r.header;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QString& l = m_lines.at(i);
        if (keyLine(l, k, v) && sameName(k, key)) {
            // The key keeps the spelling it has in the file.
            const QString changed = k + u'=' + storedForm(value);
            // Writing the same value again keeps the line's raw bytes, so the file's bytes stay as
            // they were.
            if (changed != m_lines.at(i)) {
                m_lines[i] = changed;
                m_raw[i].reset();
            }
            return;
        }
        // Comment lines count as filled, so a new key lands after a comment at the end of the
        // section.
        if (!l.trimmed().isEmpty())
            lastFilled = i;
    }
    // A new key goes right below the section's last line, before the blank
    // lines that separate it from the next section.
    m_lines.insert(lastFilled + 1, line);
    // With no raw bytes, the new line is written in UTF-8 followed by m_eol.
    m_raw.insert(lastFilled + 1, std::nullopt);
}

void IniDocument::appendLine(const QString& line)
{
    m_lines.append(line);
    m_raw.append(std::nullopt);
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    const Range r = findSection(m_lines, section);
    if (r.header < 0)
        return false;
    bool removed = false;
    QString k, v;
    // Walks backwards so that removeAt never shifts a line still to be visited. Every copy of the
    // key in the first section is removed.
    for (qsizetype i = r.end - 1; i > r.header; --i) {
        if (keyLine(m_lines.at(i), k, v) && sameName(k, key)) {
            m_lines.removeAt(i);
            m_raw.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

bool IniDocument::save(const QString& path, QString* reason) const
{
    if (m_state == State::Unreadable) {
        if (reason)
            *reason = m_error;
        return false;
    }
    return ReplaceFileContent(path, toBytes(), reason);
}

QByteArray IniDocument::toBytes() const
{
    // m_eol is only "\n" or "\r\n", so toLatin1 is exact.
    const QByteArray eol = m_eol.toLatin1();
    QByteArray bytes;
    if (m_bom)
        bytes += kBom;
    // Example: a file holding "a=1" with no final break, after setString adds "b=2", is written as
    // "a=1\nb=2\n".
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // A last line without a break gets one when a line now follows it.
        if (i > 0 && !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += eol;
        if (const std::optional<QByteArray>& raw = m_raw.at(i)) {
            bytes += *raw;
        } else {
            // Changed and added lines are UTF-8 even where the file's other lines are
            // Windows-1250.
            bytes += m_lines.at(i).toUtf8();
            bytes += eol;
        }
    }
    return bytes;
}

QString DecodeSettingsLine(QByteArrayView line)
{
    return textfile::decodeUtf8Or1250(line);
}

QString DecodeSettingsText(QByteArray bytes, bool* bom)
{
    // Only one leading mark is removed.
    const bool marked = bytes.startsWith(kBom);
    if (marked)
        bytes.remove(0, kBom.size());
    if (bom)
        *bom = marked;
    QString text;
    for (const RawLine& line : rawLines(bytes)) {
        text += DecodeSettingsLine(line.text);
        // The break bytes are ASCII and are copied untouched, so the text keeps "\r\n", "\n" or
        // "\r" as the file had them.
        text += QLatin1StringView(line.text.data() + line.text.size(), line.breakSize);
    }
    return text;
}

QString StripIniQuotes(const QString& value)
{
    // A lone quote is one character and stays. A mismatched pair such as "x' is kept whole, and
    // only one pair is removed: ""x"" becomes "x".
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QString ReadIniString(const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    return IniDocument::read(file).readString(section, key, defaultValue);
}

bool IniKeyExists(const QString& file, const QString& section, const QString& key)
{
    return IniDocument::read(file).keyExists(section, key);
}

bool ReadIniBool(const QString& file, const QString& section, const QString& key, bool defaultValue)
{
    return IniDocument::read(file).readBool(section, key, defaultValue);
}

bool WriteIniString(const QString& file, const QString& section, const QString& key, const QString& value)
{
    // An unreadable file stays unreadable through setString, so save() writes nothing and returns
    // false. A missing file is created.
    IniDocument doc = IniDocument::read(file);
    doc.setString(section, key, value);
    return doc.save(file);
}

bool WriteIniBool(const QString& file, const QString& section, const QString& key, bool value)
{
    return WriteIniString(file, section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool RemoveIniKey(const QString& file, const QString& section, const QString& key)
{
    IniDocument doc = IniDocument::read(file);
    // Nothing is written when the key was absent, so false means either an absent key or a failed
    // save.
    return doc.removeKey(section, key) && doc.save(file);
}

std::optional<QStringList> ReadIniSectionLines(const QString& file, const QString& section)
{
    const IniDocument doc = IniDocument::read(file);
    // Missing and Unreadable files both give nullopt, never an empty list.
    if (doc.state() != IniDocument::State::Read)
        return std::nullopt;
    return doc.sectionLines(section);
}
