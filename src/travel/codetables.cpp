/*
 * Implements the travel code tables: fixed headers for the basic-rate and fuel-price lists, and a
 * CodeTable that keeps each file's cells as text beside dates parsed once. Lookups find the period
 * valid on a date by scanning from the top row. loadTravelTables reads both files, choosing the
 * user's copy through travelTableToRead when a user folder is given. A read error becomes an empty
 * table plus a warning. FindBasicRate, FindFuelPrice, lawAt, markAt, periodStart and sourceNoteAt
 * all go through periodRow, so they depend on the rows running newest first.
 */
#include "travel/codetables.h"
#include "travel/codelistimport.h"

#include "shell/czech.h"
#include "shell/lawmarks.h"
#include "shell/messages.h"

#include <QDir>

namespace travel {

const QStringList& basicRateHeaders()
{
    static const QStringList headers{QStringLiteral("datum"), QString::fromUtf8("sazba (Kč/km)"),
                                     QString::fromUtf8("předpis"), QString::fromUtf8("ověření")};
    return headers;
}

const QStringList& fuelPriceHeaders()
{
    // The column order matters. Column 7 (kLastFuelColumn) is electricity, and the decree and mark
    // are the last two, as kLawFromEnd and kMarkFromEnd count them.
    static const QStringList headers{QStringLiteral("platnost od"), QString::fromUtf8("91 Speciál"),
                                     QStringLiteral("96 Super"),    QStringLiteral("91 Normal"),
                                     QStringLiteral("95 Super"),    QStringLiteral("98 Super plus"),
                                     QStringLiteral("nafta"),       QString::fromUtf8("elektřina"),
                                     QString::fromUtf8("předpis"),  QString::fromUtf8("ověření")};
    return headers;
}

QString electricityFuel()
{
    return QString::fromUtf8("Elektřina");
}

bool isElectric(const QString& fuel)
{
    // Letter case is ignored, so the header's lower-case spelling matches too.
    return fuel.compare(electricityFuel(), Qt::CaseInsensitive) == 0;
}

CodeTable::CodeTable(const QStringList& headers, const codelist::Rows& rows)
    : m_headers(headers)
{
    const int columns = int(headers.size());
    m_rows.reserve(rows.size());
    m_dates.reserve(rows.size());
    // Each row is padded, then cut, to the header width, so every row has exactly columnCount()
    // cells. m_dates stays parallel to m_rows, with nullopt where a date cell does not read.
    for (QStringList row : rows) {
        while (row.size() < columns)
            row.append(QString());
        row.resize(columns);
        m_dates.append(cz::tryParseDate(row.value(0)));
        m_rows.append(row);
    }
}

QString CodeTable::cell(int row, int column) const
{
    // QStringList::value gives an empty string for a column out of range.
    return row >= 0 && row < m_rows.size() ? m_rows[row].value(column) : QString();
}

std::optional<int> CodeTable::periodRow(const QDate& date) const
{
    // The top-down scan returns the first row dated on or before date. That is the valid period
    // only because rows go newest first: with rows dated March and January, a February date gives
    // the January row. A date before every row gives none.
    for (int r = 0; r < m_rows.size(); ++r) {
        // A date cell that does not read gives no value rather than a guess
        // from an older period.
        if (!m_dates[r])
            return std::nullopt;
        if (*m_dates[r] <= date)
            return r;
    }
    return std::nullopt;
}

std::optional<QString> CodeTable::valueAt(const QDate& date, int column) const
{
    // Also catches the -1 from columnNamed, so an unknown fuel gives none.
    if (column < 0 || column >= columnCount())
        return std::nullopt;
    const std::optional<int> row = periodRow(date);
    if (!row)
        return std::nullopt;
    return m_rows[*row][column];
}

int CodeTable::columnNamed(const QString& name) const
{
    // The upper bound leaves out the decree and mark columns.
    for (int c = 1; c < m_headers.size() - kLawFromEnd; ++c)
        if (m_headers[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString CodeTable::lawAt(const QDate& date) const
{
    // In the 10-column fuel table the decree is column 8; in the 4-column rate table it is column
    // 2.
    return valueAt(date, columnCount() - kLawFromEnd).value_or(QString());
}

QString CodeTable::markAt(const QDate& date) const
{
    return valueAt(date, columnCount() - kMarkFromEnd).value_or(QString());
}

QDate CodeTable::periodStart(const QDate& date) const
{
    const std::optional<int> row = periodRow(date);
    // Without a valid period the result is an invalid QDate.
    return row ? m_dates[*row].value_or(QDate()) : QDate();
}

QString sourceNoteAt(const CodeTable& table, const QDate& date, const QString& what)
{
    const QString mark = table.markAt(date);
    // Only a mark that lawmarks says needs a notice produces a note.
    if (!lawmarks::needsNotice(mark))
        return {};
    // The note names the value and the start of its period, then the decree when the row gives
    // one.
    QString source = what + QStringLiteral(" od ") + cz::formatDate(table.periodStart(date));
    const QString law = table.lawAt(date);
    if (!law.isEmpty())
        source += QStringLiteral(" (") + law + QLatin1Char(')');
    return lawmarks::unverifiedNote(source);
}

std::optional<QString> FindBasicRate(const CodeTable& basicRates, const QDate& date)
{
    // Column 1 holds the rate.
    return basicRates.valueAt(date, 1);
}

std::optional<QString> FindFuelPrice(const CodeTable& fuelPrices, const QDate& date, const QString& fuel)
{
    return fuelPrices.valueAt(date, fuelPrices.columnNamed(fuel));
}

namespace {

QString inFolder(const QString& programFolder, const char* name)
{
    // Plain concatenation, so programFolder must end with a separator.
    return programFolder + QString::fromLatin1(name);
}

} // namespace

QString codeListNotRead(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Číselník \"%1\" nelze načíst: %2\nTabulka zůstane prázdná a hodnoty z ní se "
                             "nebudou doplňovat.")
        .arg(QDir::toNativeSeparators(path), reason);
}

TravelTables loadTravelTables(const QString& programFolder, Messages& messages)
{
    // An empty user folder makes each table read straight from the program folder.
    return loadTravelTables(programFolder, QString(), messages);
}

TravelTables loadTravelTables(const QString& programFolder, const QString& userFolder, Messages& messages)
{
    TravelTables tables;
    const auto read = [&](const char* name, const QStringList& headers) {
        const QString path = userFolder.isEmpty() ? inFolder(programFolder, name)
                                                  : travelTableToRead(programFolder, userFolder, name);
        try {
            return CodeTable(headers, codelist::loadOwn(path));
        } catch (const codelist::Error& e) {
            // One warning per unreadable file. The empty table keeps its headers, so columnCount
            // and columnNamed still work, while every lookup gives none.
            messages.warning(codeListNotRead(path, e.message()));
            return CodeTable(headers, {});
        }
    };
    tables.basicRates = read(kBasicRateFileName, basicRateHeaders());
    tables.fuelPrices = read(kFuelPriceFileName, fuelPriceHeaders());
    return tables;
}

} // namespace travel
