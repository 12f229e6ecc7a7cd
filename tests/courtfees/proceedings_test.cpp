// "Přidat" of "Poplatky za řízení": every rule of the fee table with its
// boundaries, the cut of the amount to hundreds and the base the row shows,
// the checks and their messages, the rows and the deletions.
#include "courtfees/courtfeeslogic.h"
#include "courtfees/feerules.h"
#include "courtfees/schedules.h"

#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace courtfees;

namespace {

using testsupport::amt;

// The form as the user fills it: choose, then type into the fields shown.
ProceedingsForm filled(int position, const QString& amountText, const QString& countText,
                       const QString& date = QStringLiteral("15.3.2010"))
{
    ProceedingsForm form = startProceedingsForm();
    chooseProceedings(form, position);
    form.date = date;
    if (form.amountShown)
        form.amount = amountText;
    if (form.countShown)
        form.count = countText;
    form.note = QStringLiteral("pozn.");
    return form;
}

struct FeeCase {
    int position;
    const char* amount; // typed into `edRizeniCastka` when shown
    const char* count;  // typed into `edRizeniPocet` when shown
    const char* fee;    // cell 3
    const char* base;   // the base the note shows first; nullptr: the item takes no amount
};

class ProceedingsFee : public ::testing::TestWithParam<FeeCase> { };

} // namespace

TEST_P(ProceedingsFee, FollowsTheFeeTable)
{
    const FeeCase& c = GetParam();
    Calculation calc;
    RecordingMessages messages;
    const AddOutcome out = addProceedingsRow(filled(c.position, QString::fromUtf8(c.amount),
                                                    QString::fromUtf8(c.count)),
                                             calc, messages);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    ASSERT_TRUE(out.added);
    const CalcGrid& grid = calc.grid(Calculation::CourtProceedings);
    EXPECT_EQ(grid.cell(out.row, 3), amt(c.fee));
    // Before 2026 the base is the amount cut to hundreds, and no provision is named.
    const QString note = grid.cell(out.row, 4);
    if (c.base)
        EXPECT_EQ(note, QStringLiteral("základ %1 Kč; pozn.")
                            .arg(cz::formatCourtAmount(QString::fromUtf8(c.base).toDouble())));
    else
        EXPECT_EQ(note, QStringLiteral("pozn."));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ProceedingsFee,
    ::testing::Values(
        // 2: 1 % of A, at least 300, at most 10 000
        FeeCase{2, "25000", "", "300,00", "25000"}, FeeCase{2, "30000", "", "300,00", "30000"},
        FeeCase{2, "30100", "", "310,00", "30100"}, FeeCase{2, "1234567", "", "10 000,00", "1234500"},
        FeeCase{2, "1000000", "", "10 000,00", "1000000"}, FeeCase{2, "999 999,99", "", "10 000,00", "999900"},
        FeeCase{2, "990100", "", "9 910,00", "990100"}, FeeCase{2, "0", "7", "300,00", "0"},
        // 13: 1 % of A, at least 200; only the 1 000 000 limit above
        FeeCase{13, "15000", "", "200,00", "15000"}, FeeCase{13, "20100", "", "210,00", "20100"},
        FeeCase{13, "100000099", "", "1 000 000,00", "100000000"},
        FeeCase{13, "100000100", "", "1 000 000,00", "100000100"},
        FeeCase{13, "99999900", "", "1 000 000,00", "99999900"}, FeeCase{13, "99990000", "", "999 900,00", "99990000"},
        // 19: 2 % of A, at most 50 000, halved, at least 300
        FeeCase{19, "5000000", "", "25 000,00", "5000000"}, FeeCase{19, "2499900", "", "25 000,00", "2499900"},
        FeeCase{19, "10000", "", "300,00", "10000"}, FeeCase{19, "30000", "", "300,00", "30000"},
        FeeCase{19, "30100", "", "305,00", "30100"}, FeeCase{19, "60100", "", "605,00", "60100"},
        // 26: 2 % of A, at least 300, at most 50 000
        FeeCase{26, "3000000", "", "50 000,00", "3000000"}, FeeCase{26, "2500000", "", "50 000,00", "2500000"},
        FeeCase{26, "2499400", "", "49 990,00", "2499400"}, FeeCase{26, "10000", "", "300,00", "10000"},
        FeeCase{26, "15100", "", "310,00", "15100"},
        // 32 and 58: 4 % of A, at least 600; then the 1 000 000 limit
        FeeCase{32, "12345", "", "600,00", "12300"}, FeeCase{32, "15100", "", "610,00", "15100"},
        FeeCase{32, "30000000", "", "1 000 000,00", "30000000"},
        FeeCase{58, "24999900", "", "1 000 000,00", "24999900"}, FeeCase{58, "24999700", "", "999 990,00", "24999700"},
        FeeCase{58, "-5000", "", "600,00", "-5000"},
        // 39: 2 % of A, at least 300, at most 20 000
        FeeCase{39, "2000000", "", "20 000,00", "2000000"}, FeeCase{39, "999400", "", "19 990,00", "999400"},
        FeeCase{39, "14999", "", "300,00", "14900"}, FeeCase{39, "500100", "", "10 010,00", "500100"},
        // 54: 300 up to A = 30 000, else 1 % of A at most 20 000
        FeeCase{54, "30000", "", "300,00", "30000"}, FeeCase{54, "30099", "", "300,00", "30000"},
        FeeCase{54, "30100", "", "310,00", "30100"}, FeeCase{54, "10", "", "300,00", "0"},
        FeeCase{54, "2000000", "", "20 000,00", "2000000"}, FeeCase{54, "2000100", "", "20 000,00", "2000100"},
        FeeCase{54, "9 999 999 999 999", "", "20 000,00", "9999999999900"},
        // counts: no cut, fractions allowed, empty gives 0
        FeeCase{14, "999", "3", "1 500,00", nullptr}, FeeCase{14, "", "", "0,00", nullptr},
        FeeCase{15, "", "2,5", "250,00", nullptr}, FeeCase{59, "", "", "0,00", nullptr},
        FeeCase{59, "", "2", "6 000,00", nullptr}, FeeCase{60, "", "1", "10 000,00", nullptr},
        FeeCase{60, "", "101", "1 000 000,00", nullptr},
        // real estates and enterprises
        FeeCase{11, "2", "1", "17 000,00", nullptr}, FeeCase{11, "1,5", "", "5 500,00", nullptr},
        FeeCase{11, "400", "0", "1 000 000,00", nullptr}, FeeCase{34, "2", "1", "16 000,00", nullptr},
        FeeCase{34, "0", "0", "0,00", nullptr},
        // fixed fees, and the items without a fee
        FeeCase{3, "", "", "1 000,00", nullptr}, FeeCase{9, "", "", "50 000,00", nullptr},
        FeeCase{16, "", "", "350,00", nullptr}, FeeCase{44, "", "", "2 500,00", nullptr},
        FeeCase{69, "", "", "3 000,00", nullptr}, FeeCase{21, "", "", "0,00", nullptr},
        FeeCase{24, "", "", "0,00", nullptr}, FeeCase{30, "", "", "0,00", nullptr},
        FeeCase{53, "", "", "0,00", nullptr}, FeeCase{56, "", "", "0,00", nullptr},
        FeeCase{63, "", "", "0,00", nullptr}, FeeCase{65, "", "", "0,00", nullptr}),
    [](const ::testing::TestParamInfo<FeeCase>& info) {
        // the item, and what is typed: "Item2_Amount999_999_99"
        const FeeCase& c = info.param;
        std::string name = "Item" + std::to_string(c.position);
        if (*c.amount)
            name += "_Amount" + testsupport::caseName(c.amount);
        if (*c.count)
            name += "_Count" + testsupport::caseName(c.count);
        return name;
    });

TEST(CourtFeeRules, CutToHundredsDropsTheFractionTowardsZero)
{
    EXPECT_EQ(cutToHundreds(1234567), 1234500);
    EXPECT_EQ(cutToHundreds(30099.99), 30000);
    EXPECT_EQ(cutToHundreds(30100), 30100);
    EXPECT_EQ(cutToHundreds(99.9), 0);
    EXPECT_EQ(cutToHundreds(-250), -200);
    // The double just below 30 100 must not round up to it.
    EXPECT_EQ(cutToHundreds(std::nextafter(30100.0, 0.0)), 30000);
}

TEST(CourtFeeRules, PercentIsRoundedUpToTensExactly)
{
    EXPECT_EQ(percentOfAmount(12300, 4), 500); // 492
    EXPECT_EQ(percentOfAmount(30100, 1), 310); // 301
    EXPECT_EQ(percentOfAmount(30000, 1), 300); // already whole tens
    EXPECT_EQ(percentOfAmount(0, 2), 0);
}

TEST(CourtFeeProceedings, ChecksInOrderWithTheirMessages)
{
    Calculation calc;
    RecordingMessages messages;
    ProceedingsForm form = startProceedingsForm();

    addProceedingsRow(form, calc, messages); // nothing chosen, no date
    EXPECT_TRUE(calc.isModified());
    chooseProceedings(form, 2);
    addProceedingsRow(form, calc, messages); // no date, no amount
    form.date = QStringLiteral("1.2.2010");
    addProceedingsRow(form, calc, messages); // no amount
    chooseProceedings(form, 11);
    addProceedingsRow(form, calc, messages); // "Počet nemovitostí:" empty

    EXPECT_EQ(messages.texts(),
              (QStringList{QString::fromUtf8("Zadejte typ řízení."), QString::fromUtf8("Zadejte datum."),
                           QString::fromUtf8("Zadejte částku."), QString::fromUtf8("Zadejte částku.")}));
    for (const auto& e : messages.entries()) {
        EXPECT_EQ(e.caption, QString::fromUtf8("Upozornění"));
        EXPECT_EQ(e.kind, 48);
    }
    EXPECT_EQ(calc.grid(Calculation::CourtProceedings).dataRowCount(), 0);
    EXPECT_EQ(calc.grid(Calculation::CourtProceedings).rowCounter(), 1);

    // An empty hidden amount is no reason to refuse; the date text is kept as typed.
    chooseProceedings(form, 14);
    form.amount.clear();
    messages.clear();
    const AddOutcome out = addProceedingsRow(form, calc, messages);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_TRUE(out.added);
    EXPECT_EQ(calc.grid(Calculation::CourtProceedings).cell(1, 1), QStringLiteral("1.2.2010"));
}

TEST(CourtFeeProceedings, ADisabledButtonDoesNothing)
{
    Calculation calc;
    RecordingMessages messages;
    ProceedingsForm form = startProceedingsForm();
    chooseProceedings(form, 51); // "opravné prostředky"
    form.date = QStringLiteral("1.1.2010");
    const AddOutcome out = addProceedingsRow(form, calc, messages);
    EXPECT_FALSE(out.added);
    EXPECT_FALSE(calc.isModified());
    EXPECT_TRUE(messages.isEmpty());
}

TEST(CourtFeeProceedings, RowsCarryTheirCellsCountersAndSums)
{
    Calculation calc;
    RecordingMessages messages;
    CalcGrid& grid = calc.grid(Calculation::CourtProceedings);
    addProceedingsRow(filled(69, {}, {}, QStringLiteral("1.2.2010")), calc, messages);
    addProceedingsRow(filled(2, QStringLiteral("25000"), {}), calc, messages);
    ASSERT_EQ(grid.dataRowCount(), 2);
    EXPECT_EQ(grid.rowCells(1), (QStringList{QStringLiteral("1"), QStringLiteral("1.2.2010"),
                                             QString::fromUtf8("opravné prostředky - za kasační stížnost"),
                                             amt("3 000,00"), QStringLiteral("pozn.")}));
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid.cell(2, 2), proceedingsSchedule().description(2));
    EXPECT_EQ(grid.rowCounter(), 3);
    EXPECT_EQ(grid.sumText(3), QStringLiteral("3300,00"));
}

TEST(CourtFeeGrids, DeletionsRenumberResumAndLowerTheCounter)
{
    Calculation calc;
    RecordingMessages messages;
    CalcGrid& grid = calc.grid(Calculation::CourtProceedings);
    for (int pos : {3, 9, 16})
        addProceedingsRow(filled(pos, {}, {}), calc, messages);
    calc.setModified(false);

    EXPECT_TRUE(deleteProceedingsRow(calc, 1));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(grid.dataRowCount(), 2);
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.cell(1, 3), amt("50 000,00"));
    EXPECT_EQ(grid.rowCounter(), 3);
    EXPECT_EQ(grid.sumText(3), QStringLiteral("50350,00"));

    EXPECT_FALSE(deleteProceedingsRow(calc, 3));
    EXPECT_TRUE(deleteProceedingsRow(calc, 2));
    EXPECT_TRUE(deleteProceedingsRow(calc, 1));
    EXPECT_EQ(grid.rowCounter(), 1);
    calc.setModified(false);
    EXPECT_FALSE(deleteProceedingsRow(calc, 1));
    EXPECT_FALSE(calc.isModified());

    // The next addition writes row 1 again; the acts grid is untouched.
    addProceedingsRow(filled(3, {}, {}), calc, messages);
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.rowCounter(), 2);
    EXPECT_EQ(calc.grid(Calculation::CourtActs).dataRowCount(), 0);
}
