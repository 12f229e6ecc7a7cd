// The cost summary: each page's part with its page, the parts without an
// amount left out, VAT as a part of its own for a VAT payer only.
#include "matterfixture.h"
#include "shell/czech.h"
#include "summary/summary.h"

#include <gtest/gtest.h>

using namespace summary;
using namespace summary::testing;

namespace {

// "caption<TAB>amount<TAB>page" per part, as the command line prints them.
QStringList linesOf(const Summary& s)
{
    QStringList lines;
    for (const SummaryPart& p : s.parts)
        lines << p.label + QLatin1Char('\t') + plain(cz::formatAmount(p.amount)) + QLatin1Char('\t') + p.page;
    return lines;
}

Summary summaryOf(const Calculation& calc, bool vatPayer)
{
    return computeSummary(calc, readInterestAccounts(calc, caseRates()), vatPayer);
}

// A matter with something on every page but the lost time.
void fillPages(Calculation& calc)
{
    addClaim(calc, {"25000", "10.01.2025", "13.12.2026", "", "jistina", "1 200,00"});
    addPayment(calc, {"5000", "01.03.2025", "1"});
    addPayment(calc, {"8000", "15.09.2025", "1"});
    calc.grid(Calculation::TariffFees)
        .addRow({"01.02.2025", "úkon", "25 000,00", "2 500,00", "450,00", "2 950,00", "619,50", "3 569,50", ""});
    calc.grid(Calculation::FlatFees).addRow({"02.02.2025", "paušál", "1 000,00", "210,00", "1 210,00", ""});
    calc.grid(Calculation::CourtProceedings).addRow({"03.02.2025", "řízení", "1 250,00", ""});
    calc.grid(Calculation::CourtActs).addRow({"04.02.2025", "úkon", "100,00", ""});
    calc.grid(Calculation::ProvenFares).addRow({"05.02.2025", "100,00", "21,00", "121,00", ""});
}

TEST(Summary, EveryPartWithItsPageAndTheTotal)
{
    Calculation calc;
    fillPages(calc);
    // Principal first: 12 000 left; the interest of the three stretches to
    // 13. 12. 2026 (50 days on 25 000, 198 on 20 000, 453 on 12 000 at 12 %).
    const QStringList expected{
        QString::fromUtf8("Jistina\t12 000,00\tProdlení"),
        QString::fromUtf8("Úrok z prodlení\t3 504,00\tProdlení"),
        QString::fromUtf8("Náklady spojené s uplatněním pohledávky\t1 200,00\tProdlení"),
        QString::fromUtf8("Odměna advokáta – tarifní\t2 950,00\tOdměna a náhrady advokáta"),
        QString::fromUtf8("Odměna advokáta – paušální\t1 000,00\tOdměna a náhrady advokáta"),
        QString::fromUtf8("Soudní poplatky\t1 350,00\tSoudní poplatky"),
        QString::fromUtf8("Cestovní náhrady\t100,00\tCestovní náhrady"),
        QString::fromUtf8("DPH\t850,50\tOdměna a náhrady advokáta, Cestovní náhrady"),
        QString::fromUtf8("Celkem\t22 954,50\t"),
    };
    EXPECT_EQ(linesOf(summaryOf(calc, true)), expected);
}

TEST(Summary, WithoutVatTheAmountsStandWithoutIt)
{
    Calculation calc;
    fillPages(calc);
    const Summary s = summaryOf(calc, false);
    EXPECT_EQ(s.amountOf(PartKind::Vat), 0);
    EXPECT_FALSE(linesOf(s).join('\n').contains(QStringLiteral("DPH")));
    EXPECT_EQ(plain(cz::formatAmount(s.amountOf(PartKind::Total))), QString::fromUtf8("22 104,00"));
    EXPECT_EQ(plain(cz::formatAmount(s.costsOfProceedings())), QString::fromUtf8("5 400,00"));
}

TEST(Summary, EmptyPartsAreLeftOut)
{
    Calculation calc;
    calc.grid(Calculation::CourtProceedings).addRow({"03.02.2025", "řízení", "1 250,00", ""});
    EXPECT_EQ(linesOf(summaryOf(calc, true)),
              (QStringList{QString::fromUtf8("Soudní poplatky\t1 250,00\tSoudní poplatky"),
                           QString::fromUtf8("Celkem\t1 250,00\t")}));

    Calculation empty;
    EXPECT_TRUE(summaryOf(empty, true).isEmpty());
    EXPECT_TRUE(summaryOf(empty, true).refusal.isEmpty());
}

TEST(Summary, LateFeeIsAPartOfItsOwn)
{
    Calculation calc;
    addClaim(calc, {"10000", "10.01.2013", "15.03.2013", "0.0025", "", "", "65", "1 625,00", "11 625,00"});
    addClaim(calc, {"1000", "10.01.2025", "10.01.2026"});
    const Summary s = summaryOf(calc, true);
    EXPECT_EQ(plain(cz::formatAmount(s.amountOf(PartKind::LateFee))), QString::fromUtf8("1 625,00"));
    EXPECT_EQ(plain(cz::formatAmount(s.amountOf(PartKind::Interest))), QString::fromUtf8("120,00"));
    EXPECT_EQ(plain(cz::formatAmount(s.amountOf(PartKind::Principal))), QString::fromUtf8("11 000,00"));
}

TEST(Summary, RefusedWhenASumIsNotWholeOrTheStatementStopped)
{
    Calculation notANumber;
    notANumber.grid(Calculation::CourtActs).addRow({"04.02.2025", "úkon", "abc", ""});
    const Summary s = summaryOf(notANumber, true);
    EXPECT_TRUE(s.parts.isEmpty());
    EXPECT_TRUE(
        s.refusal.startsWith(QString::fromUtf8("Souhrn nelze sestavit, součet by nebyl úplný.\nPoplatky za úkony: ")))
        << s.refusal.toStdString();

    Calculation stopped;
    addClaim(stopped, {"1000", "xx", "13.12.2026"});
    addPayment(stopped, {"100", "01.03.2025", "1"});
    EXPECT_TRUE(summaryOf(stopped, true)
                    .refusal.startsWith(QString::fromUtf8("Souhrn nelze sestavit, výpočet prodlení nebyl dokončen.")));
}

} // namespace
