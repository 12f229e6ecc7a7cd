#pragma once
// Shows a CalcGrid: the header row, the fixed number column, the data rows and
// a sum row that stays visible at the bottom under the summed columns.
// Cells are not edited in place. The Delete key (not with Alt) on a data row
// asks the page to delete it (deleteRequested); the page runs its own
// deletion, which follows the grid's conventions.

#include <QHash>
#include <QSet>
#include <QWidget>

class CalcGrid;
class QTableView;

class CalcGridView : public QWidget {
    Q_OBJECT
public:
    explicit CalcGridView(QWidget* parent = nullptr);

    void setGrid(CalcGrid* grid);
    CalcGrid* grid() const { return m_grid; }
    QTableView* table() const { return m_table; }

    // Widths of columns 0, 1, 2 … in pixels (design widths).
    void setColumnWidths(const QList<int>& widths);
    void setColumnWidth(int column, int width);
    // Width 0 hides a column (the VAT and amortisation columns).
    void setColumnHidden(int column, bool hidden);
    bool isColumnHidden(int column) const;

    // The grid row (1 …) of the current cell; 0 when none.
    int currentRow() const;
    void setCurrentRow(int row);

    // Asks the page to delete the current data row, as the Delete key does;
    // nothing without one.
    void requestDeleteCurrentRow();

    // Fits every row's height to its text plus 2 pixels.
    void fitRowHeights();
    // The height fitRowHeights() gives grid row `row`.
    int fittedRowHeight(int row) const;

    // What the sum row shows under `column` ("" when not summed).
    QString sumRowText(int column) const;
    QWidget* sumRowWidget() const;
    // Where the sum row shows `column`, in this widget's coordinates; null
    // when the column is hidden.
    QRect sumCellRect(int column) const;

signals:
    void deleteRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyHiddenColumns();
    void fitHeaderHeight();
    void fitRows(int first, int last); // Qt rows

    CalcGrid* m_grid = nullptr;
    QTableView* m_table = nullptr;
    class SumRow* m_sumRow = nullptr;
    QHash<int, int> m_widths; // design widths set by the page
    QSet<int> m_userHidden;   // hidden by the page (beyond the grid's own hidden ones)
    QSet<int> m_zeroWidth;    // given width 0 by the page
};
