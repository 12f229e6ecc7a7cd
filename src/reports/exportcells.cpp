/*
 * Classifies report columns by field name, parses cell texts into numbers and dates, matches
 * footer sums to the money columns they total, and turns a client name into a file name. sumLines
 * ties these together: it uses columnKind and cellNumber to total each money column in haléře,
 * then compares each footer's amount against those totals.
 */
#include "reports/exportcells.h"

#include "shell/czech.h"

#include <QRegularExpression>
#include <cmath>

namespace report {

ColumnKind columnKind(const QString& field)
{
    const QString f = field.toLower();
    const auto starts = [&f](const char* stem) { return f.startsWith(QLatin1String(stem)); };
    // The order of the tests matters, because the first match decides. Examples: car_CN is Text,
    // sequence2 is Count, date_OA_T is Date and tarif_OA_T is Number, while castka_CN and interest
    // fall through to Money.
    if (starts("text") || starts("note") || starts("car"))
        return ColumnKind::Text;
    if (starts("id_") || starts("sequence"))
        return ColumnKind::Count;
    if (starts("date") || f == QLatin1String("from") || f == QLatin1String("to"))
        return ColumnKind::Date;
    if (f == QLatin1String("days") || starts("km") || starts("tarif"))
        return ColumnKind::Number;
    return ColumnKind::Money;
}

std::optional<double> cellNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return cz::tryParseNumber(text);
}

std::optional<QDate> cellDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return cz::tryParseDate(text);
}

namespace {

// Haléře, so that sums compare exactly.
std::optional<qint64> hellers(const std::optional<double>& value)
{
    if (!value)
        return std::nullopt;
    // Rounds to the nearest haléř, with halves going away from zero: 1158.25 becomes 115825.
    return qint64(std::llround(*value * 100));
}

} // namespace

QList<SumLine> sumLines(const RecordTable& table)
{
    QList<std::optional<qint64>> columnSums;
    for (int c = 0; c < table.fields.size(); ++c) {
        std::optional<qint64> sum;
        if (columnKind(table.fields.at(c)) == ColumnKind::Money) {
            sum = 0;
            for (const QStringList& row : table.rows) {
                const QString cell = row.value(c);
                if (cell.trimmed().isEmpty())
                    continue;
                const std::optional<qint64> h = hellers(cellNumber(cell));
                // A single cell that does not read as a number leaves the column with no sum, so
                // no footer can match it. A column of blanks sums to 0.
                if (!h) {
                    sum.reset();
                    break;
                }
                *sum += *h;
            }
        }
        columnSums << sum;
    }

    QList<SumLine> lines;
    for (const QString& text : table.sums) {
        SumLine line;
        line.text = text;
        const qsizetype colon = text.lastIndexOf(QLatin1String(": "));
        if (colon >= 0) {
            line.label = text.left(colon).trimmed();
            line.amount = cellNumber(text.mid(colon + 2));
        } else {
            line.label = text;
        }
        if (const std::optional<qint64> wanted = hellers(line.amount)) {
            // Scans from the last column back and stops at the first match, so the later of two
            // equal columns wins. A line with no amount keeps -1.
            for (int c = int(columnSums.size()) - 1; c >= 0 && line.column < 0; --c)
                if (columnSums.at(c) && *columnSums.at(c) == *wanted)
                    line.column = c;
        }
        lines << line;
    }
    return lines;
}

QString proposedFileName(const LaidOutReport& report)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = report.client.simplified();
    name.replace(forbidden, QStringLiteral("_"));
    // A name ending in a dot or a blank ("s.r.o.") would run into the suffix.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.isEmpty() ? report.title : name;
}

} // namespace report
