// The attorney-fee rows of the law after 2010, each at its first day and the
// day before.
#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "fees/flatform.h"
#include "fees/tariffform.h"
#include "formtest_support.h"
#include "shell/czech.h"
#include "testsupport.h"

using testsupport::amt;

using namespace fees;

namespace {

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

struct ValueCase {
    const char* rule;
    int position; // cbTreeOA
    const char* date;
    int value;
};

TEST(FeesCurrentLaw, TariffValuesBySection9AtTheirBoundaries)
{
    const ValueCase cases[] = {
        {"§ 9(1)", 36, "31.12.2012", 5000},    {"§ 9(1)", 36, "01.01.2013", 10000},
        {"§ 9(1)", 36, "31.12.2024", 10000},   {"§ 9(1)", 36, "01.01.2025", 30000},
        {"§ 9(2)", 7, "31.12.2012", 1000},     {"§ 9(2)", 31, "01.01.2013", 5000},
        {"§ 9(2)", 34, "01.01.2025", 10000},   {"§ 9(3)", 3, "31.12.2012", 25000},
        {"§ 9(3)", 35, "01.01.2013", 35000},   {"§ 9(3)", 14, "31.12.2024", 35000},
        {"§ 9(3)", 32, "01.01.2025", 65000},   {"§ 9(4)", 4, "31.12.2024", 50000},
        {"§ 9(4)", 15, "01.01.2025", 113000},  {"before 2006", 36, "31.08.2006", 1000},
        {"unchanged item", 13, "01.01.2025", TariffValueFor(FeeTree::Tariff, 13, d("01.09.2006"))},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(TariffValueFor(FeeTree::Tariff, c.position, d(c.date)), c.value) << c.rule << " " << c.date;
}

struct DatedCase {
    const char* name;
    const DatedRule<int>& rule;
    const char* date;
    int value;
};

TEST(FeesCurrentLaw, VatAndTheSmallSumsAtTheirBoundaries)
{
    const DatedCase cases[] = {
        {"VAT", vatPercents(), "31.12.2012", 20},
        {"VAT", vatPercents(), "01.01.2013", 21},
        {"VAT", vatPercents(), "13.12.2026", 21},
        {"§ 13(4)", cashExpensesPerAct(), "31.12.2024", 300},
        {"§ 13(4)", cashExpensesPerAct(), "01.01.2025", 450},
        {"§ 14(3)", lostTimePerHalfHour(), "31.12.2024", 100},
        {"§ 14(3)", lostTimePerHalfHour(), "01.01.2025", 150},
        {"§ 6(2)", propertyMinimumFee(), "31.12.2024", 1000},
        {"§ 6(2)", propertyMinimumFee(), "01.01.2025", 10000},
        {"§ 6(3)", feePerSignature(), "31.12.2024", 30},
        {"§ 6(3)", feePerSignature(), "01.01.2025", 70},
    };
    for (const DatedCase& c : cases)
        EXPECT_EQ(c.rule.valueAt(d(c.date), -1), c.value) << c.name << " " << c.date;
    EXPECT_EQ(defaultCashExpensesText(), QStringLiteral("300"));
}

TEST(FeesCurrentLaw, TheAnnulledGuardianItemWarnsAndAddsNothingFrom2022)
{
    for (const char* date : {"31.12.2021", "01.01.2022"}) {
        const bool annulled = QString::fromLatin1(date).endsWith(QLatin1String("2022"));
        Calculation calc;
        RecordingMessages messages;
        TariffForm f;
        resetTariffForm(f);
        cbTreeOAChange(f, kAnnulledGuardianPosition);
        f.date = QString::fromLatin1(date);
        const AddResult r = btnOdmenaAdvokataTarifPridatClick(f, calc, messages);
        EXPECT_EQ(r.added, !annulled) << date;
        EXPECT_EQ(messages.isEmpty(), !annulled) << date;
        if (annulled) {
            EXPECT_EQ(messages.lastText(), annulledTariffItemWarning());
        }
    }
}

TEST(FeesCurrentLaw, A2026ActOfUndeterminedValueCarriesTheCurrentValueAndVat)
{
    Calculation calc;
    RecordingMessages messages;
    TariffForm f;
    resetTariffForm(f);
    cbTreeOAChange(f, 36);
    f.date = QStringLiteral("1.6.2026");
    ASSERT_TRUE(dtpOADateChange(f));
    EXPECT_EQ(f.expenses, QStringLiteral("450"));
    ASSERT_TRUE(btnOdmenaAdvokataTarifPridatClick(f, calc, messages).added);
    // 30 000 lies on the line over 10 000: 1 500 + 40 × 20 started thousands = 2 300.
    const QStringList cells = cellsOf(calc.grid(Calculation::TariffFees), 1);
    EXPECT_EQ(cells.mid(2, 6), (QStringList{amt("30 000,00"), amt("2 300,00"), "450,00", amt("2 750,00"), "577,50",
                                           amt("3 327,50")}));
}

TEST(FeesCurrentLaw, TheFlatFeeAfterTheDecreeWasAnnulledIsAddedWithAWarning)
{
    for (const char* date : {"06.05.2013", "07.05.2013"}) {
        const bool annulled = QString::fromLatin1(date).startsWith(QLatin1String("07"));
        Calculation calc;
        RecordingMessages messages;
        FlatForm f;
        resetFlatForm(f);
        cbTreeOA2Change(f, 2);
        f.date = QString::fromLatin1(date);
        EXPECT_TRUE(btnOdmenaAdvokataTarifPridat2Click(f, calc, messages).added) << date;
        EXPECT_EQ(messages.isEmpty(), !annulled) << date;
        if (annulled) {
            EXPECT_EQ(messages.lastText(), flatDecreeAnnulledWarning());
        }
    }
}

} // namespace
