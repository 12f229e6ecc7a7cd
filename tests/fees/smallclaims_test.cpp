// § 14b: the day the proceedings began decides whether it applies; the civil
// acts of a matter together earn at most the tariff value, the enforcement
// acts are not capped; a further act takes the scale of § 7 and counts into
// the cap.
#include "fees/feecolumns.h"
#include "fees/tariffform.h"
#include "formtest_support.h"
#include "testsupport.h"

using testsupport::amt;

using namespace fees;

namespace {

TEST(SmallClaims, TheDayTheProceedingsBeganDecides)
{
    struct Case {
        const char* date;
        const char* begun; // empty: the act's day
        int stage;
        QString fee; // empty: refused
    };
    const Case cases[] = {
        {"15.07.2014", "30.06.2014", SmallClaimCivil, ""},
        {"15.07.2014", "01.07.2014", SmallClaimCivil, "200,00"},
        {"15.07.2014", "", SmallClaimCivil, "200,00"},
        {"30.06.2014", "", SmallClaimCivil, ""},
        // an act before the motion may come before § 14b did: the first rates
        {"20.06.2014", "01.07.2014", SmallClaimCivil, "200,00"},
        {"01.01.2025", "01.07.2014", SmallClaimCivil, "300,00"}, // the rates of the act's day
        {"15.07.2014", "30.06.2014", SmallClaimEnforcement, ""},
        {"15.07.2014", "01.07.2014", SmallClaimEnforcement, "100,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " begun " + c.begun);
        const AddedRow r = addTariff({SmallClaimsKind, c.date, -1, "5000", "1", c.stage, "100", c.begun});
        ASSERT_EQ(r.added, !c.fee.isEmpty()) << r.messages.join(' ').toStdString();
        if (r.added) {
            EXPECT_EQ(r.cells.value(3), c.fee);
        } else {
            EXPECT_TRUE(r.messages.value(0).contains(QString::fromUtf8("zahájených od 1. 7. 2014")));
        }
    }
    const AddedRow wrong = addTariff(
        {SmallClaimsKind, "15.07.2014", -1, "5000", "1", SmallClaimCivil, "100", "1.13.2014"});
    EXPECT_EQ(wrong.messages, QStringList{QString::fromUtf8("Chybně zadané datum zahájení řízení.")});
}

QStringList fees(const Calculation& calc)
{
    QStringList out;
    const CalcGrid& grid = calc.grid(Calculation::TariffFees);
    for (int r = 1; r <= grid.dataRowCount(); ++r)
        out << grid.cell(r, tariffcol::Fee);
    return out;
}

// Three acts up to the motion at 250 Kč claimed: 250 in all, not 750.
TEST(SmallClaims, TheCivilActsOfAMatterAreCappedTogether)
{
    Calculation calc;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addTariff({SmallClaimsKind, "15.03.2026", -1, "250"}, &calc).added);
    EXPECT_EQ(fees(calc), (QStringList{"250,00", "0,00", "0,00"}));
    const CalcGrid& grid = calc.grid(Calculation::TariffFees);
    EXPECT_TRUE(grid.cell(2, tariffcol::Act)
                    .endsWith(QString::fromUtf8(" - celková odměna v řízení nejvýše tarifní hodnota 250,00 Kč "
                                                "(§ 14b odst. 5): odměna za úkon snížena z 300,00 Kč na 0,00 Kč")))
        << grid.cell(2, tariffcol::Act).toStdString();
    EXPECT_EQ(grid.cell(1, tariffcol::Total), "350,00"); // the lump sum of cash expenses stays
    EXPECT_EQ(grid.cell(1, tariffcol::Vat), "73,50");

    // The enforcement is not capped and not counted in.
    const AddedRow enforcement = addTariff({SmallClaimsKind, "15.03.2026", -1, "120", "1", SmallClaimEnforcement},
                                           &calc);
    EXPECT_EQ(enforcement.cells.value(3), "150,00");
    EXPECT_FALSE(enforcement.cells.value(1).contains(QString::fromUtf8("celková odměna")));

    // Deleting an act gives the rest what it leaves.
    ASSERT_TRUE(deleteTariffRow(calc, 1));
    EXPECT_EQ(fees(calc), (QStringList{"250,00", "0,00", "150,00"}));
    EXPECT_EQ(grid.cell(1, tariffcol::TotalWithVat), amt("423,50"));
    ASSERT_TRUE(deleteTariffRow(calc, 1));
    EXPECT_EQ(fees(calc), (QStringList{"250,00", "150,00"}));

    // Before 2025 the cap was paragraph 4.
    Calculation before;
    addTariff({SmallClaimsKind, "15.03.2020", -1, "250"}, &before);
    addTariff({SmallClaimsKind, "15.03.2020", -1, "250"}, &before);
    EXPECT_EQ(fees(before), (QStringList{"200,00", "50,00"}));
    EXPECT_TRUE(
        before.grid(Calculation::TariffFees).cell(2, tariffcol::Act).contains(QString::fromUtf8("(§ 14b odst. 4)")));
}

// § 14b(4), before 2025 (3): a further act at the rate of § 7, with a lump sum
// of its own (§ 14b(6)(b), before 2025 (5)(b)); it counts into the cap.
TEST(SmallClaims, AFurtherActTakesTheScaleOfSection7AndCountsIntoTheCap)
{
    Calculation calc;
    const AddedRow first = addTariff({SmallClaimsKind, "15.03.2026", -1, "1000"}, &calc);
    EXPECT_EQ(first.expensesProposed, "100");
    addTariff({SmallClaimsKind, "15.03.2026", -1, "1000"}, &calc);
    const AddedRow further = addTariff({SmallClaimsKind, "15.03.2026", -1, "1000", "1", SmallClaimFurther}, &calc);
    EXPECT_EQ(further.expensesProposed, "450");
    EXPECT_EQ(fees(calc), (QStringList{"300,00", "300,00", "400,00"})); // § 7 gives 500 for 1 000
    EXPECT_TRUE(further.cells.value(1).contains(QString::fromUtf8("další úkon, sazba podle § 7 (§ 14b odst. 4)")));

    const AddedRow alone = addTariff({SmallClaimsKind, "15.03.2026", -1, "20000", "1", SmallClaimFurther});
    EXPECT_EQ(alone.cells.mid(3, 2), (QStringList{amt("1 900,00"), "450,00"}));
    const AddedRow in2024 = addTariff({SmallClaimsKind, "31.12.2024", -1, "20000", "1", SmallClaimFurther});
    EXPECT_EQ(in2024.expensesProposed, "300");
    EXPECT_TRUE(in2024.cells.value(1).contains(QString::fromUtf8("(§ 14b odst. 3)")));

    // Choosing the stage proposes its lump sum, and leaving it the other one.
    TariffForm f;
    resetTariffForm(f);
    chooseTariffKind(f, SmallClaimsKind);
    f.date = QStringLiteral("15.03.2026");
    changeTariffDate(f);
    chooseSmallClaimStage(f, SmallClaimFurther);
    EXPECT_EQ(f.expenses, "450");
    chooseSmallClaimStage(f, SmallClaimEnforcement);
    EXPECT_EQ(f.expenses, "100");
}

} // namespace
