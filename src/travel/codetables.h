#pragma once
// The two read-only code lists of travel compensation, beside the program:
// the basic compensation per kilometre ("amortizace.csv": date, rate) and the
// fuel prices per litre ("phm.csv": date and six fuels). Each row is a period
// of validity from its date on; the files list the newest period first and
// the lookup relies on that order.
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
const QStringList& basicRateHeaders(); // "datum", "sazba (Kč/km)"
const QStringList& fuelPriceHeaders(); // "platnost od", "91 Speciál", … "nafta"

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

    // The first of columns 1 … whose header equals `name`, letter case
    // ignored ("Nafta" finds "nafta"); -1 when none does.
    int columnNamed(const QString& name) const;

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

// Both tables read from the program folder (given with a trailing
// separator), as the reset loads them: a file that cannot be read gives an
// empty table and one warning naming the file, and the loading goes on.
struct TravelTables {
    CodeTable basicRates;
    CodeTable fuelPrices;
};
TravelTables loadTravelTables(const QString& programFolder, Messages& messages);

// The warning of a code list that could not be read.
QString codeListNotRead(const QString& path, const QString& reason);

} // namespace travel
