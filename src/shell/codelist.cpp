#include "shell/codelist.h"

#include "shell/czech.h"
#include "shell/fileerrors.h"
#include "shell/replacefile.h"
#include "shell/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace codelist {

namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kCellBreak = QChar(11); // a line break inside a field
const QString kCrLf = QStringLiteral("\r\n");

// The candidates, in the order in which they win ties.
constexpr std::array<char16_t, 10> kCandidates = {u',', u';', u'#', u'\t', u'|', u'@', u'*', u'-', u'+', u'&'};

// Index of the quote that closes a quoted field in `text` (the text behind
// the opening quote), or -1. A run of an odd number of quotes ends the field
// with its last quote; so does any run that reaches the end of the line. An
// even run inside the line is a series of doubled quotes.
//
// Scanning starts at `from`; the result is an index into `text`. Once a scan
// finds no closing quote, every later opening quote of the line starts an even
// run and closes within it, so a line is scanned in linear time.
qsizetype closingQuote(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype i = from;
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

// How often each candidate occurs in a line, counted two ways in one pass
// over the line (a first line may be megabytes long):
// - `runs`: a run of consecutive copies counts once when its length is odd
//   and not at all when it is even; a run that ends the line always counts
//   once;
// - `plain`: every copy counts.
struct CandidateCounts {
    std::array<int, kCandidates.size()> runs{};
    std::array<int, kCandidates.size()> plain{};
};

// Each character's place among the candidates, -1 for none: one look-up a
// character instead of a search of the list.
constexpr std::array<qint8, 128> kCandidateIndex = [] {
    std::array<qint8, 128> index{};
    index.fill(-1);
    for (size_t k = 0; k < kCandidates.size(); ++k)
        index[kCandidates[k]] = qint8(k);
    return index;
}();

int candidateIndex(char16_t c)
{
    return c < kCandidateIndex.size() ? kCandidateIndex[c] : -1;
}

bool isCandidate(QChar c)
{
    return candidateIndex(c.unicode()) >= 0;
}

// The first `c` in `text` from `from`, or -1. A plain loop: most fields are
// a few characters long, and there a library search costs more in setting
// up than in looking.
qsizetype findChar(QStringView text, char16_t c, qsizetype from)
{
    const char16_t* const chars = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = from; i < n; ++i)
        if (chars[i] == c)
            return i;
    return -1;
}

CandidateCounts countCandidates(QStringView line)
{
    CandidateCounts counts;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = line[i].unicode();
        // A quote that opens a field (at the start of the line or behind a
        // candidate) hides what it protects: the comma of "6,5" is no
        // delimiter. Without a closing quote the rest counts as plain text.
        // Linear: once a scan finds no close, every later opening quote is
        // the first of an even run and closes inside it.
        if (c == kQuote && (i == 0 || isCandidate(line[i - 1]))) {
            const qsizetype close = closingQuote(line, i + 1);
            if (close >= 0) {
                i = close + 1;
                continue;
            }
        }
        const int k = candidateIndex(c);
        if (k < 0) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && line[j].unicode() == c)
            ++j;
        const auto at = size_t(k);
        counts.plain[at] += int(j - i);
        if ((j - i) % 2 == 1 || j == n)
            ++counts.runs[at];
        i = j;
    }
    return counts;
}

// Pass 1 and 2: the first candidate that occurs equally often, and more
// often than any earlier such candidate, in both lines.
bool equalCountPass(const std::array<int, kCandidates.size()>& n1, const std::array<int, kCandidates.size()>& n2,
                    QChar& found)
{
    int best = 0;
    bool chosen = false;
    for (size_t k = 0; k < kCandidates.size(); ++k) {
        if (n1[k] == n2[k] && n1[k] > best) {
            best = n1[k];
            found = QChar(kCandidates[k]);
            chosen = true;
        }
    }
    return chosen;
}

// Identical short cells share one string. A file of millions of one- or
// two-character fields would otherwise cost an allocation each, and memory
// many times the file's size.
class ShortCells {
public:
    QString get(QStringView field)
    {
        if (field.isEmpty())
            return QString();
        if (field.size() > 3)
            return field.toString();
        // One character of ASCII, the commonest short cell: by its code.
        if (field.size() == 1 && field[0].unicode() < m_single.size()) {
            QString& cell = m_single[field[0].unicode()];
            if (cell.isNull())
                cell = field.toString();
            return cell;
        }
        quint64 key = quint64(field.size()) << 48;
        for (qsizetype i = 0; i < field.size(); ++i)
            key |= quint64(field[i].unicode()) << (16 * i);
        if (const auto it = m_cells.constFind(key); it != m_cells.cend())
            return *it;
        QString cell = field.toString();
        if (m_cells.size() < kMaxShared)
            m_cells.insert(key, cell);
        return cell;
    }

private:
    static constexpr qsizetype kMaxShared = 4096;
    std::array<QString, 128> m_single;
    QHash<quint64, QString> m_cells;
};

// Doubled quotes become one, character 11 becomes a line break; one pass.
QString unescapeField(QStringView field, ShortCells& shortCells)
{
    if (std::none_of(field.begin(), field.end(), [](QChar c) { return c == kQuote || c == kCellBreak; }))
        return shortCells.get(field);
    QString out;
    out.reserve(field.size() + field.count(kCellBreak));
    const qsizetype n = field.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = field[i];
        if (c == kQuote && i + 1 < n && field[i + 1] == kQuote) {
            out.append(kQuote);
            ++i;
        } else if (c == kCellBreak) {
            out.append(kCrLf);
        } else {
            out.append(c);
        }
    }
    return out;
}

QString tooLargeMessage(const QString& path)
{
    return QStringLiteral("Soubor \u201E%1\u201C nelze načíst: je větší než 16 MB.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString emptyFileMessage()
{
    return QString::fromUtf8("Soubor je prázdný.");
}

QString Error::message() const
{
    return QString::fromUtf8(what());
}

QString decodeText(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.constData() + bom.size(), bytes.size() - bom.size());
    return textfile::decodeUtf8Or1250(bytes);
}

QByteArray encodeOwn(const QString& text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

namespace {

QChar detectDelimiterOf(QStringView line1, QStringView line2)
{
    const CandidateCounts c1 = countCandidates(line1);
    const CandidateCounts c2 = countCandidates(line2);
    QChar found;
    if (equalCountPass(c1.runs, c2.runs, found))
        return found;
    if (equalCountPass(c1.plain, c2.plain, found))
        return found;

    // Neither pass found a delimiter (a one-line file always lands here): the
    // candidate most frequent in either line.
    int best = -1;
    for (size_t k = 0; k < kCandidates.size(); ++k) {
        const int n = std::max(c1.plain[k], c2.plain[k]);
        if (n > best) {
            best = n;
            found = QChar(kCandidates[k]);
        }
    }
    return found;
}

} // namespace

QChar detectDelimiter(const QString& line1, const QString& line2)
{
    return detectDelimiterOf(line1, line2);
}

namespace {

// Walks the line by index: cutting the parsed part off the front of the rest
// would copy the rest once per field.
QStringList splitLineView(QStringView line, QChar delimiter, ShortCells& shortCells)
{
    // One allocation for the fields: growing the list field by field would
    // copy and touch fresh memory several times on a line of millions of
    // fields.
    QStringList fields;
    fields.reserve(line.count(delimiter) + 1);
    const char16_t d = delimiter.unicode();
    qsizetype pos = 0;
    // The next delimiter at or after `pos`, found once for each field.
    qsizetype next = findChar(line, d, pos);
    while (next >= 0) {
        if (line.at(pos) == kQuote) {
            const qsizetype close = closingQuote(line, pos + 1);
            // Without a closing quote the field is lost; the line goes on
            // after the next delimiter.
            fields.append(close < 0 ? QString() : unescapeField(line.sliced(pos + 1, close - pos - 1), shortCells));
            // The quotes may have hidden delimiters: the next one is behind
            // the closing quote.
            const qsizetype from = close < 0 ? pos + 1 : close + 1;
            if (from > next)
                next = findChar(line, d, from);
            if (next < 0) {
                // The quoted field closed the line: there is no last field
                // behind it (else every quoted last field would add an empty
                // column).
                return fields;
            }
        } else {
            fields.append(unescapeField(line.sliced(pos, next - pos), shortCells));
        }
        pos = next + 1;
        next = findChar(line, d, pos);
    }
    QStringView rest = line.sliced(pos);
    if (rest.startsWith(kQuote))
        rest = rest.sliced(1);
    if (rest.endsWith(kQuote))
        rest.chop(1);
    fields.append(unescapeField(rest, shortCells));
    return fields;
}

// A list of millions of rows (a file of line breaks) is hundreds of
// megabytes, and the kernel fills it a page of 4 kB at a time as the rows are
// written: where it can, it is asked to use its large pages instead, which
// takes that from half the reading's time to nothing.
void preferLargePages(void* start, qsizetype bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr quintptr kLargePage = 2 * 1024 * 1024;
    if (bytes < qsizetype(4 * kLargePage))
        return;
    const quintptr first = (quintptr(start) + kLargePage - 1) & ~(kLargePage - 1);
    const quintptr end = (quintptr(start) + quintptr(bytes)) & ~(kLargePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

// The next line of `text` from `start`: its end, and where the line after it
// begins. False when no line is left.
bool nextLine(QStringView text, qsizetype start, qsizetype& end, qsizetype& following)
{
    const qsizetype n = text.size();
    if (start >= n)
        return false;
    const char16_t* const chars = text.utf16();
    qsizetype i = start;
    while (i < n && chars[i] != u'\r' && chars[i] != u'\n')
        ++i;
    end = i;
    if (i < n && chars[i] == u'\r' && i + 1 < n && chars[i + 1] == u'\n')
        ++i;
    following = i < n ? i + 1 : n;
    return true;
}

} // namespace

QStringList splitLine(const QString& line, QChar delimiter)
{
    ShortCells shortCells;
    return splitLineView(line, delimiter, shortCells);
}

namespace {

// The delimiter of a text: detected from its first two lines.
QChar detectedDelimiter(QStringView text)
{
    qsizetype end1 = 0, next1 = 0, end2 = 0, next2 = 0;
    if (!nextLine(text, 0, end1, next1))
        throw Error(emptyFileMessage());
    const bool second = nextLine(text, next1, end2, next2);
    return detectDelimiterOf(text.sliced(0, end1), second ? text.sliced(next1, end2 - next1) : QStringView());
}

QString delimiterName(QChar delimiter)
{
    if (delimiter == u'\t')
        return QString::fromUtf8("tabulátor");
    return QStringLiteral("\u201E%1\u201C").arg(delimiter);
}

} // namespace

Rows parse(const QString& text)
{
    return parse(text, detectedDelimiter(text));
}

Rows parse(const QString& text, QChar delimiter)
{
    // The lines are taken as views of the text, never copied into a list of
    // their own: a file of nothing but line breaks is millions of lines.
    qsizetype end1 = 0, next1 = 0;
    if (!nextLine(text, 0, end1, next1))
        throw Error(emptyFileMessage());
    Rows rows;
    rows.reserve(std::count_if(text.begin(), text.end(), [](QChar c) { return c == u'\n' || c == u'\r'; }) + 1);
    preferLargePages(rows.data(), rows.capacity() * qsizetype(sizeof(QStringList)));
    // Empty lines share one row instead of allocating one each.
    const QStringList emptyRow{QString()};
    ShortCells shortCells;
    qsizetype start = 0, end = 0, following = 0;
    qsizetype emptyLines = 0; // a run of them goes in at once
    while (nextLine(text, start, end, following)) {
        if (end == start) {
            ++emptyLines;
        } else {
            rows.insert(rows.size(), emptyLines, emptyRow);
            emptyLines = 0;
            rows.append(splitLineView(QStringView(text).sliced(start, end - start), delimiter, shortCells));
        }
        start = following;
    }
    rows.insert(rows.size(), emptyLines, emptyRow);
    return rows;
}

Rows parseGuessed(const QString& text)
{
    const QChar delimiter = detectedDelimiter(text);
    Rows rows = parse(text, delimiter);
    const qsizetype first = rows.first().size();
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows.at(r);
        if (row.size() == 1 && row.first().isEmpty())
            continue; // an empty line
        if (row.size() != first) {
            throw Error(QString::fromUtf8("Oddělovač polí %1, odhadnutý z prvních dvou řádků, dělí první řádek "
                                          "na %2 polí, ale řádek %3 na %4. Soubor se proto nenačetl; uložte jej "
                                          "s jedním oddělovačem (čárkou nebo středníkem) a s poli obsahujícími "
                                          "oddělovač v uvozovkách.")
                            .arg(delimiterName(delimiter))
                            .arg(first)
                            .arg(r + 1)
                            .arg(row.size()));
        }
    }
    return rows;
}

Rows parseOwn(const QString& text)
{
    return parse(text, QLatin1Char(','));
}

Rows parseLegacyOwn(const QString& text)
{
    qsizetype end1 = 0, next1 = 0, end2 = 0, next2 = 0;
    if (!nextLine(text, 0, end1, next1))
        throw Error(emptyFileMessage());
    const bool second = nextLine(text, next1, end2, next2);
    const CandidateCounts c1 = countCandidates(QStringView(text).sliced(0, end1));
    const CandidateCounts c2 = second ? countCandidates(QStringView(text).sliced(next1, end2 - next1))
                                      : CandidateCounts();
    // Only the comma (what every version wrote), the semicolon and the tab
    // (what a spreadsheet writes) can part the fields of a list of the
    // program's own: a hyphen or a plus is part of a name or a number.
    QChar delimiter = QLatin1Char(',');
    for (const QChar candidate : {QChar(u';'), QChar(u'\t')}) {
        const auto at = size_t(std::find(kCandidates.begin(), kCandidates.end(), candidate.unicode())
                               - kCandidates.begin());
        const auto comma = size_t(0);
        const bool equalOnBoth = !second || c1.runs[at] == c2.runs[at];
        const bool commaUneven = second ? c1.runs[comma] != c2.runs[comma] : c1.runs[comma] == 0;
        if (c1.runs[at] > 0 && equalOnBoth && (commaUneven || c1.runs[at] > c1.runs[comma])) {
            delimiter = candidate;
            break;
        }
    }
    return parse(text, delimiter);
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

QByteArray readBytes(const QString& path)
{
    // A device or a pipe never ends (/dev/zero) and a huge file would fill
    // the memory: both are refused before a byte is read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        throw Error(QStringLiteral("Soubor \u201E%1\u201C nelze načíst: není to obyčejný soubor.")
                        .arg(QDir::toNativeSeparators(path)));
    }
    if (info.exists() && info.size() > kMaxFileSize)
        throw Error(tooLargeMessage(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QString::fromUtf8("Soubor \u201E%1\u201C nelze otevřít. %2")
                        .arg(QDir::toNativeSeparators(path), czechFileError(file.errorString(), 0, FileAction::Read)));
    }
    // Read in pieces: a buffer the size of the cap would be reserved for a
    // file of a few kilobytes, and under a memory limit that alone fails. The
    // file may have grown since it was looked at: never read past the limit.
    constexpr qint64 kPiece = 256 * 1024;
    QByteArray bytes;
    while (bytes.size() <= kMaxFileSize) {
        const QByteArray piece = file.read(std::min(kPiece, kMaxFileSize + 1 - bytes.size()));
        // A read that fails half-way (an I/O error) must not pass for a short file.
        if (file.error() != QFileDevice::NoError) {
            throw Error(
                QString::fromUtf8("Soubor \u201E%1\u201C nelze načíst. %2")
                    .arg(QDir::toNativeSeparators(path), czechFileError(file.errorString(), 0, FileAction::Read)));
        }
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    file.close();
    if (bytes.size() > kMaxFileSize)
        throw Error(tooLargeMessage(path));
    return bytes;
}

Rows load(const QString& path)
{
    const QString text = decodeText(readBytes(path));
    try {
        return parseGuessed(text);
    } catch (const Error& e) {
        if (e.message() == emptyFileMessage())
            throw;
        throw Error(QString::fromUtf8("Soubor \u201E%1\u201C nelze načíst: %2")
                        .arg(QDir::toNativeSeparators(path), e.message()));
    }
}

Rows loadOwn(const QString& path)
{
    const QByteArray bytes = readBytes(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return parseOwn(decodeText(bytes));
    return parseLegacyOwn(decodeText(bytes));
}

void save(const QString& path, const Rows& rows)
{
    QString reason;
    // An empty register is an empty file, as it always was.
    if (!ReplaceFileContent(path, rows.isEmpty() ? QByteArray() : encodeOwn(format(rows)), &reason))
        throw Error(
            QStringLiteral("Soubor \u201E%1\u201C nelze uložit.\n%2").arg(QDir::toNativeSeparators(path), reason));
}

namespace {

// The newest day of a table, or none when it cannot be read.
std::optional<QDate> newestDay(const QString& path)
{
    try {
        std::optional<QDate> newest;
        for (const QStringList& row : loadOwn(path)) {
            const auto day = cz::tryParseDate(row.value(0));
            if (day && (!newest || *day > *newest))
                newest = day;
        }
        return newest;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

QString newerOwnCopy(const QString& shipped, const QString& user)
{
    if (user.isEmpty() || !QFileInfo::exists(user) || QFileInfo(user) == QFileInfo(shipped))
        return shipped;
    const std::optional<QDate> userNewest = newestDay(user);
    if (!userNewest)
        return shipped;
    const std::optional<QDate> shippedNewest = newestDay(shipped);
    return !shippedNewest || *userNewest >= *shippedNewest ? user : shipped;
}

} // namespace codelist
