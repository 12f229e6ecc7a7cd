#include "fees/flatform.h"

#include "fees/feetrees.h"
#include "formtest_support.h"
#include "testsupport.h"

using testsupport::amt;

namespace {

using namespace fees;

TEST(FlatForm, ResetAndTheStatesOfTheChoice)
{
    FlatForm f;
    resetFlatForm(f);
    EXPECT_EQ(f.item, -1);
    EXPECT_EQ(f.correction, "100");
    EXPECT_EQ(f.other, "0");
    EXPECT_FALSE(f.expensesShown);

    chooseFlatItem(f, 0); // a category
    EXPECT_FALSE(f.addEnabled);
    EXPECT_FALSE(f.dateEnabled);
    EXPECT_FALSE(f.noteEnabled);
    EXPECT_FALSE(f.correctionEnabled);
    chooseFlatItem(f, 35);
    EXPECT_TRUE(f.addEnabled);
    EXPECT_TRUE(f.expensesShown);
    EXPECT_FALSE(f.valueEnabled);
    for (int p = 0; p < flatTree().size(); ++p) {
        SCOPED_TRACE(p);
        chooseFlatItem(f, p);
        EXPECT_EQ(f.valueEnabled, p == 9 || p == 10 || p == 27 || p == 31);
        EXPECT_EQ(f.expensesShown, p == 35);
        EXPECT_EQ(f.addEnabled, !flatTree().isCategory(p));
    }
}

TEST(FlatForm, RefusalsInTheirOrder)
{
    struct Case {
        const char* name;
        int item;
        const char* date;
        const char* value;
        const char* correction;
        const char* message;
    };
    const Case cases[] = {
        {"correction 261", -1, "", "", "261", "Nesprávná hodnota korekce."},
        {"correction 260,01", -1, "", "", "260,01", "Nesprávná hodnota korekce."},
        {"no date", -1, "", "", "260", "Nebylo zadáno datum."},
        {"no item", -1, "x", "", "", "Vyberte paušál."},
        {"no amount", 10, "x", "", "", "Zadejte částku."},
        {"bad date", 2, "x", "", "", "Chybně zadané datum."},
        {"bad date with amount", 9, "29.2.2009", "1000", "", "Chybně zadané datum."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        RecordingMessages messages;
        FlatForm f;
        resetFlatForm(f);
        if (c.item >= 0)
            chooseFlatItem(f, c.item);
        f.date = c.date;
        f.value = c.value;
        f.correction = c.correction;
        const AddResult r = addFlatRow(f, calc, messages);
        EXPECT_FALSE(r.added);
        EXPECT_TRUE(calc.isModified());
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(calc.grid(Calculation::FlatFees).dataRowCount(), 0);
        EXPECT_EQ(r.focusDate, f.date.isEmpty() && QByteArray(c.date) != "");
    }
}

TEST(FlatForm, AmountThatIsNotANumberStopsWithTheConversionError)
{
    Calculation calc;
    RecordingMessages messages;
    FlatForm f;
    chooseFlatItem(f, 27);
    f.date = "1.1.2010";
    f.value = "1 000 Kč";
    EXPECT_FALSE(addFlatRow(f, calc, messages).added);
    EXPECT_EQ(messages.texts(), QStringList{"„1 000 Kč“ není číslo."});
    EXPECT_EQ(calc.grid(Calculation::FlatFees).rowCounter(), 1);
}

TEST(FlatForm, Rows)
{
    struct Case {
        const char* name;
        int item;
        const char* date;
        const char* value;
        const char* correction;
        const char* acts;
        const char* other;
        QStringList cells; // 2 … 5
    };
    const QString hv = QStringLiteral("Hotové výdaje");
    const Case cases[] = {
        {"scale",
         10,
         "1.1.2010",
         "100000",
         "100",
         "",
         "0",
         {flatTree().description(10), amt("24 300,00"), amt("4 860,00"), amt("29 160,00")}},
        {"scale rounded up to tens",
         9,
         "1.1.2010",
         "10030",
         "",
         "",
         "0",
         {flatTree().description(9), amt("9 010,00"), amt("1 802,00"), amt("10 812,00")}},
        {"enforcement halved",
         31,
         "1.1.2010",
         "100000",
         "100",
         "",
         "0",
         {flatTree().description(31), amt("12 150,00"), amt("2 430,00"), amt("14 580,00")}},
        {"appeal before 2006",
         27,
         "31.8.2006",
         "20000",
         "100",
         "",
         "0",
         {flatTree().description(27), amt("7 500,00"), amt("1 425,00"), amt("8 925,00")}},
        {"fixed from 2006",
         2,
         "1.9.2006",
         "",
         "100",
         "",
         "0",
         {flatTree().description(2), amt("25 000,00"), amt("4 750,00"), amt("29 750,00")}},
        {"fixed before 2006 is 0",
         4,
         "31.8.2006",
         "",
         "100",
         "",
         "0",
         {flatTree().description(4), "0,00", "0,00", "0,00"}},
        {"correction 260",
         21,
         "1.1.2010",
         "",
         "260",
         "",
         "0",
         {flatTree().description(21), amt("5 200,00"), amt("1 040,00"), amt("6 240,00")}},
        {"cash expenses from 2006",
         35,
         "1.9.2006",
         "",
         "100",
         "3",
         "120",
         {hv, amt("1 020,00"), "193,80", amt("1 213,80")}},
        {"cash expenses before 2006", 35, "31.8.2006", "", "100", "3", "120", {hv, "345,00", "65,55", "410,55"}},
        {"no acts count one", 35, "1.1.2010", "", "100", "", "", {hv, "300,00", "60,00", "360,00"}},
        {"corrected cash expenses", 35, "1.1.2010", "", "50", "2", "100", {hv, "350,00", "70,00", "420,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        RecordingMessages messages;
        FlatForm f;
        resetFlatForm(f);
        chooseFlatItem(f, c.item);
        f.date = c.date;
        f.value = c.value;
        f.correction = c.correction;
        f.acts = c.acts;
        f.other = c.other;
        f.note = "n";
        const AddResult r = addFlatRow(f, calc, messages);
        EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
        ASSERT_TRUE(r.added);
        const QStringList cells = cellsOf(calc.grid(Calculation::FlatFees), 1);
        EXPECT_EQ(cells.at(0), QString::fromUtf8(c.date));
        EXPECT_EQ(cells.mid(1, 4), c.cells);
        EXPECT_EQ(cells.at(5), "n");
    }
}

TEST(FlatForm, DeletionKeepsTheTotals)
{
    Calculation calc;
    RecordingMessages messages;
    FlatForm f;
    chooseFlatItem(f, 21);
    f.date = "1.1.2010";
    ASSERT_TRUE(addFlatRow(f, calc, messages).added);
    ASSERT_EQ(addFlatRow(f, calc, messages).row, 2);
    CalcGrid& grid = calc.grid(Calculation::FlatFees);
    calc.setModified(false);
    EXPECT_TRUE(deleteFlatRow(calc, 2));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(grid.rowCounter(), 2);
    EXPECT_EQ(grid.summedColumns(), (QList<int>{3, 5}));
    EXPECT_EQ(grid.sumText(5), "2400,00");
    EXPECT_FALSE(deleteFlatRow(calc, 2));
}

} // namespace
