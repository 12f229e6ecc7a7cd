#include "fees/losttimeform.h"

#include "fees/feetrees.h"
#include "formtest_support.h"
#include "testsupport.h"

using testsupport::amt;

namespace {

using namespace fees;

TEST(LostTimeForm, ResetHidesBothAndTheChoiceShowsOne)
{
    LostTimeForm f;
    f.valueShown = f.countShown = true;
    f.value = "kept";
    f.count = "5";
    resetLostTimeForm(f);
    EXPECT_FALSE(f.valueShown);
    EXPECT_FALSE(f.countShown);
    EXPECT_TRUE(f.count.isEmpty());
    EXPECT_EQ(f.value, "kept");
    EXPECT_EQ(f.item, -1);

    chooseLostTimeItem(f, 0);
    EXPECT_TRUE(f.countShown);
    EXPECT_FALSE(f.valueShown);
    EXPECT_EQ(f.countLabel, QStringLiteral("Počet započatých půlhodin"));
    chooseLostTimeItem(f, 2);
    EXPECT_FALSE(f.countShown);
    EXPECT_TRUE(f.valueShown);
}

TEST(LostTimeForm, RefusalsInTheirOrder)
{
    struct Case {
        const char* name;
        int item;
        const char* date;
        const char* value;
        const char* count;
        const char* message;
    };
    const Case cases[] = {
        {"nothing chosen", -1, "", "", "", "Nebyl vybrán typ náhrady."},
        {"no date", 0, "", "", "", "Zadejte datum."},
        {"no fee", 1, "x", "", "5", "Zadejte částku."},
        {"no count", 0, "x", "100", "", "Zadejte počet."},
        {"bad date", 2, "1.1.", "100", "", "Chybně zadané datum."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        RecordingMessages messages;
        LostTimeForm f;
        resetLostTimeForm(f);
        if (c.item >= 0)
            chooseLostTimeItem(f, c.item);
        f.date = c.date;
        f.value = c.value;
        f.count = c.count;
        const AddResult r = addLostTimeRow(f, calc, messages);
        EXPECT_FALSE(r.added);
        EXPECT_TRUE(calc.isModified());
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(calc.grid(Calculation::LostTime).dataRowCount(), 0);
    }
}

TEST(LostTimeForm, Rows)
{
    struct Case {
        const char* name;
        int item;
        const char* date;
        const char* value;
        const char* count;
        QStringList cells; // 3 … 5
    };
    const Case cases[] = {
        {"half-hours from 2006", 0, "1.9.2006", "", "5", {"500,00", "95,00", "595,00"}},
        {"half-hours before 2006", 0, "31.8.2006", "", "5", {"250,00", "47,50", "297,50"}},
        {"half of the fee", 1, "1.1.2010", "2000", "", {amt("1 000,00"), "200,00", amt("1 200,00")}},
        {"a quarter", 2, "31.12.2009", "2000", "", {"500,00", "95,00", "595,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        RecordingMessages messages;
        LostTimeForm f;
        resetLostTimeForm(f);
        chooseLostTimeItem(f, c.item);
        f.date = c.date;
        f.value = c.value;
        f.count = c.count;
        f.note = "n";
        const AddResult r = addLostTimeRow(f, calc, messages);
        EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
        ASSERT_TRUE(r.added);
        const QStringList cells = cellsOf(calc.grid(Calculation::LostTime), 1);
        EXPECT_EQ(cells.at(0), QString::fromUtf8(c.date));
        EXPECT_EQ(cells.at(1), lostTimeTree().node(c.item).text);
        EXPECT_EQ(cells.mid(2, 3), c.cells);
        EXPECT_EQ(cells.at(5), "n");
    }
}

TEST(LostTimeForm, VatTotalAfterTheFirstDeletion)
{
    Calculation calc;
    RecordingMessages messages;
    LostTimeForm f;
    chooseLostTimeItem(f, 0);
    f.date = "1.1.2010";
    f.count = "1";
    addLostTimeRow(f, calc, messages);
    addLostTimeRow(f, calc, messages);
    CalcGrid& grid = calc.grid(Calculation::LostTime);
    EXPECT_TRUE(grid.sumText(4).isEmpty());
    EXPECT_EQ(grid.sumText(5), "240,00");
    EXPECT_TRUE(deleteLostTimeRow(calc, 1));
    EXPECT_EQ(grid.sumText(4), "20,00");
    EXPECT_EQ(grid.rowCounter(), 2);
}

} // namespace
