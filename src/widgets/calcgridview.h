#pragma once
// Shows a CalcGrid: the header row, the fixed number column, the data rows and
// a sum row that stays visible at the bottom under the summed columns.
// Cells are not edited in place. The Delete key (not with Alt) on a data row
// asks the page to delete it (deleteRequested); the page runs its own
// deletion, which follows the grid's conventions.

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

    // The grid row (1 …) of the current cell; 0 when none.
    int currentRow() const;
    void setCurrentRow(int row);

    // Fits every row's height to its text plus 2 pixels.
    void fitRowHeights();

signals:
    void deleteRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalcGrid* m_grid = nullptr;
    QTableView* m_table = nullptr;
    class SumRow* m_sumRow = nullptr;
};
