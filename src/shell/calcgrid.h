#pragma once
// A calculation grid: the rows that one page adds to the calculation.
//
// Rows are numbered as the user sees them: data rows are 1 … dataRowCount();
// column 0 holds the row numbers, columns 1 … are the page's cells (the column
// numbers the document and the reports read by). Every cell is text: amounts
// as the page formatted them (or as an opened document had them), dates as
// typed. The sum row is not a stored row; sum(col) and sumText(col) give its
// value, sumDisplayText(col) what it shows. Views show an amount cell's value
// in the amount format, whatever form its text has (displayText).
//
// To views the model exposes the data rows only (Qt row r = grid row r + 1);
// the header texts come through headerData and the sums through sumText().

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>
#include <utility>
#include <functional>
#include <vector>

class CalcGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowHeights { Fixed, FitAlways, FitAtReset };

    struct Layout {
        QString name;          // e.g. "grdUrokZProdleni1"
        QStringList headers;   // headers of columns 1 … n
        QList<int> summed;     // columns shown summed after a reset
        int hiddenColumns = 0; // data columns beyond the headed ones (not shown)
        RowHeights rowHeights = RowHeights::Fixed;
        QList<int> amounts;      // columns that hold amounts: shown to the right whether summed or not
        QList<int> unshown = {}; // headed columns kept but not shown (their header is empty)
        // A column that views show with the text of another (hidden) one
        // where that one is not empty: {shown column, column read}.
        QList<std::pair<int, int>> shownFrom = {};
    };

    explicit CalcGrid(Layout layout, QObject* parent = nullptr);

    const QString& name() const { return m_layout.name; }
    QString header(int col) const;                // "" for column 0 and hidden columns
    int columnTotal() const { return m_columns; } // including column 0
    int visibleColumnCount() const { return m_columns - m_layout.hiddenColumns; }
    // Whether views show the column: below visibleColumnCount() and not one
    // of the layout's unshown columns.
    bool isShown(int col) const { return col < visibleColumnCount() && !m_layout.unshown.contains(col); }
    RowHeights rowHeights() const { return m_layout.rowHeights; }
    bool isAmount(int col) const { return m_layout.amounts.contains(col); }
    // Row numbers centred, amounts to the right, everything else to the left.
    // Decided by the column alone, so a column does not move when its sum
    // comes or goes.
    Qt::Alignment alignment(int col) const;

    int dataRowCount() const { return int(m_rows.size()); }
    QString cell(int row, int col) const; // empty outside the data rows
    void setCell(int row, int col, const QString& text);
    QStringList rowCells(int row) const; // columns 0 … columnTotal()-1
    // What views show in the cell: its text, or that of the column the
    // layout shows in its place (Layout::shownFrom).
    QString shownText(int row, int col) const;
    // What the user reads in the cell (the model's display text): shownText(),
    // except that an amount is written the one way every amount is shown,
    // "25 000,00", from the value the grid read for the cell. The cell itself,
    // which the document stores, stays as it was written; a cell that is not
    // a number keeps its text.
    QString displayText(int row, int col) const;

    // Index of the row the next "Přidat" writes: data rows + 1 while the grid is
    // kept by the conventions below.
    int rowCounter() const { return m_rowCounter; }
    void setRowCounter(int value) { m_rowCounter = value; }

    // The add-row convention after validation: reuse the only data row when its
    // column 1 is empty, else insert a row above the sum row; write `cells`
    // (columns 1 …) into row rowCounter(); renumber, refresh the sums and
    // raise the counter. Returns the row written.
    int addRow(const QStringList& cells);

    // The first half of addRow, for pages that must write the row themselves:
    // places the row and returns the index to write (rowCounter()). Call
    // finishAdd() afterwards.
    int placeRow();
    void finishAdd();

    // The delete-row convention: removes data row `row`, renumbers, refreshes
    // the sums and lowers the counter while it is above 1. Returns false (and
    // changes nothing) when there is no such data row. Setting the modified
    // flag is the caller's.
    bool deleteRow(int row);

    // Stable sort of the data rows; each row keeps its tag. Renumbers.
    void sortRows(const std::function<bool(const QStringList&, const QStringList&)>& less);

    // Keeps the data rows in order of the dates in column `col` (rows whose
    // cell is not a date first, equal dates in the order they came) after
    // row `row` was written: the same order as a stable sort of all rows by
    // that date. When `row` is the last row and the others are in that order
    // already, the row only moves to its place; otherwise every row is
    // sorted. Renumbers from the first row that moved.
    void keepDateOrder(int row, int col);

    // The date in a cell, read once and kept until the cell changes; an
    // invalid date when the cell is not one.
    QDate dateAt(int row, int col) const;
    // setCell for a date the caller has read already: the grid keeps it
    // rather than reading the text again. `date` must be what `text` reads as.
    void setDateCell(int row, int col, const QString& text, const QDate& date);

    // Back to the state after a page reset: no data rows, counter 1, the
    // summed columns of the layout.
    void clear();

    void setSummedColumns(const QList<int>& columns);
    const QList<int>& summedColumns() const { return m_summed; }
    bool isSummed(int col) const { return m_summed.contains(col); }
    // Kept as exact running sums of the cells' values (updated as rows come,
    // go and change), so neither the sum row nor a page reads every cell
    // again; the result is the exact sum rounded once.
    //
    // A sum is whole or it is refused: a cell that is not a number ("abc",
    // "1e308", "NaN"; an empty cell counts as 0), a cell beyond the largest
    // number the program keeps exact, or a sum beyond it, makes the column's
    // sum refused rather than leave that cell out.
    enum class SumFault { None, NotANumber, TooLarge };
    SumFault sumFault(int col) const;
    // Why the column's sum is refused, in Czech (naming the column and, for a
    // cell that is not a number, its row and text); empty when it is whole.
    QString sumRefusal(int col) const;
    double sum(int col) const; // of the values shown, groups ignored; NaN when refused
    // "%.2f" form; empty when not summed; for a refused sum the short Czech
    // word the sum row shows in its place ("nelze sečíst", "příliš velké").
    QString sumText(int col) const;
    // What the sum row shows under `col`: the sum written as an amount
    // ("25 000,00"), sumText()'s word for a refused sum, empty when the
    // column is not summed.
    QString sumDisplayText(int col) const;

    // Per-row state that travels with its row (the payments' settlement state).
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);

    // Where a row's amount rests on a figure that was not read in the
    // regulation's text, the note that says so (lawmarks::unverifiedNote):
    // the row's tooltip in every column and a note under the grid in the
    // printed report. Empty for most rows; travels with its row.
    QString rowSourceNote(int row) const;
    void setRowSourceNote(int row, const QString& note);
    // The data rows that carry a source note, in grid order.
    QList<int> rowsWithSourceNotes() const;

    // QAbstractTableModel: data rows only.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void sumsChanged();

private:
    // An exact sum of doubles: a fixed-point two's complement integer wide
    // enough for every finite double and any number of rows, so that adding
    // and taking away values never leaves a rounding error behind.
    class ExactSum {
    public:
        void add(double value) { accumulate(value, false); }
        void subtract(double value) { accumulate(value, true); }
        double value() const;

    private:
        void accumulate(double value, bool negate);
        static constexpr int kLimbs = 34;
        std::array<quint64, kLimbs> m_limbs{};
    };

    struct Row {
        QStringList cells;
        QVariant tag;
        QString sourceNote;
        QList<double> values;              // each amount cell's value, read once
        mutable std::vector<qint64> dates; // each cell's date key, read when first asked
    };

    void renumberFrom(int row);
    void refresh();
    void writeCell(Row& row, int col, const QString& text);
    void forgetRowValues(const Row& row);
    // A cell's value as it counts in a sum (NaN: not a number; infinite:
    // beyond the largest number), and the counting of such cells.
    static double cellValue(const QString& text);
    void countValue(int col, double value, int step);
    // Only amounts and summed columns are read as numbers: a date or a note
    // is never worth a number.
    bool holdsValues(int col) const { return size_t(col) < m_valued.size() && m_valued[size_t(col)]; }
    void markValued(int col);
    qint64 dateKey(const Row& row, int col) const;

    Layout m_layout;
    int m_columns;
    QList<Row> m_rows;
    QList<int> m_summed;
    std::vector<ExactSum> m_sums; // one a column
    // Per column, the cells that are not numbers and those beyond the
    // largest number: their value is NaN or infinite and is in no sum.
    std::vector<int> m_notNumbers;
    std::vector<int> m_tooLarge;
    std::vector<bool> m_valued; // the columns that holdsValues()
    int m_rowCounter = 1;
    int m_renumberFrom; // first row whose number may be stale
    // Rows 1 … m_orderedRows are known to be in date order of column
    // m_orderedColumn, so that keeping the order looks only at the rest.
    int m_orderedColumn = -1;
    int m_orderedRows = 0;
};
