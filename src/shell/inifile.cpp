#include "shell/inifile.h"

#include "shell/codelist.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// A file as lines, with what is needed to write it back the way it was.
struct IniText {
    QStringList lines;
    bool bom = false;
    QString eol = QStringLiteral("\n");
};

IniText readText(const QString& path, bool* exists = nullptr)
{
    IniText text;
    QFile file(path);
    if (exists)
        *exists = file.exists();
    if (!file.open(QIODevice::ReadOnly))
        return text;
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.startsWith(kBom)) {
        text.bom = true;
        bytes.remove(0, kBom.size());
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError())
        decoded = codelist::decode1250(bytes);
    if (decoded.contains(QStringLiteral("\r\n")))
        text.eol = QStringLiteral("\r\n");
    text.lines = codelist::splitLines(decoded);
    return text;
}

bool writeText(const QString& path, const IniText& text)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    if (text.bom)
        bytes += kBom;
    for (const QString& line : text.lines) {
        bytes += line.toUtf8();
        bytes += text.eol.toLatin1();
    }
    file.write(bytes);
    return file.commit();
}

// The name of a "[Section]" line; a null string for other lines.
QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return QString();
    const qsizetype end = t.indexOf(u']');
    const QString name = (end < 0 ? t.mid(1) : t.mid(1, end - 1)).trimmed();
    return name.isNull() ? QStringLiteral("") : name;
}

// The key and the stored value of a key line; false for blank lines,
// comments and section lines.
bool keyLine(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) {
        key = t;
        value.clear();
    } else {
        key = t.left(eq).trimmed();
        value = t.mid(eq + 1).trimmed();
    }
    return true;
}

bool sameName(const QString& a, const QString& b)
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
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines.at(i));
        if (name.isNull())
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(name, section))
            r.header = i;
    }
    if (r.header >= 0)
        r.end = lines.size();
    return r;
}

// The stored value of a key, or nullopt.
std::optional<QString> storedValue(const QString& path, const QString& section, const QString& key)
{
    const IniText text = readText(path);
    const Range r = findSection(text.lines, section);
    if (r.header < 0)
        return std::nullopt;
    QString k, v;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        if (keyLine(text.lines.at(i), k, v) && sameName(k, key))
            return v;
    }
    return std::nullopt;
}

// The value as it must be stored to read back exactly.
QString storedForm(QString value)
{
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    if (value != value.trimmed() || StripIniQuotes(value) != value)
        value = u'"' + value + u'"';
    return value;
}

} // namespace

QString StripIniQuotes(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    const std::optional<QString> v = storedValue(file, section, key);
    return v ? StripIniQuotes(*v) : defaultValue;
}

bool IniKeyExists(const QString& file, const QString& section, const QString& key)
{
    return storedValue(file, section, key).has_value();
}

bool ReadIniBool(const QString& file, const QString& section, const QString& key, bool defaultValue)
{
    const std::optional<QString> v = storedValue(file, section, key);
    if (!v)
        return defaultValue;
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

bool WriteIniString(const QString& file, const QString& section, const QString& key,
                    const QString& value)
{
    IniText text = readText(file);
    const QString line = key + u'=' + storedForm(value);
    const Range r = findSection(text.lines, section);
    if (r.header < 0) {
        if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
            text.lines.append(QString());
        text.lines.append(u'[' + section + u']');
        text.lines.append(line);
        return writeText(file, text);
    }
    QString k, v;
    qsizetype lastFilled = r.header;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QString& l = text.lines.at(i);
        if (keyLine(l, k, v) && sameName(k, key)) {
            // The key keeps the spelling it has in the file.
            text.lines[i] = k + u'=' + storedForm(value);
            return writeText(file, text);
        }
        if (!l.trimmed().isEmpty())
            lastFilled = i;
    }
    // A new key goes right below the section's last line, before the blank
    // lines that separate it from the next section.
    text.lines.insert(lastFilled + 1, line);
    return writeText(file, text);
}

bool WriteIniBool(const QString& file, const QString& section, const QString& key, bool value)
{
    return WriteIniString(file, section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool RemoveIniKey(const QString& file, const QString& section, const QString& key)
{
    IniText text = readText(file);
    const Range r = findSection(text.lines, section);
    if (r.header < 0)
        return false;
    bool removed = false;
    QString k, v;
    for (qsizetype i = r.end - 1; i > r.header; --i) {
        if (keyLine(text.lines.at(i), k, v) && sameName(k, key)) {
            text.lines.removeAt(i);
            removed = true;
        }
    }
    return removed && writeText(file, text);
}

std::optional<QStringList> ReadIniSectionLines(const QString& file, const QString& section)
{
    bool exists = false;
    const IniText text = readText(file, &exists);
    if (!exists)
        return std::nullopt;
    const Range r = findSection(text.lines, section);
    if (r.header < 0)
        return std::nullopt;
    QStringList lines;
    QString k, v;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QString& l = text.lines.at(i);
        if (l.contains(u'=') && keyLine(l, k, v))
            lines.append(k + u'=' + v);
    }
    return lines;
}
