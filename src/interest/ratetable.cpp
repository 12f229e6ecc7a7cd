/*
 * Holds the rate table's rows, both as read and parsed, and finds the statutory rate for a date.
 * The constructor parses each row once and sorts the rows newest first where it can. lookup picks
 * the date and column that the date's regime reads, and rowSearch walks down to the first row
 * dated on or before that date. The row's rate is then scaled by the regime's factor and margin.
 * Every public accessor numbers rows from 1.
 */
#include "interest/ratetable.h"

#include "interest/ratefiles.h"
#include "interest/ratehistory.h"
#include "interest/statutoryrules.h"
#include "shell/lawmarks.h"
#include "shell/czech.h"

#include <QDir>

#include <algorithm>

namespace interest {

namespace {

// The last day of the calendar half-year before the one that holds `date`.
QDate endOfPreviousHalfYear(const QDate& date)
{
    // E.g. 15. 3. 2024 gives 31. 12. 2023, and 1. 8. 2024 gives 30. 6. 2024.
    return date.month() <= 6 ? QDate(date.year() - 1, 12, 31) : QDate(date.year(), 6, 30);
}

// The first day of the calendar half-year that holds `date`.
QDate startOfHalfYear(const QDate& date)
{
    return QDate(date.year(), date.month() <= 6 ? 1 : 7, 1);
}

void noteVisit(QList<int>* visited, int row)
{
    if (visited && !visited->contains(row))
        visited->append(row);
}

} // namespace

RateTable::RateTable(const codelist::Rows& rows)
{
    m_rows.reserve(rows.size());
    for (const QStringList& fields : rows) {
        Row r;
        // Fields past the third stay out of cells and missing ones stay empty; a fourth field,
        // when present, becomes the mark.
        for (int c = 0; c < ColumnCount && c < fields.size(); ++c)
            r.cells[c] = fields.at(c);
        r.date = cz::tryParseDate(r.cells[DateColumn]);
        r.repo = cz::numberOrZero(r.cells[RepoColumn]);
        r.discount = cz::numberOrZero(r.cells[DiscountColumn]);
        if (fields.size() > ColumnCount)
            r.mark = fields.at(ColumnCount).trimmed();
        m_rows.append(r);
    }
    // The row search relies on newest first. A file out of that order is
    // sorted once here (when every date reads as one) and the caller warns.
    const bool allDated = std::all_of(m_rows.cbegin(), m_rows.cend(), [](const Row& r) { return r.date.has_value(); });
    // With any unreadable date the order is left as read, so the search still reaches that cell
    // and fails there. stable_sort keeps rows of the same date in file order.
    if (allDated && !std::is_sorted(m_rows.cbegin(), m_rows.cend(), [](const Row& a, const Row& b) {
            return *a.date > *b.date;
        })) {
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return *a.date > *b.date; });
        m_reordered = true;
    }
}

QString RateTable::reorderedWarning()
{
    return QString::fromUtf8("Záznamy v souboru sazeb ČNB nejsou seřazeny od nejnovějšího; program je pro výpočet "
                             "seřadil podle data.");
}

QString noRateMessage(const QDate& date)
{
    return QString::fromUtf8("Pro den %1 není v tabulce sazeb ČNB žádná sazba; zákonný úrok nelze spočítat.")
        .arg(cz::formatDate(date));
}

QString RateTable::cell(int row, int column) const
{
    if (row < 1 || row > m_rows.size() || column < 0 || column >= ColumnCount)
        return QString();
    return m_rows.at(row - 1).cells[column];
}

QString RateTable::mark(int row) const
{
    if (row < 1 || row > m_rows.size())
        return QString();
    return markFieldText(m_rows.at(row - 1).mark);
}

bool RateTable::rowNeedsNotice(int row) const
{
    if (row < 1 || row > m_rows.size())
        return false;
    const QString& field = m_rows.at(row - 1).mark;
    return lawmarks::needsNotice(field) && !isBankMarkField(field);
}

QDate RateTable::dateOf(int row, QList<int>* visited) const
{
    noteVisit(visited, row);
    // A row past the end, e.g. row 1 of an empty table, fails like an empty date cell, because
    // cell() returns empty text outside the table.
    if (row > m_rows.size() || !m_rows.at(row - 1).date)
        throw cz::ConversionError(cz::notADateMessage(cell(row, DateColumn)));
    return *m_rows.at(row - 1).date;
}

std::optional<int> RateTable::rowSearch(const QDate& ref, Column, QList<int>* visited) const
{
    // Example: rows dated 1. 5. 2024 and 1. 12. 2023, then a guard row; for 10. 1. 2024, row 1 is
    // too new and the loop returns row 2. A date before every scanned row leaves the result empty.
    if (ref >= dateOf(1, visited))
        return 1;
    // The last row is never visited.
    for (int row = 1; row < m_rows.size(); ++row) {
        if (dateOf(row, visited) <= ref)
            return row;
    }
    return std::nullopt; // nothing found: an empty result
}

RateTable::Rate RateTable::lookup(const QDate& date, QList<int>* visited) const
{
    const StatutoryRegime regime = statutoryRegimeAt(date);
    std::optional<int> sourceRow;
    Column column = RepoColumn;
    switch (regime.source) {
    case RateSource::DiscountAtDate:
        column = DiscountColumn;
        sourceRow = rowSearch(date, DiscountColumn, visited);
        break;
    case RateSource::RepoAtDate:
        sourceRow = rowSearch(date, RepoColumn, visited);
        break;
    case RateSource::RepoEndOfPreviousHalfYear:
        sourceRow = rowSearch(endOfPreviousHalfYear(date), RepoColumn, visited);
        break;
    case RateSource::RepoStartOfHalfYear:
        sourceRow = rowSearch(startOfHalfYear(date), RepoColumn, visited);
        break;
    }
    std::optional<double> source;
    // Only the column that the regime names is read from the chosen row.
    if (sourceRow) {
        const Row& r = m_rows.at(*sourceRow - 1);
        source = column == RepoColumn ? r.repo : r.discount;
    }
    // An empty result counts as 0 in the rate shown; a computation refuses it.
    const double rate = source.value_or(0) * regime.factor + regime.margin;
    Rate out;
    out.text = cz::formatGeneral(rate);
    // The text read back, as the callers do with the regional settings.
    out.value = cz::toNumber(out.text);
    // found and row let callers tell a missing record from a real rate of 0 and look up the
    // deciding row's mark.
    out.found = source.has_value();
    out.row = sourceRow.value_or(0);
    return out;
}

QString RateTable::LookupRate(const QDate& date, QList<int>* visited) const
{
    return lookup(date, visited).text;
}

RateTable LoadRateTable(const QString& programFolder)
{
    // Reads only the program folder's own file and ignores any table in the user's folder.
    return RateTable(codelist::loadOwn(QDir(programFolder).filePath(QLatin1String(kRateFileName))));
}

RateTable LoadRateTable(const QString& programFolder, const QString& userFolder)
{
    return RateTable(codelist::loadOwn(rateFileToRead(programFolder, userFolder)));
}

} // namespace interest
