#include "shell/calcgrid.h"
#include "shell/calculation.h"
#include "testsupport.h"
#include "widgets/calcgridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

using testsupport::amt;

namespace {

CalcGrid::Layout layout(CalcGrid::RowHeights heights = CalcGrid::RowHeights::Fixed, int hidden = 0)
{
    return {"grdTest", {"Datum", "Popis", "Částka", "DPH"}, {3, 4}, hidden, heights, {3, 4}};
}

struct Fixture {
    explicit Fixture(CalcGrid::Layout l = layout())
        : grid(std::move(l))
    {
        view.resize(500, 300);
        view.setGrid(&grid);
        view.setColumnWidths({30, 80, 150, 90, 90});
        view.show();
        QObject::connect(&view, &CalcGridView::deleteRequested, [this](int row) { deleted << row; });
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(view.table(), &press);
    }
    // Left edge of a column in the view's coordinates, as the table draws it.
    int tableColumnX(int col) const
    {
        QTableView* t = view.table();
        return t->viewport()->mapTo(&view, QPoint(t->columnViewportPosition(col), 0)).x();
    }

    CalcGrid grid;
    CalcGridView view;
    QList<int> deleted;
};

TEST(CalcGridView, SumRowShowsTheGridsSumsAndFollowsItsChanges)
{
    Fixture f;
    f.grid.addRow({"01.01.2020", "a", "100", "21"});
    f.grid.addRow({"02.01.2020", "b", "1 234,5", ""});
    EXPECT_EQ(f.view.sumRowText(3), amt("1 334,50"));
    EXPECT_EQ(f.view.sumRowText(4), "21,00");
    EXPECT_EQ(f.view.sumRowText(2), "");
    f.grid.deleteRow(1);
    EXPECT_EQ(f.view.sumRowText(3), amt("1 234,50"));
    f.grid.setSummedColumns({2});
    EXPECT_EQ(f.view.sumRowText(3), "");
}

// An amount reads "25 000,00" in every grid, whatever form its cell has (an
// older document's "25000", travel's four decimals); the cell, which the
// document stores, keeps its text.
TEST(CalcGridView, AmountsReadOneWayWhateverTheirCellsHold)
{
    Fixture f;
    const struct {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"25000", "25 000,00"},
        {"5778,08", "5 778,08"},
        {"389,4000", "389,40"},
        {"2 104,05", "2 104,05"},
        {"-1234,5", "-1 234,50"},
        {"0,006", "0,01"},
        {"abc", "abc"}, // not a number: as it stands (the sum says it cannot add it)
        {"", ""},
    };
    for (const auto& c : cases)
        f.grid.addRow({"01.01.2020", "25000", QString::fromUtf8(c.cell), ""});
    QAbstractItemModel* model = f.view.table()->model();
    for (int r = 0; r < int(std::size(cases)); ++r) {
        EXPECT_EQ(model->index(r, 3).data(Qt::DisplayRole).toString(), amt(cases[r].shown)) << cases[r].cell;
        EXPECT_EQ(f.grid.cell(r + 1, 3), QString::fromUtf8(cases[r].cell));
        EXPECT_EQ(model->index(r, 2).data(Qt::DisplayRole).toString(), "25000"); // not an amount column
    }
    EXPECT_EQ(f.view.sumRowText(3), QString::fromUtf8("nelze sečíst"));
    f.grid.deleteRow(7);
    EXPECT_EQ(f.view.sumRowText(3), amt("32 037,04")); // 25000 + 5778,08 + 389,4 + 2104,05 − 1234,5 + 0,006
}

TEST(CalcGridView, SumRowStaysBelowTheRowsWhateverTheirNumber)
{
    Fixture f;
    for (int i = 0; i < 60; ++i)
        f.grid.addRow({"01.01.2020", "x", "1", ""});
    QApplication::processEvents();
    const QRect sums = f.view.sumRowWidget()->geometry();
    EXPECT_TRUE(f.view.sumRowWidget()->isVisible());
    EXPECT_GE(sums.top(), f.view.table()->geometry().bottom());
    EXPECT_LE(sums.bottom(), f.view.rect().bottom());
    EXPECT_GT(sums.height(), 0);
}

TEST(CalcGridView, SumCellsStayUnderTheirColumns)
{
    Fixture f;
    f.grid.addRow({"01.01.2020", "a", "100", "21"});
    QApplication::processEvents();
    auto expectAligned = [&f](const char* when) {
        for (int col : {3, 4}) {
            const QRect cell = f.view.sumCellRect(col);
            EXPECT_EQ(cell.left(), f.tableColumnX(col)) << when << " column " << col;
            EXPECT_EQ(cell.width(), f.view.table()->columnWidth(col)) << when << " column " << col;
        }
    };
    expectAligned("at first");
    f.view.table()->horizontalHeader()->resizeSection(2, 220);
    expectAligned("after a resize");
    f.view.table()->horizontalHeader()->moveSection(4, 1);
    expectAligned("after a move");
    f.view.setColumnHidden(1, true);
    expectAligned("after hiding a column");
    f.view.table()->horizontalHeader()->resizeSection(2, 600);
    QApplication::processEvents();
    f.view.table()->horizontalScrollBar()->setValue(f.view.table()->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(f.view.table()->horizontalScrollBar()->maximum(), 0);
    expectAligned("after scrolling");
    f.view.setColumnHidden(4, true);
    EXPECT_TRUE(f.view.sumCellRect(4).isNull());
}

TEST(CalcGridView, DeleteKeyAsksToDeleteTheCurrentRow)
{
    Fixture f;
    f.key(Qt::Key_Delete); // no data rows: nothing to delete
    EXPECT_TRUE(f.deleted.isEmpty());

    f.grid.addRow({"01.01.2020", "a", "1", ""});
    f.grid.addRow({"02.01.2020", "b", "2", ""});
    f.grid.addRow({"03.01.2020", "c", "3", ""});
    f.view.setCurrentRow(2);
    EXPECT_EQ(f.view.currentRow(), 2);
    f.key(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_TRUE(f.deleted.isEmpty());
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.deleted, QList<int>({2}));
    EXPECT_EQ(f.grid.dataRowCount(), 3); // the page deletes, not the view

    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Delete, Qt::NoModifier);
    override.ignore();
    QApplication::sendEvent(f.view.table(), &override);
    EXPECT_TRUE(override.isAccepted()); // a menu's Delete shortcut does not take it

    f.view.setCurrentRow(3);
    f.key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.deleted, QList<int>({2, 3}));
}

TEST(CalcGridView, ColumnsBeyondTheHeadedOnesAndZeroWidthsAreHidden)
{
    Fixture f(layout(CalcGrid::RowHeights::Fixed, 2));
    ASSERT_EQ(f.grid.columnCount(), 7);
    for (int c = 0; c < 5; ++c)
        EXPECT_FALSE(f.view.isColumnHidden(c)) << c;
    EXPECT_TRUE(f.view.isColumnHidden(5));
    EXPECT_TRUE(f.view.isColumnHidden(6));

    f.view.setColumnWidth(4, 0);
    EXPECT_TRUE(f.view.isColumnHidden(4));
    f.view.setColumnWidth(4, 70);
    EXPECT_FALSE(f.view.isColumnHidden(4));
    EXPECT_EQ(f.view.table()->columnWidth(4), 70);

    f.view.setColumnHidden(2, true);
    f.view.setColumnWidths({30, 80, 150, 90, 70}); // a width does not show a hidden column
    EXPECT_TRUE(f.view.isColumnHidden(2));
    f.view.setColumnHidden(2, false);
    EXPECT_FALSE(f.view.isColumnHidden(2));
    EXPECT_EQ(f.view.table()->columnWidth(2), 150);

    f.view.setColumnHidden(6, false); // the grid's own hidden columns stay hidden
    EXPECT_TRUE(f.view.isColumnHidden(6));
}

TEST(CalcGridView, RowsFitTheirWrappedTextWhenTheGridAsks)
{
    const QString longText = "Úkon právní služby převzetí a příprava zastoupení včetně první porady s klientem";
    {
        Fixture f(layout(CalcGrid::RowHeights::FitAlways));
        f.grid.addRow({"01.01.2020", "krátký", "1", ""});
        const int oneLine = f.view.table()->rowHeight(0);
        const QFontMetrics fm = f.view.table()->fontMetrics();
        EXPECT_GE(oneLine, fm.height() + 2);
        EXPECT_LE(oneLine, fm.lineSpacing() + 3);
        f.grid.addRow({"01.01.2020", longText, "1", ""});
        EXPECT_GT(f.view.table()->rowHeight(1), 2 * oneLine - 4);
        EXPECT_EQ(f.view.table()->rowHeight(1), f.view.fittedRowHeight(2));
        f.view.table()->horizontalHeader()->resizeSection(2, 1000); // room for one line
        EXPECT_EQ(f.view.table()->rowHeight(1), oneLine);
    }
    {
        Fixture f(layout(CalcGrid::RowHeights::Fixed));
        const int standard = f.view.table()->verticalHeader()->defaultSectionSize();
        f.grid.addRow({"01.01.2020", longText, "1", ""});
        EXPECT_EQ(f.view.table()->rowHeight(0), standard);
        f.view.fitRowHeights();
        EXPECT_GT(f.view.table()->rowHeight(0), standard);
    }
    {
        Fixture f(layout(CalcGrid::RowHeights::FitAtReset));
        const int standard = f.view.table()->verticalHeader()->defaultSectionSize();
        f.grid.addRow({"01.01.2020", longText, "1", ""});
        EXPECT_EQ(f.view.table()->rowHeight(0), standard);
    }
}

} // namespace

namespace {

// The left-most and right-most columns of pixels darker than the background
// inside `rect` of the view's picture.
std::pair<int, int> inkSpan(const QImage& image, const QRect& rect)
{
    int left = -1;
    int right = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top() + 2; y < rect.bottom() - 1; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return {left, right};
}

TEST(CalcGridView, AmountColumnsSitRightWhetherSummedOrNot)
{
    CalcGrid::Layout l = layout();
    l.summed = {3}; // column 4 holds amounts but shows no sum yet
    l.amounts = {3, 4};
    Fixture f(l);
    f.grid.addRow({"01.01.2020", "popis", "100,00", "21,00"});
    const QImage picture = f.view.grab().toImage();
    auto cellRect = [&f](int col) {
        QTableView* t = f.view.table();
        const QRect r = t->visualRect(t->model()->index(0, col));
        return QRect(t->viewport()->mapTo(&f.view, r.topLeft()), r.size()).adjusted(1, 0, -2, 0);
    };
    for (int col : {3, 4}) {
        const QRect cell = cellRect(col);
        const auto [left, right] = inkSpan(picture, cell);
        ASSERT_GE(left, 0) << col;
        EXPECT_GT(left, cell.center().x()) << col;
        EXPECT_GE(right, cell.right() - 6) << col;
    }
    const QRect text = cellRect(2);
    EXPECT_LT(inkSpan(picture, text).first, text.left() + 6);

    // A sum coming or going moves nothing.
    for (const QList<int>& summed : {QList<int>{}, QList<int>{3, 4}}) {
        f.grid.setSummedColumns(summed);
        EXPECT_EQ(f.grid.alignment(4), Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(f.grid.alignment(2), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

TEST(CalcGridView, EveryGridOfTheCalculationShowsItsAmountsRight)
{
    Calculation calc;
    const struct {
        Calculation::GridId id;
        QList<int> right;
    } cases[] = {
        {Calculation::Claims, {1, 6, 7, 10}},
        {Calculation::Payments, {1}},
        {Calculation::CourtProceedings, {3}},
        {Calculation::CourtActs, {3}},
        {Calculation::TariffFees, {3, 4, 5, 6, 7, 8}}, // "DPH" (7) before any deletion sums it
        {Calculation::FlatFees, {3, 4, 5}},
        {Calculation::LostTime, {3, 4, 5}},
        {Calculation::Travel, {4, 5, 6, 7, 8}},
        {Calculation::ProvenFares, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        CalcGrid& grid = calc.grid(c.id);
        grid.addRow({"x"});
        for (int col = 1; col < grid.visibleColumnCount(); ++col) {
            const Qt::Alignment expected = (c.right.contains(col) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            EXPECT_EQ(grid.alignment(col), expected) << grid.name().toStdString() << " " << col;
            EXPECT_EQ(grid.index(0, col).data(Qt::TextAlignmentRole).toInt(), int(expected));
        }
        // A summed column is always an amount column.
        for (int col : grid.summedColumns())
            EXPECT_TRUE(grid.isAmount(col)) << grid.name().toStdString() << " " << col;
    }
}

} // namespace
