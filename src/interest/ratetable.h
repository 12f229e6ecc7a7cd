#pragma once
// The central bank's rate table ("2t.csv") and the statutory late-payment rate
// it gives for a date.
//
// The table keeps the cells as they were read (the "Sazby ČNB" sub-page shows
// them) and, beside them, a parsed copy so that a lookup does not parse text
// on every call. The parsed copy changes nothing of what a lookup sees: a date
// cell that is empty or not a date still fails, with the same message, when
// the row search reaches it and not before; a rate cell that is not a number
// still counts as 0.
//
// The row search relies on the file's order, newest record first, and never
// visits the last row (only a one-row table's single row can be chosen, and
// only without the scan). The shipped file ends with a guard row for that.

#include "shell/codelist.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace interest {

class RateTable {
public:
    enum Column { DateColumn = 0, RepoColumn = 1, DiscountColumn = 2, ColumnCount = 3 };

    // An empty table: every lookup fails on the empty date cell of row 1, as
    // it does when the file could not be loaded.
    RateTable() = default;

    // The rows of a code-list file: fields 1 to 3 of each line, and field 4,
    // the row's mark, where there is one; further fields are dropped, missing
    // ones are empty.
    explicit RateTable(const codelist::Rows& rows);

    int rowCount() const { return int(m_rows.size()); }
    // Row 1 … rowCount(), column 0 … 2; empty outside the table.
    QString cell(int row, int column) const;

    // How sure row `row` is, as lawmarks reads it: empty for a row as the
    // program always had it, "UNVERIFIED" for a rate that no announcement
    // confirms, "ČNB, staženo 13.12.2026" for a row taken from the bank's own
    // file.
    QString mark(int row) const;
    // Whether a result that rests on row `row` must say so. A row taken from
    // the bank's own file is the bank's word and needs no notice.
    bool rowNeedsNotice(int row) const;

    // The rows were not newest first when read and were sorted so; the text
    // says so once, for the caller to show.
    bool wasReordered() const { return m_reordered; }
    static QString reorderedWarning();

    // The annual statutory rate in percent that applies on `date`, as text in
    // the general number format ("7,05", "5,5", "7"). Throws
    // cz::ConversionError when the row search reads a date cell that is empty
    // or not a date. `visited`, when given, receives the rows whose date the
    // search read, in order, each once.
    QString LookupRate(const QDate& date, QList<int>* visited = nullptr) const;

    // The rate and its text together: the value is the text read back as a
    // number, which is what every caller does with it.
    struct Rate {
        QString text;
        double value = 0;
        bool found = true; // false: no record was in force, the value is the empty result's 0
        int row = 0;       // the row whose rate decided it; 0 when none did
    };
    Rate lookup(const QDate& date, QList<int>* visited = nullptr) const;

private:
    struct Row {
        QString cells[ColumnCount];
        std::optional<QDate> date;
        double repo = 0;
        double discount = 0;
        QString mark; // the file's field: "UNVERIFIED", "CNB 13.12.2026", …
    };
    std::optional<int> rowSearch(const QDate& ref, Column column, QList<int>* visited) const;
    QDate dateOf(int row, QList<int>* visited) const;

    QList<Row> m_rows;
    bool m_reordered = false;
};

// The refusal of a statutory computation that finds no rate for `date`.
QString noRateMessage(const QDate& date);

// `LoadRateTable`: reads "2t.csv" from the program folder (given with a
// trailing separator). Throws codelist::Error when the file is missing,
// unreadable or empty.
RateTable LoadRateTable(const QString& programFolder);
// The same from the file rateFileToRead() chooses: a table taken from the
// bank into the user's folder counts as well as the program's own.
RateTable LoadRateTable(const QString& programFolder, const QString& userFolder);

// The file name of the rate table beside the program.
inline constexpr const char* kRateFileName = "2t.csv";

} // namespace interest
