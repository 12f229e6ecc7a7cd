#pragma once
// The two read-only code lists of travel compensation, beside the program:
// the basic compensation per kilometre ("amortizace.csv": date, rate) and the
// fuel prices ("phm.csv": date, six fuels per litre and electricity per
// kWh). Each row is a period of validity from its date on; the files list the
// newest period first and the lookup relies on that order. Behind the values
// each row names the decree it follows and how sure it is (a lawmarks token),
// so that the user sees where a figure comes from and a result that rests on
// an unverified one says so. Both are the program's own files: read with the
// comma, in UTF-8 or Windows-1250 (files of older versions lack the last
// columns, which then stay empty).
//
// The cells stay the texts read from the file (the sub-page "Číselníky" shows
// them, and a lookup hands them on unchanged); the dates are read once when
// the table is built.

#include "shell/codelist.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Messages;

namespace travel {

inline constexpr const char* kBasicRateFileName = "amortizace.csv";
inline constexpr const char* kFuelPriceFileName = "phm.csv";

// The headers of the two tables (row 0 of their grids).
const QStringList& basicRateHeaders(); // "datum", "sazba (Kč/km)", "předpis", "ověření"
const QStringList& fuelPriceHeaders(); // "platnost od", "91 Speciál", … "nafta", "elektřina", "předpis", "ověření"

// The columns of the prices in the fuel table (1 … kLastFuelColumn) and the
// two columns behind the values of either table: counted from its end.
inline constexpr int kLastFuelColumn = 7;
inline constexpr int kLawFromEnd = 2;  // "předpis"
inline constexpr int kMarkFromEnd = 1; // "ověření"

// The fuel whose price is per kWh and whose consumption is in kWh/100 km.
QString electricityFuel(); // "Elektřina"
bool isElectric(const QString& fuel);

class CodeTable {
public:
    CodeTable() = default;
    // The rows of a code-list file cut (or padded) to the columns of `headers`.
    CodeTable(const QStringList& headers, const codelist::Rows& rows);

    const QStringList& headers() const { return m_headers; }
    int columnCount() const { return int(m_headers.size()); }
    int rowCount() const { return int(m_rows.size()); }
    // Row 0 … rowCount()-1; empty outside the table.
    QString cell(int row, int column) const;

    // The row of the period valid on `date`: row 0 when `date` is on or after
    // its date, else the first row from the top whose date is on or before
    // `date`. None when no row qualifies, and none when the search reaches a
    // date cell that does not read as a date.
    std::optional<int> periodRow(const QDate& date) const;

    // The text of `column` in the period valid on `date`.
    std::optional<QString> valueAt(const QDate& date, int column) const;

    // The first of the value columns whose header equals `name`, letter
    // case ignored ("Nafta" finds "nafta"); -1 when none does. The decree
    // and mark columns are no values.
    int columnNamed(const QString& name) const;

    // The decree and the mark of the period valid on `date` (empty without
    // such a period, or in a file that has no such columns).
    QString lawAt(const QDate& date) const;
    QString markAt(const QDate& date) const;
    QDate periodStart(const QDate& date) const;

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
    QList<std::optional<QDate>> m_dates;
};

// `FindBasicRate`: the rate of the period valid on `date`, as written.
std::optional<QString> FindBasicRate(const CodeTable& basicRates, const QDate& date);

// `FindFuelPrice`: the price of `fuel` in the period valid on `date`. None as
// well for a fuel that names no column, so the price field keeps its text.
std::optional<QString> FindFuelPrice(const CodeTable& fuelPrices, const QDate& date, const QString& fuel);

// The note a result carries when the value it used rests on a period whose
// mark needs a notice (lawmarks); empty otherwise. `what` names the value,
// e.g. "průměrná cena 95 Super 41,80 Kč".
QString sourceNoteAt(const CodeTable& table, const QDate& date, const QString& what);

// Both tables read from the program folder (given with a trailing
// separator), as the reset loads them: a file that cannot be read gives an
// empty table and one warning naming the file, and the loading goes on.
struct TravelTables {
    CodeTable basicRates;
    CodeTable fuelPrices;
};
TravelTables loadTravelTables(const QString& programFolder, Messages& messages);
// The same, each table from the user's copy (in `userFolder`, written by
// "Načíst ze souboru…") where travelTableToRead prefers it.
TravelTables loadTravelTables(const QString& programFolder, const QString& userFolder, Messages& messages);

// The warning of a code list that could not be read.
QString codeListNotRead(const QString& path, const QString& reason);

} // namespace travel
