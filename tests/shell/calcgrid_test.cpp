#include "shell/calcgrid.h"
#include "shell/calculation.h"
#include "testsupport.h"

#include <QSignalSpy>

namespace {

CalcGrid makeGrid()
{
    return CalcGrid({"grd", {"datum", "částka", "poznámka"}, {2}, 0, CalcGrid::RowHeights::Fixed});
}

QStringList column(const CalcGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r <= g.dataRowCount(); ++r)
        out << g.cell(r, col);
    return out;
}

TEST(CalcGrid, AddingNumbersRowsSumsTheShownValuesAndRaisesTheCounter)
{
    CalcGrid g = makeGrid();
    EXPECT_EQ(g.dataRowCount(), 0);
    EXPECT_EQ(g.rowCounter(), 1);
    EXPECT_EQ(g.addRow({"01.01.2020", "1\u00a0234,50", "a"}), 1);
    EXPECT_EQ(g.addRow({"02.01.2020", "-34,5", "b"}), 2);
    EXPECT_EQ(column(g, 0), QStringList({"1", "2"}));
    EXPECT_EQ(g.rowCounter(), 3);
    EXPECT_EQ(g.sumText(2), "1200,00"); // grouping ignored, two decimals, no grouping
    EXPECT_EQ(g.sumText(1), "");        // not a summed column
}

TEST(CalcGrid, TheOnlyDataRowIsReusedWhenItsFirstCellIsEmpty)
{
    CalcGrid g = makeGrid();
    g.addRow({"", "5", "x"});
    g.setRowCounter(1);
    EXPECT_EQ(g.addRow({"03.03.2020", "7", "y"}), 1);
    EXPECT_EQ(g.dataRowCount(), 1);
    EXPECT_EQ(g.cell(1, 1), "03.03.2020");
}

TEST(CalcGrid, DeletingRenumbersResumsAndLowersTheCounterNotBelowOne)
{
    CalcGrid g = makeGrid();
    for (int i = 1; i <= 3; ++i)
        g.addRow({QString("0%1.01.2020").arg(i), QString::number(i), ""});
    ASSERT_TRUE(g.deleteRow(2));
    EXPECT_EQ(column(g, 0), QStringList({"1", "2"}));
    EXPECT_EQ(column(g, 1), QStringList({"01.01.2020", "03.01.2020"}));
    EXPECT_EQ(g.sumText(2), "4,00");
    EXPECT_EQ(g.rowCounter(), 3);
    g.deleteRow(1);
    g.deleteRow(1);
    EXPECT_EQ(g.dataRowCount(), 0);
    EXPECT_EQ(g.rowCounter(), 1);
    EXPECT_FALSE(g.deleteRow(1)); // nothing left to delete
    EXPECT_EQ(g.rowCounter(), 1);
}

TEST(CalcGrid, SortingKeepsEachRowsTagAndRenumbers)
{
    CalcGrid g = makeGrid();
    g.addRow({"b", "2", ""});
    g.setRowTag(1, 20);
    g.addRow({"a", "1", ""});
    g.setRowTag(2, 10);
    g.sortRows([](const QStringList& x, const QStringList& y) { return x[1] < y[1]; });
    EXPECT_EQ(column(g, 1), QStringList({"a", "b"}));
    EXPECT_EQ(g.rowTag(1).toInt(), 10);
    EXPECT_EQ(g.rowTag(2).toInt(), 20);
    EXPECT_EQ(column(g, 0), QStringList({"1", "2"}));
}

TEST(CalcGrid, ClearRestoresTheLayoutsSummedColumns)
{
    CalcGrid g = makeGrid();
    g.addRow({"a", "1", ""});
    g.setSummedColumns({1, 2});
    QSignalSpy sums(&g, &CalcGrid::sumsChanged);
    g.clear();
    EXPECT_EQ(g.dataRowCount(), 0);
    EXPECT_EQ(g.rowCounter(), 1);
    EXPECT_EQ(g.summedColumns(), QList<int>({2}));
    EXPECT_GE(sums.count(), 1);
}

TEST(Calculation, TheNineGridsCarryTheirHeadersAndSummedColumns)
{
    Calculation calc;
    struct Case {
        Calculation::GridId id;
        int columns;
        const char* lastHeader;
        QList<int> summed;
    } cases[] = {
        {Calculation::Claims, 10, "poznámka", {6, 7}},
        {Calculation::Payments, 4, "pohledávka č.", {1}},
        {Calculation::CourtProceedings, 5, "poznámka", {3}},
        {Calculation::CourtActs, 5, "poznámka", {3}},
        {Calculation::TariffFees, 10, "poznámka", {6, 8}},
        {Calculation::FlatFees, 7, "poznámka", {3, 5}},
        {Calculation::LostTime, 7, "poznámka", {3, 5}},
        {Calculation::Travel, 10, "poznámka", {6, 8}},
        {Calculation::ProvenFares, 6, "poznámka", {2, 4}},
    };
    for (const auto& c : cases) {
        const CalcGrid& g = calc.grid(c.id);
        EXPECT_EQ(g.columnTotal(), c.columns) << g.name().toStdString();
        EXPECT_EQ(g.summedColumns(), c.summed) << g.name().toStdString();
    }
    // The claims grid keeps its type marker in a tenth, unheaded column.
    EXPECT_EQ(calc.claims().header(8), QString::fromUtf8("poznámka"));
    EXPECT_EQ(calc.claims().header(9), "");
    EXPECT_EQ(calc.claims().visibleColumnCount(), 9);
}

} // namespace
