#include "shell/calcgrid.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <cmath>

namespace {

CalcGrid makeGrid()
{
    return CalcGrid({"grd", {"datum", "částka", "poznámka"}, {2}, 0, CalcGrid::RowHeights::Fixed, {2}});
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

TEST(CalcGrid, AColumnSummedLaterSumsTheRowsWrittenBefore)
{
    // Only amount columns are read as numbers; a page may still decide to
    // sum another column once rows are there.
    CalcGrid g({"grd", {"datum", "počet", "částka"}, {3}, 0, CalcGrid::RowHeights::Fixed, {3}});
    g.addRow({"01.01.2020", "2", "10"});
    g.addRow({"02.01.2020", "3,5", "20"});
    g.setSummedColumns({2, 3});
    EXPECT_EQ(g.sumText(2), "5,50");
    g.setCell(1, 2, "4");
    g.deleteRow(2);
    EXPECT_EQ(g.sumText(2), "4,00");
    EXPECT_EQ(g.sumText(3), "10,00");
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

TEST(CalcGrid, SumsStayExactThroughAddingChangingAndDeleting)
{
    CalcGrid g = makeGrid();
    for (int i = 0; i < 10; ++i)
        g.addRow({"01.01.2020", "0,1", ""});
    // Added one by one in doubles this would be 0,9999999999999999.
    EXPECT_EQ(g.sum(2), 1.0);
    g.addRow({"01.01.2020", "9 999 999 999 999,99", ""});
    g.addRow({"01.01.2020", "0,5", ""});
    g.addRow({"01.01.2020", "-9 999 999 999 999,99", ""});
    EXPECT_EQ(g.sum(2), 1.5); // the half is not lost beside the large values
    g.setCell(12, 2, "0,25");
    EXPECT_EQ(g.sum(2), 1.25);
    g.setCell(12, 2, ""); // an empty cell counts as 0
    EXPECT_EQ(g.sum(2), 1.0);
    for (int r = 13; r >= 11; --r)
        g.deleteRow(r);
    for (int r = 0; r < 9; ++r)
        g.deleteRow(1);
    EXPECT_EQ(g.sum(2), 0.1);
    EXPECT_EQ(g.sumText(2), "0,10");
    g.deleteRow(1);
    EXPECT_EQ(g.sum(2), 0.0);
    EXPECT_EQ(g.sumText(2), "0,00");
    g.addRow({"01.01.2020", "-7,35", ""});
    EXPECT_EQ(g.sumText(2), "-7,35");
    g.clear();
    EXPECT_EQ(g.sum(2), 0.0);
}

// A sum is whole or refused in Czech: a cell that is not a number, or a
// number or a sum beyond the largest the program keeps exact, is never left
// out of the sum as if it were 0.
TEST(CalcGrid, ASumIsWholeOrRefusedInCzech)
{
    struct Case {
        QStringList amounts; // column 2 of the rows, in turn
        const char* sumText;
        const char* refusal;
    };
    const Case cases[] = {
        {{"100,00", "", "-0,5"}, "99,50", ""},
        {{"100,00", "abc"}, "nelze sečíst", "Sloupec „částka“ nelze sečíst: v řádku 2 není číslo, ale „abc“."},
        {{"1e308", "1,00"}, "nelze sečíst", "Sloupec „částka“ nelze sečíst: v řádku 1 není číslo, ale „1e308“."},
        {{"1,00", "2,00", "NaN"}, "nelze sečíst", "Sloupec „částka“ nelze sečíst: v řádku 3 není číslo, ale „NaN“."},
        {{"10 000 000 000 000,00"},
         "příliš velké",
         "Součet sloupce „částka“ je příliš velké číslo: program počítá přesně jen s čísly do 9 999 999 999 999,99."},
        {{"9 999 999 999 999,99", "0,01"},
         "příliš velké",
         "Součet sloupce „částka“ je příliš velké číslo: program počítá přesně jen s čísly do 9 999 999 999 999,99."},
        {{"9 999 999 999 999,99", "-9 999 999 999 999,99", "-9 999 999 999 999,99"}, "-9999999999999,99", ""},
    };
    for (const Case& c : cases) {
        CalcGrid g = makeGrid();
        for (const QString& amount : c.amounts)
            g.addRow({"01.01.2020", amount, ""});
        const std::string label = c.amounts.join(" | ").toStdString();
        EXPECT_EQ(g.sumText(2), QString::fromUtf8(c.sumText)) << label;
        EXPECT_EQ(g.sumRefusal(2), QString::fromUtf8(c.refusal)) << label;
        EXPECT_EQ(std::isnan(g.sum(2)), *c.refusal != 0) << label;
    }

    // The refusal goes with the cell that caused it: changed or deleted, the
    // sum is whole again.
    CalcGrid g = makeGrid();
    g.addRow({"01.01.2020", "1,00", ""});
    g.addRow({"01.01.2020", "abc", ""});
    g.addRow({"01.01.2020", "10 000 000 000 000", ""});
    EXPECT_EQ(g.sumFault(2), CalcGrid::SumFault::NotANumber);
    g.setCell(2, 2, "2,00");
    EXPECT_EQ(g.sumFault(2), CalcGrid::SumFault::TooLarge);
    g.deleteRow(3);
    EXPECT_EQ(g.sumFault(2), CalcGrid::SumFault::None);
    EXPECT_EQ(g.sumText(2), "3,00");
    // A column summed only later (after the first deletion) reads its rows
    // as strictly.
    g.setCell(1, 3, "poznámka");
    g.setSummedColumns({2, 3});
    EXPECT_EQ(g.sumText(3), QString::fromUtf8("nelze sečíst"));
    g.clear();
    g.setSummedColumns({2, 3});
    EXPECT_EQ(g.sumFault(3), CalcGrid::SumFault::None);
}

TEST(CalcGrid, KeepingDateOrderGivesTheOrderOfAStableSortByDate)
{
    // Dates of the rows before the new one, and the new one's date; tags
    // tell the rows apart.
    struct Case {
        QStringList before;
        QString added;
    } cases[] = {
        {{}, "01.01.2020"},
        {{"01.01.2020", "03.01.2020"}, "02.01.2020"},
        {{"01.01.2020", "02.01.2020", "02.01.2020", "03.01.2020"}, "02.01.2020"}, // after the equal ones
        {{"05.01.2020", "06.01.2020"}, "1.1.2020"},                               // first, read as a date
        {{"", "x", "01.01.2020"}, ""},                                            // no date: after the dateless
        {{"", "01.01.2020"}, "31.12.2019"},
        {{"03.01.2020", "01.01.2020", "02.01.2020"}, "02.01.2020"}, // not in order: all sorted
        {{"01.01.2020", "01.01.2020"}, "31.12.2030"},               // already in place
    };
    for (const Case& c : cases) {
        CalcGrid kept = makeGrid();
        CalcGrid sorted = makeGrid();
        int tag = 0;
        for (const QString& date : c.before + QStringList{c.added}) {
            for (CalcGrid* g : {&kept, &sorted}) {
                const int row = g->addRow({date, QString::number(tag), ""});
                g->setRowTag(row, tag);
            }
            ++tag;
        }
        kept.keepDateOrder(kept.dataRowCount(), 1);
        auto dateOf = [](const QStringList& cells) { return cz::tryParseDate(cells.at(1)).value_or(QDate()); };
        sorted.sortRows([&](const QStringList& a, const QStringList& b) { return dateOf(a) < dateOf(b); });
        const std::string what = (c.before.join(' ') + " + " + c.added).toStdString();
        EXPECT_EQ(column(kept, 1), column(sorted, 1)) << what;
        EXPECT_EQ(column(kept, 2), column(sorted, 2)) << what;
        for (int r = 1; r <= kept.dataRowCount(); ++r) {
            EXPECT_EQ(kept.rowTag(r), sorted.rowTag(r)) << what;
            EXPECT_EQ(kept.cell(r, 0), QString::number(r)) << what;
            EXPECT_EQ(kept.dateAt(r, 1), cz::tryParseDate(kept.cell(r, 1)).value_or(QDate())) << what;
        }
    }
}

TEST(CalcGrid, AMovedRowIsRenumberedFromItsPlaceOn)
{
    CalcGrid g = makeGrid();
    for (int d = 1; d <= 4; ++d)
        g.addRow({QString("0%1.01.2020").arg(d), "1", ""});
    g.addRow({"02.01.2020", "5", ""});
    QSignalSpy changed(&g, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(&g, &QAbstractItemModel::rowsMoved);
    g.keepDateOrder(5, 1);
    EXPECT_EQ(moved.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2); // grid row 3, the moved one
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 4);
    EXPECT_EQ(column(g, 0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(g.cell(3, 2), "5");
    EXPECT_EQ(g.sumText(2), "9,00");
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
        {Calculation::Claims, 12, "náklady", {6, 7, 10}},    {Calculation::Payments, 4, "pohledávka č.", {1}},
        {Calculation::CourtProceedings, 5, "poznámka", {3}}, {Calculation::CourtActs, 5, "poznámka", {3}},
        {Calculation::TariffFees, 11, "poznámka", {6, 8}},   {Calculation::FlatFees, 7, "poznámka", {3, 5}},
        {Calculation::LostTime, 7, "poznámka", {3, 5}},      {Calculation::Travel, 10, "poznámka", {6, 8}},
        {Calculation::ProvenFares, 6, "poznámka", {2, 4}},
    };
    for (const auto& c : cases) {
        const CalcGrid& g = calc.grid(c.id);
        EXPECT_EQ(g.columnTotal(), c.columns) << g.name().toStdString();
        EXPECT_EQ(g.summedColumns(), c.summed) << g.name().toStdString();
    }
    // The claims grid keeps its type marker in a tenth, unheaded column that
    // views do not show, and the recovery costs after it.
    EXPECT_EQ(calc.claims().header(8), QString::fromUtf8("poznámka"));
    EXPECT_EQ(calc.claims().header(9), "");
    EXPECT_FALSE(calc.claims().isShown(9));
    EXPECT_EQ(calc.claims().header(10), QString::fromUtf8("náklady"));
    EXPECT_TRUE(calc.claims().isShown(10));
    EXPECT_TRUE(calc.claims().isShown(8));
    // The tariff grid keeps what an act of § 14b was computed from in a
    // hidden eleventh column.
    EXPECT_EQ(calc.grid(Calculation::TariffFees).visibleColumnCount(), 10);
    EXPECT_FALSE(calc.grid(Calculation::TariffFees).isShown(10));
    // Column 11 holds the rate as shown; "sazba" shows it where it is set
    // and keeps its own text for what the file stores.
    EXPECT_FALSE(calc.claims().isShown(11));
    calc.claims().addRow({"1000", "01.01.2025", "31.12.2025", "364", "", "", "", "", "", "", "12,00 % od 02.01.2025"});
    EXPECT_EQ(calc.claims().cell(1, 5), QString());
    EXPECT_EQ(calc.claims().shownText(1, 5), QString::fromUtf8("12,00 % od 02.01.2025"));
    EXPECT_EQ(calc.claims().data(calc.claims().index(0, 5), Qt::DisplayRole).toString(),
              QString::fromUtf8("12,00 % od 02.01.2025"));
}

} // namespace
