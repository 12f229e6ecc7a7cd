#include "shell/codelist.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <array>

namespace codelist {

namespace {

// Windows-1250 bytes 0x80..0xFF as Unicode. The five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the control
// characters of the same value, as Windows does, so that they survive a
// read and a write.
constexpr std::array<char16_t, 128> kHigh1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr QChar kQuote = u'"';
constexpr QChar kCellBreak = QChar(11); // a line break inside a field
const QString kCrLf = QStringLiteral("\r\n");

// The candidates, in the order in which they win ties.
constexpr std::array<char16_t, 10> kCandidates = {u',', u';', u'#', u'\t', u'|',
                                                  u'@', u'*', u'-', u'+', u'&'};

// A run of consecutive copies counts once when its length is odd and not at
// all when it is even; a run that ends the line always counts once.
int runCount(const QString& line, QChar c)
{
    int count = 0;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (line.at(i) != c) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && line.at(j) == c)
            ++j;
        if ((j - i) % 2 == 1 || j == n)
            ++count;
        i = j;
    }
    return count;
}

int plainCount(const QString& line, QChar c)
{
    return int(line.count(c));
}

// Pass 1 and 2: the first candidate that occurs equally often, and more
// often than any earlier such candidate, in both lines.
template <typename Count>
bool equalCountPass(const QString& line1, const QString& line2, Count count, QChar& found)
{
    int best = 0;
    bool chosen = false;
    for (char16_t c : kCandidates) {
        const int n1 = count(line1, QChar(c));
        const int n2 = count(line2, QChar(c));
        if (n1 == n2 && n1 > best) {
            best = n1;
            found = QChar(c);
            chosen = true;
        }
    }
    return chosen;
}

// Doubled quotes become one, character 11 becomes a line break.
QString unescapeField(QString field)
{
    field.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    field.replace(kCellBreak, kCrLf);
    return field;
}

// Index of the quote that closes a quoted field in `text` (the text behind
// the opening quote), or -1. A run of an odd number of quotes ends the field
// with its last quote; so does any run that reaches the end of the line. An
// even run inside the line is a series of doubled quotes.
qsizetype closingQuote(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text.at(i) != kQuote) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && text.at(j) == kQuote)
            ++j;
        if ((j - i) % 2 == 1 || j == n)
            return j - 1;
        i = j;
    }
    return -1;
}

} // namespace

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

QString Error::message() const
{
    return QString::fromUtf8(what());
}

QString decode1250(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        text.append(b < 0x80 ? QChar(b) : QChar(kHigh1250[b - 0x80]));
    }
    return text;
}

QByteArray encode1250(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes.append(char(u));
            continue;
        }
        char out = '?';
        for (int i = 0; i < 128; ++i) {
            if (kHigh1250[i] == u) {
                out = char(0x80 + i);
                break;
            }
        }
        bytes.append(out);
    }
    return bytes;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QChar detectDelimiter(const QString& line1, const QString& line2)
{
    QChar found;
    if (equalCountPass(line1, line2, runCount, found))
        return found;
    if (equalCountPass(line1, line2, plainCount, found))
        return found;

    // Neither pass found a delimiter (a one-line file always lands here): the
    // candidate most frequent in either line.
    int best = -1;
    for (char16_t c : kCandidates) {
        const int n = std::max(plainCount(line1, QChar(c)), plainCount(line2, QChar(c)));
        if (n > best) {
            best = n;
            found = QChar(c);
        }
    }
    return found;
}

QStringList splitLine(const QString& line, QChar delimiter)
{
    QStringList fields;
    QString rest = line;
    while (rest.contains(delimiter)) {
        if (rest.startsWith(kQuote)) {
            rest.remove(0, 1);
            const qsizetype close = closingQuote(rest);
            // Without a closing quote the field is lost; the line goes on
            // after the next delimiter.
            fields.append(close < 0 ? QString() : unescapeField(rest.left(close)));
            const qsizetype next = rest.indexOf(delimiter, close < 0 ? 0 : close + 1);
            if (next < 0) {
                // The quoted field closed the line: there is no last field
                // behind it (else every quoted last field would add an empty
                // column).
                return fields;
            }
            rest.remove(0, next + 1);
        } else {
            const qsizetype next = rest.indexOf(delimiter);
            fields.append(unescapeField(rest.left(next)));
            rest.remove(0, next + 1);
        }
    }
    if (rest.startsWith(kQuote))
        rest.remove(0, 1);
    if (rest.endsWith(kQuote))
        rest.chop(1);
    fields.append(unescapeField(rest));
    return fields;
}

Rows parse(const QString& text)
{
    const QStringList lines = splitLines(text);
    if (lines.isEmpty())
        throw Error(QStringLiteral("File is empty"));
    const QChar delimiter = detectDelimiter(lines.at(0), lines.size() > 1 ? lines.at(1) : QString());
    Rows rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(splitLine(line, delimiter));
    return rows;
}

QString formatLine(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (QString f : fields) {
        f.replace(kQuote, QStringLiteral("\"\""));
        // A line break would end the row in the file, so every break inside a
        // cell becomes character 11, whether or not the field is quoted.
        f.replace(kCrLf, QString(kCellBreak));
        f.replace(u'\r', kCellBreak);
        f.replace(u'\n', kCellBreak);
        if (f.contains(u',') || f.contains(kQuote))
            f = kQuote + f + kQuote;
        out.append(f);
    }
    return out.join(u',');
}

QString format(const Rows& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        text += formatLine(row);
        text += kCrLf;
    }
    return text;
}

Rows load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Cannot open file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return parse(decode1250(bytes));
}

void save(const QString& path, const Rows& rows)
{
    // Written aside and renamed, so that a failed write leaves the old file.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    file.write(encode1250(format(rows)));
    if (!file.commit()) {
        throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
}

} // namespace codelist
