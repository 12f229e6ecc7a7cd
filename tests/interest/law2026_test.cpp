// Interest on child maintenance (a daily share for the first six months of a
// delay that began from 1. 1. 2026, the statutory rate after them) and the
// fixed recovery costs of a claim between businesses, against the shipped
// rate file: repo 3,50 % from 09.05.2025, so the statutory rate of a delay
// that began in the half-years of 1. 7. 2025 and 1. 1. 2026 is 11,5 %.
#include "interestfixture.h"

#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/statement.h"
#include "interest/statutoryrules.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"
#include "shell/messages.h"
#include "testsupport.h"

#include <QRegularExpression>

using namespace interest;
using testsupport::amt;
using testsupport::u;

namespace {

// A line as the program writes it: amounts group their digits with a no-break space.
QString shown(const char* text)
{
    static const QRegularExpression digitGroup(QStringLiteral("(\\d) (\\d)"));
    return QString::fromUtf8(text).replace(digitGroup, QStringLiteral("\\1\u00A0\\2"));
}

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

const RateTable& shippedRates()
{
    static const RateTable rates = LoadRateTable(QStringLiteral(TOLARIUS_BIN_DIR));
    return rates;
}

// Statutory interest of the shipped table for a delay that began in 2025/2026.
double statutory(double principal, int days)
{
    return onePeriodInterest(principal, days, 11.5);
}

struct MaintenanceCase {
    const char* name;
    const char* due;
    const char* end;
    int days;
    double interest;
};

TEST(ChildMaintenance, DailyShareForSixMonthsThenTheStatutoryRate)
{
    const MaintenanceCase cases[] = {
        // The worked example: the delay runs from 16.01.2026; six months end
        // on 15.07.2026, so all 181 days bear 2,5 ‰ of 5 000 (12,50 a day).
        {"worked example", "15.01.2026", "15.07.2026", 181, 181 * 12.5},
        {"one day in", "15.01.2026", "16.01.2026", 1, 12.5},
        {"no day yet", "15.01.2026", "15.01.2026", 0, 0},
        // A day past the six months: that day at the statutory rate.
        {"across the boundary", "15.01.2026", "16.07.2026", 182, 181 * 12.5 + statutory(5000, 1)},
        {"a month past", "15.01.2026", "15.08.2026", 212, 181 * 12.5 + statutory(5000, 31)},
        // Due on 31 December: the delay began on 1. 1. 2026, the new rule; the
        // six months end on 30 June, June having no 31st.
        {"delay began 01.01.2026", "31.12.2025", "30.06.2026", 181, 181 * 12.5},
        {"delay began 01.01.2026, past", "31.12.2025", "31.07.2026", 212, 181 * 12.5 + statutory(5000, 31)},
        // The delay began on 31.12.2025: the statutory rule for the whole delay.
        {"delay began 31.12.2025", "30.12.2025", "15.07.2026", 197, statutory(5000, 197)},
    };
    for (const MaintenanceCase& c : cases) {
        const ClaimRowValues v = ComputeClaimRow(ChildMaintenance, 5000, d(c.due), d(c.end), QString(), shippedRates());
        EXPECT_EQ(v.days, c.days) << c.name;
        EXPECT_EQ(cz::formatAmount(v.interest), cz::formatAmount(c.interest)) << c.name;
        EXPECT_EQ(cz::formatAmount(v.owed), cz::formatAmount(5000 + c.interest)) << c.name;
    }
    // The figures of the worked example as the row shows them.
    const ClaimRowValues example = ComputeClaimRow(ChildMaintenance, 5000, d("15.01.2026"), d("15.07.2026"), QString(),
                                                   shippedRates());
    EXPECT_EQ(cz::formatAmount(example.interest), amt("2 262,50"));
    // Plain statutory interest of the same claim, the figure of before.
    EXPECT_EQ(
        cz::formatAmount(
            ComputeClaimRow(Statutory, 5000, d("15.01.2026"), d("15.07.2026"), QString(), shippedRates()).interest),
        u("285,14"));
}

TEST(ChildMaintenance, SixMonthsEndOnTheDueDatesNumberOrTheMonthsLastDay)
{
    const struct {
        const char* due;
        const char* shareEnd;
    } cases[] = {
        {"15.01.2026", "15.07.2026"}, {"31.12.2025", "30.06.2026"}, {"31.08.2026", "28.02.2027"},
        {"31.08.2027", "29.02.2028"}, {"30.12.2025", ""}, // delay began before 2026: no daily share
    };
    for (const auto& c : cases) {
        const QDate end = childMaintenanceDailyShareEnd(d(c.due));
        EXPECT_EQ(end.isValid() ? cz::formatDate(end) : QString(), u(c.shareEnd)) << c.due;
    }
    // Across the end of February with the fixture's rate (0,50 + 8): the
    // 181 days to 28.02.2027 at 2,5 ‰, then one day at 8,5 %.
    const ClaimRowValues v = ComputeClaimRow(ChildMaintenance, 1000, d("31.08.2026"), d("01.03.2027"), QString(),
                                             interest::testing::fixtureRates());
    EXPECT_EQ(v.days, 182);
    EXPECT_EQ(cz::formatAmount(v.interest), cz::formatAmount(181 * 2.5 + onePeriodInterest(1000, 1, 8.5)));
}

TEST(ChildMaintenance, TheBreakdownShowsBothParts)
{
    const StatutoryInterest s = ComputeChildMaintenanceInterest(5000, d("15.01.2026"), d("15.08.2026"), d("15.01.2026"),
                                                                shippedRates());
    const QStringList expected = {
        u("období od: 16.01.2026"),
        u("období do: 15.07.2026"),
        u("sazba: 2,5 ‰ denně (prvních 6 měsíců prodlení)"),
        u("počet dní prodlení v daném období: 181"),
        shown("úrok za dané období: 2 262,50"),
        shown("celková dlužná částka: 7 262,50"),
        QString(),
        u("období od: 16.07.2026"),
        u("období do: 15.08.2026"),
        u("sazba: 11,5 % ročně (zákonný úrok)"),
        u("počet dní prodlení v daném období: 31"),
        shown("úrok za dané období: 48,84"),
        shown("celková dlužná částka: 7 311,34"),
        QString(),
    };
    EXPECT_EQ(s.breakdown, expected);
    // A span wholly after the six months has the statutory part only.
    const StatutoryInterest later = ComputeChildMaintenanceInterest(5000, d("20.07.2026"), d("15.08.2026"),
                                                                    d("15.01.2026"), shippedRates());
    EXPECT_EQ(later.breakdown.size(), 7);
    EXPECT_EQ(cz::formatAmount(later.interest), cz::formatAmount(statutory(5000, 26)));
}

// A child-maintenance claim row as the page writes it: no rate, the marker.
QStringList maintenanceRow(const char* amount, const char* due, const char* end, const char* days)
{
    return {"1", u(amount), u(due), u(end), u(days), "", "", "", "", u(kMaintenanceMarker), ""};
}

TEST(ChildMaintenance, TheStatementSplitsEachPeriodBetweenPayments)
{
    const QList<QStringList> claims = {maintenanceRow("5000", "15.01.2026", "15.08.2026", "212")};

    // Without payments: the short form with both parts of the breakdown.
    StatementResult r = ComputeStatement(claims, {}, shippedRates());
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.memo.contains(shown("Úrok: 2 311,34"))) << r.memo.join('\n').toStdString();
    EXPECT_TRUE(r.memo.contains(u("sazba: 2,5 ‰ denně (prvních 6 měsíců prodlení)")));
    EXPECT_TRUE(r.memo.contains(u("sazba: 11,5 % ročně (zákonný úrok)")));

    // 1 000 paid on 15.03.2026: 59 days at 2,5 ‰ (737,50) are paid first,
    // the rest (262,50) reduces the principal to 4 737,50. The last period,
    // 15.03. to 15.08.2026, is split: 122 days at 2,5 ‰ of 4 737,50 and 31
    // days at 11,5 %.
    const QList<QStringList> payments = {{"1", "1000", "15.03.2026", "1"}};
    r = ComputeStatement(claims, payments, shippedRates());
    ASSERT_TRUE(r.completed);
    const double last = 122 * 0.0025 * 4737.5 + statutory(4737.5, 31);
    const QStringList expected = {
        u("******************************************"),
        u("Pohledávka č.1, sazba: 2,5 ‰ denně od 16.01.2026, po 6 měsících 11,50 %"),
        shown("Jistina: 5 000,00"),
        shown("Dne 15.03.2026 uhrazena částka: 1 000,00"),
        u("Dnů prodlení: 59"),
        u("Úrok: 737,50"),
        shown("Dlužná částka: 4 737,50"),
        u("----------------------------"),
        shown("Nová jistina: 4 737,50"),
        u("Dnů prodlení: 153"),
        u("Úrok: ") + cz::formatAmount(last),
        u("Dlužná částka: ") + cz::formatAmount(4737.5 + last),
    };
    EXPECT_EQ(r.memo, expected);
    EXPECT_EQ(cz::formatAmount(last), amt("1 491,21"));

    // A payment after the six months: the period up to it is split there.
    const QList<QStringList> late = {{"1", "1000", "25.07.2026", "1"}};
    r = ComputeStatement(claims, late, shippedRates());
    ASSERT_TRUE(r.completed);
    const double first = 181 * 12.5 + statutory(5000, 10);
    EXPECT_TRUE(r.memo.contains(u("Úrok: ") + cz::formatAmount(first))) << r.memo.join('\n').toStdString();
}

TEST(ChildMaintenance, AnEarlierDelayKeepsTheStatutoryRuleInTheStatement)
{
    // The delay began on 31.12.2025: the statement reads as for a statutory claim.
    QList<QStringList> claims = {maintenanceRow("5000", "30.12.2025", "15.07.2026", "197")};
    const QList<QStringList> payments = {{"1", "1000", "15.03.2026", "1"}};
    const StatementResult maintenance = ComputeStatement(claims, payments, shippedRates());
    claims[0][9] = QString();
    const StatementResult plain = ComputeStatement(claims, payments, shippedRates());
    ASSERT_TRUE(maintenance.completed);
    EXPECT_EQ(maintenance.memo, plain.memo);
}

class RecoveryCosts : public ::testing::Test {
protected:
    AddOutcome addClaim(int type, const char* due, bool costs, const char* end = "15.07.2026")
    {
        InterestForm f;
        chooseClaimKind(f, type);
        f.amountText = u("10000");
        f.dueDateText = u(due);
        f.endDateText = u(end);
        if (type == ContractualAnnual)
            f.rateText = u("10");
        f.recoveryCosts = costs;
        return interest::addClaim(f, calc, messages, shippedRates());
    }

    Calculation calc;
    RecordingMessages messages;
};

TEST_F(RecoveryCosts, AreOneMoreAmountOfTheRowAndOfTheSums)
{
    ASSERT_TRUE(addClaim(Statutory, "15.01.2026", true).added);
    ASSERT_TRUE(addClaim(Statutory, "15.01.2026", false).added);
    ASSERT_TRUE(addClaim(ContractualAnnual, "15.01.2026", true).added);
    EXPECT_TRUE(messages.isEmpty());
    const CalcGrid& claims = calc.claims();
    EXPECT_EQ(claims.cell(1, kRecoveryCostsColumn), amt("1 200,00"));
    EXPECT_EQ(claims.cell(2, kRecoveryCostsColumn), QString());
    EXPECT_EQ(claims.cell(3, kRecoveryCostsColumn), amt("1 200,00"));
    EXPECT_EQ(claims.header(kRecoveryCostsColumn), u("náklady"));
    EXPECT_TRUE(claims.isShown(kRecoveryCostsColumn));
    EXPECT_FALSE(claims.isShown(9)); // the type marker stays out of sight
    EXPECT_EQ(claims.sumText(kRecoveryCostsColumn), u("2400,00"));
    // The costs bear no interest: the claim's own values are unchanged.
    EXPECT_EQ(claims.cell(1, 6), claims.cell(2, 6));
    EXPECT_EQ(claims.cell(1, 7), claims.cell(2, 7));
}

TEST_F(RecoveryCosts, BelongOnlyToDelaysThatBeganAfterTheFirstOfJuly2013)
{
    const struct {
        const char* due;
        bool accepted;
    } cases[] = {
        {"29.06.2013", false}, {"30.06.2013", false}, // the delay began on 01.07.2013, the day the law took effect
        {"01.07.2013", true},                         // the delay began on 02.07.2013
        {"31.12.2013", true},  {"15.01.2026", true},
    };
    for (const auto& c : cases) {
        messages.clear();
        const int before = calc.claims().dataRowCount();
        EXPECT_EQ(addClaim(Statutory, c.due, true).added, c.accepted) << c.due;
        if (c.accepted) {
            EXPECT_TRUE(messages.isEmpty()) << c.due;
        } else {
            ASSERT_EQ(messages.entries().size(), 1) << c.due;
            EXPECT_EQ(messages.entries().first().text, recoveryCostsTooEarlyMessage());
            EXPECT_EQ(messages.entries().first().caption, u("Upozornění"));
            EXPECT_EQ(calc.claims().dataRowCount(), before) << c.due;
        }
    }
    // Without the box an old claim is added as always.
    messages.clear();
    EXPECT_TRUE(addClaim(Statutory, "29.06.2013", false).added);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RecoveryCosts, AreRefusedForChildMaintenance)
{
    EXPECT_FALSE(addClaim(ChildMaintenance, "15.01.2026", true).added);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().first().text, recoveryCostsNotForMaintenanceMessage());
    EXPECT_EQ(calc.claims().dataRowCount(), 0);
}

TEST_F(RecoveryCosts, TheStatementNamesThemBesideTheDebt)
{
    ASSERT_TRUE(addClaim(Statutory, "15.01.2026", true).added);
    ASSERT_TRUE(addClaim(ContractualAnnual, "15.01.2026", true).added);
    QStringList memo = runStatement(calc, shippedRates(), messages);
    EXPECT_EQ(memo.count(shown("Náklady spojené s uplatněním pohledávky: 1 200,00")), 2)
        << memo.join('\n').toStdString();

    InterestForm form;
    rebuildClaimList(form, calc.claims());
    form.paymentAmountText = u("500");
    form.paymentDateText = u("01.03.2026");
    form.paymentClaim = int(form.claimNumbers.indexOf(u("1")));
    ASSERT_TRUE(interest::addPayment(form, calc, messages).added);
    memo = runStatement(calc, shippedRates(), messages);
    EXPECT_EQ(memo.count(shown("Náklady spojené s uplatněním pohledávky: 1 200,00")), 2)
        << memo.join('\n').toStdString();
    // The column stays as the claim was added.
    EXPECT_EQ(calc.claims().cell(1, kRecoveryCostsColumn), amt("1 200,00"));
}

TEST(Law2026, TheNewRowsShowWithLawProvisionAndMark)
{
    const QList<LawTable> tables = lawTables();
    const auto table = [&](const char* name) -> const LawTable* {
        for (const LawTable& t : tables)
            if (t.rule == u(name))
                return &t;
        return nullptr;
    };
    const LawTable* maintenance = table("Úrok z prodlení u výživného pro dítě");
    ASSERT_NE(maintenance, nullptr);
    ASSERT_EQ(maintenance->rows.size(), 2);
    EXPECT_EQ(maintenance->rows.at(1).from, d("01.01.2026"));
    EXPECT_TRUE(maintenance->rows.at(1).law.contains(u("517/2025"))) << maintenance->rows.at(1).law.toStdString();
    EXPECT_TRUE(maintenance->rows.at(1).law.contains(u("§ 2 odst. 2")));
    EXPECT_TRUE(maintenance->rows.at(1).value.startsWith(u("2,5 ‰")));
    EXPECT_EQ(maintenance->rows.at(1).mark, u(lawmarks::kVerified));

    const LawTable* costs = table("Náklady spojené s uplatněním pohledávky");
    ASSERT_NE(costs, nullptr);
    ASSERT_EQ(costs->rows.size(), 3);
    EXPECT_EQ(costs->rows.at(1).from, d("02.07.2013"));
    EXPECT_EQ(costs->rows.at(2).from, d("01.01.2014"));
    EXPECT_EQ(costs->rows.at(2).law, u("NV 351/2013 Sb., § 3"));
    EXPECT_TRUE(costs->rows.at(2).value.startsWith(u("1200 Kč")));
    for (const LawTableRow& row : costs->rows)
        EXPECT_EQ(row.mark, u(lawmarks::kVerified));

    // The statutory rule of 2014, read in the text of § 2 (now its first paragraph).
    const LawTable* statutoryTable = table("Zákonný úrok z prodlení");
    ASSERT_NE(statutoryTable, nullptr);
    EXPECT_EQ(statutoryTable->rows.last().from, d("01.01.2014"));
    EXPECT_EQ(statutoryTable->rows.last().mark, u(lawmarks::kVerified));
}

} // namespace
