#include "interestfixture.h"

#include "interest/interestmath.h"
#include "interest/statement.h"
#include "shell/czech.h"
#include "testsupport.h"

using namespace interest;
using interest::testing::fixtureRates;
using testsupport::amt;

namespace {

const QString kStars = QStringLiteral("******************************************");
const QString kDashes = QStringLiteral("----------------------------");

using testsupport::u;

// A claim row as "Přidat" writes it: cells 0 … 9.
QStringList claim(int n, const char* amount, const char* due, const char* end, const char* days, const char* rate,
                  const char* interest, const char* owed, const char* marker = "")
{
    return {QString::number(n), u(amount), u(due),    u(end),   u(days), u(rate),
            amt(interest),      amt(owed), QString(), u(marker)};
}

QStringList payment(int n, const char* amount, const char* date, const char* target)
{
    return {QString::number(n), u(amount), u(date), u(target)};
}

QString cellAfter(const StatementResult& r, int row, int column)
{
    QString text;
    for (const CellUpdate& c : r.claimCells) {
        if (c.row == row && c.column == column)
            text = c.text;
    }
    return text;
}

TEST(ClaimKindOf, ByRateCellAndMarker)
{
    EXPECT_EQ(claimKindOf(QStringLiteral("10"), QString()), ContractualAnnual);
    EXPECT_EQ(claimKindOf(QStringLiteral("0.0025"), QString()), LateFee);
    EXPECT_EQ(claimKindOf(QStringLiteral("0,05"), u("denní")), ContractualDaily);
    EXPECT_EQ(claimKindOf(QString(), u("jistina")), StatutoryPrincipalFirst);
    EXPECT_EQ(claimKindOf(QString(), QString()), Statutory);
    EXPECT_EQ(claimKindOf(QString(), u("denní")), Statutory);
    EXPECT_EQ(claimKindOf(QString(), u("výživné")), ChildMaintenance);
}

TEST(Statement, ShortFormWithoutPayments)
{
    const QList<QStringList> claims = {
        claim(1, "10000", "31.12.2019", "31.12.2020", "366", "10", "1 000,00", "11 000,00"),
        claim(2, "10000", "15.03.2008", "20.08.2009", "523", "", "1 463,64", "11 463,64"),
        claim(3, "100", "10.01.2020", "15.03.2020", "66", "0.0025", "75,00", "175,00"),
    };
    // A first payment of "0,00" counts as no payment.
    const StatementResult r = ComputeStatement(claims, {payment(1, "0,00", "01.01.2009", "Nestanoveno")},
                                               fixtureRates());
    ASSERT_TRUE(r.completed);
    QStringList expected = {
        kStars,
        u("Pohledávka č.1, sazba: 10"),
        u("Jistina: 10000"),
        u("Dnů prodlení: 366"),
        u("Sazba: 10"),
        u("Úrok: ") + amt("1 000,00"),
        u("Dlužná částka: ") + amt("11 000,00"),
        kStars,
        kStars,
        u("Pohledávka č.2, sazba: sazby pololetí od 16.03.2008"),
        u("Jistina: 10000"),
        u("Dnů prodlení: 523"),
        u("Sazba: "),
        u("Úrok: ") + amt("1 463,64"),
        u("Dlužná částka: ") + amt("11 463,64"),
        kStars,
        QString(),
    };
    const QStringList breakdown =
        ComputeStatutoryInterest(10000, QDate(2008, 3, 15), QDate(2009, 8, 20), fixtureRates()).breakdown;
    expected << breakdown;
    expected << kStars << u("Pohledávka č.3, sazba: 2,5 ‰ denně") << u("Jistina: 100") << u("Dnů prodlení: 66")
             << u("Sazba: 0.0025") << u("Úrok: 75,00") << u("Dlužná částka: 175,00") << kStars;
    EXPECT_EQ(r.memo, expected);
    // Only the statutory claim's amount owed is rewritten.
    ASSERT_EQ(r.claimCells.size(), 1);
    EXPECT_EQ(r.claimCells.at(0).row, 2);
    EXPECT_EQ(r.claimCells.at(0).column, 7);
    EXPECT_EQ(r.claimCells.at(0).text, amt("11 463,64"));
}

TEST(Statement, AnUnassignedPaymentPaysTheFirstClaimAndItsRestTheNext)
{
    const QList<QStringList> claims = {
        claim(1, "1000", "01.01.2013", "31.12.2013", "364", "", "74,79", "1 074,79"),
        claim(2, "2000", "01.01.2013", "31.12.2013", "364", "", "149,59", "2 149,59"),
    };
    const StatementResult r = ComputeStatement(claims, {payment(1, "1500", "01.04.2013", "Nestanoveno")},
                                               fixtureRates());
    ASSERT_TRUE(r.completed);
    const QStringList expected = {
        kStars,
        u("Pohledávka č.1, sazba: 7,50 % od 02.01.2013"),
        u("Jistina: ") + amt("1 000,00"),
        u("Dne 01.04.2013 uhrazena částka: ") + amt("1 500,00"),
        u("Dnů prodlení: 90"),
        u("Úrok: 18,49"),
        u("Dlužná částka: 0,00"),
        kDashes,
        u("Nová jistina: 0,00"),
        u("Dnů prodlení: 274"),
        u("Úrok: 0,00"),
        u("Dlužná částka: 0,00"),
        kStars,
        u("Pohledávka č.2, sazba: 7,50 % od 02.01.2013"),
        u("Jistina: ") + amt("2 000,00"),
        u("Dne 01.04.2013 uhrazena částka: 481,51"),
        u("Dnů prodlení: 90"),
        u("Úrok: 36,99"),
        u("Dlužná částka: ") + amt("1 555,48"),
        kDashes,
        u("Nová jistina: ") + amt("1 555,48"),
        u("Dnů prodlení: 274"),
        u("Úrok: 87,58"),
        u("Dlužná částka: ") + amt("1 643,06"),
    };
    EXPECT_EQ(r.memo, expected);
    EXPECT_EQ(cellAfter(r, 1, 6), u("0,00"));
    EXPECT_EQ(cellAfter(r, 1, 7), u("0,00"));
    EXPECT_EQ(cellAfter(r, 2, 6), u("87,58"));
    EXPECT_EQ(cellAfter(r, 2, 7), amt("1 643,06"));
    ASSERT_EQ(r.settlements.size(), 1);
    EXPECT_TRUE(r.settlements.at(0).used);
    EXPECT_NEAR(r.settlements.at(0).remainder, 481.5068493150685, 1e-9);
}

TEST(Statement, GroupAOverpaymentShowsTheSurplus)
{
    const StatementResult r = ComputeStatement({claim(1, "1000", "01.01.2021", "31.12.2021", "364", "10", "99,73",
                                                      "1 099,73")},
                                               {payment(1, "1100", "11.04.2021", "1")}, fixtureRates());
    const QStringList expected = {
        kStars,
        u("Pohledávka č.1, sazba: 10"),
        u("Jistina: 1000"),
        u("Dne 11.04.2021 uhrazena částka: 1100"),
        u("Dnů prodlení: 100"),
        u("Úrok: 27,40"),
        u("Přeplacená částka: 72,60"),
        kDashes,
        u("Nová jistina: 0,00"),
        u("Dnů prodlení: 264"),
        u("Úrok: 0,00"),
        u("Dlužná částka: 0,00"),
        kStars,
    };
    EXPECT_EQ(r.memo, expected);
    // Interest-first groups leave the interest cell as it was.
    EXPECT_EQ(cellAfter(r, 1, 6), QString());
    EXPECT_EQ(cellAfter(r, 1, 7), u("0,00"));
    // An overpaid contractual claim keeps its payment: nothing travels on.
    EXPECT_TRUE(r.settlements.at(0).used);
    EXPECT_EQ(r.settlements.at(0).remainder, 0);
}

TEST(Statement, GroupDCarriedInterestThenALargerPaymentReducesThePrincipal)
{
    const StatementResult r = ComputeStatement(
        {claim(1, "10000", "01.01.2013", "31.12.2013", "364", "", "747,95", "10 747,95")},
        {payment(1, "50", "01.04.2013", "1"), payment(2, "1000", "01.07.2013", "1")}, fixtureRates());
    const QStringList expected = {
        kStars,
        u("Pohledávka č.1, sazba: 7,50 % od 02.01.2013"),
        u("Jistina: ") + amt("10 000,00"),
        u("Dne 01.04.2013 uhrazena částka: 50,00"),
        u("Dnů prodlení: 90"),
        u("Úrok: 184,93"),
        u("Dlužná částka: ") + amt("10 134,93"),
        kDashes,
        u("Nová jistina: ") + amt("10 000,00"),
        u("Dne 01.07.2013 uhrazena částka: ") + amt("1 000,00"),
        u("Dnů prodlení: 91"),
        u("Úrok: 186,99"),
        u("Nesplacený úrok z min.období: 134,93"),
        u("Dlužná částka: ") + amt("9 321,92"),
        kDashes,
        u("Nová jistina: ") + amt("9 321,92"),
        u("Dnů prodlení: 183"),
        u("Úrok: 350,53"),
        u("Dlužná částka: ") + amt("9 672,45"),
    };
    EXPECT_EQ(r.memo, expected);
    EXPECT_EQ(cellAfter(r, 1, 6), u("350,53"));
}

TEST(Statement, GroupCPaysThePrincipalFirstAndCarriesTheInterest)
{
    const StatementResult r = ComputeStatement({claim(1, "10000", "01.01.2013", "31.12.2013", "364", "", "747,95",
                                                      "10 747,95", "jistina")},
                                               {payment(1, "4000", "01.04.2013", "1")}, fixtureRates());
    const QStringList expected = {
        kStars,
        u("Pohledávka č.1, sazba: 7,50 % od 02.01.2013"),
        u("Jistina: ") + amt("10 000,00"),
        u("Dne 01.04.2013 uhrazena částka: ") + amt("4 000,00"),
        u("Dnů prodlení: 90"),
        u("Úrok: 184,93"),
        u("Dlužná částka: ") + amt("6 184,93"),
        kDashes,
        u("Nová jistina: ") + amt("6 000,00"),
        u("Dnů prodlení: 274"),
        u("Úrok: 337,81"),
        u("Nesplacený úrok z min.období: 184,93"),
        u("Dlužná částka: ") + amt("6 522,74"),
    };
    EXPECT_EQ(r.memo, expected);
    EXPECT_EQ(cellAfter(r, 1, 6), u("522,74"));
    EXPECT_EQ(cellAfter(r, 1, 7), amt("6 522,74"));
}

TEST(Statement, FeeRowWithPaymentsChargesTheFeeOnThePrincipalLeft)
{
    // Read as an annual rate in per cent, "0.0025" would not even convert; a
    // fee row is charged 0,25 % a day of the principal still owed instead.
    const StatementResult r = ComputeStatement({claim(1, "10000", "10.01.2020", "15.03.2020", "66", "0.0025",
                                                      "1 650,00", "11 650,00")},
                                               {payment(1, "5000", "20.01.2020", "1")}, fixtureRates());
    ASSERT_TRUE(r.completed);
    const QStringList expected = {
        kStars,
        u("Pohledávka č.1, sazba: 2,5 ‰ denně"),
        u("Jistina: 10000"),
        u("Dne 20.01.2020 uhrazena částka: 5000"),
        u("Dnů prodlení: 10"),
        u("Úrok: 250,00"),
        u("Dlužná částka: ") + amt("5 250,00"),
        kDashes,
        u("Nová jistina: ") + amt("5 250,00"),
        u("Dnů prodlení: 55"),
        u("Úrok: 721,88"),
        u("Dlužná částka: ") + amt("5 971,88"),
        kStars,
    };
    EXPECT_EQ(r.memo, expected);
}

TEST(Statement, ARestCarriedToAContractualClaimIsAllItTakes)
{
    const StatementResult r = ComputeStatement(
        {claim(1, "1000", "01.01.2013", "31.12.2013", "364", "", "74,79", "1 074,79"),
         claim(2, "2000", "01.01.2013", "31.12.2013", "364", "0,05", "364,00", "2 364,00", "denní")},
        {payment(1, "1500", "01.04.2013", "Nestanoveno")}, fixtureRates());
    const int second = int(r.memo.indexOf(u("Pohledávka č.2, sazba: 0,05")));
    ASSERT_GT(second, 0);
    EXPECT_EQ(r.memo.mid(second + 1, 4), (QStringList{u("Jistina: 2000"), u("Dne 01.04.2013 uhrazena částka: 481,51"),
                                                      u("Dnů prodlení: 90"), u("Úrok: 90,00")}));
    EXPECT_EQ(r.memo.at(second + 5), u("Dlužná částka: ") + amt("1 608,49"));
}

TEST(Statement, PaymentsOfOtherClaimsLaterOrUsedAreSkipped)
{
    const QList<QStringList> claims = {
        claim(1, "1000", "01.01.2021", "30.06.2021", "180", "10", "49,32", "1 049,32"),
        claim(2, "1000", "01.01.2021", "31.12.2021", "364", "10", "99,73", "1 099,73"),
    };
    const QList<QStringList> payments = {
        payment(1, "100", "01.02.2021", "2"),
        payment(2, "200", "01.03.2021", "Nestanoveno"),
        payment(3, "300", "01.08.2021", "Nestanoveno"), // after claim 1's end
        payment(4, "400", "01.09.2021", ""),            // belongs to no claim
        payment(5, "500", "01.10.2021", "3"),           // names no claim
    };
    const StatementResult r = ComputeStatement(claims, payments, fixtureRates());
    const QStringList paid = r.memo.filter(u("uhrazena"));
    EXPECT_EQ(paid, (QStringList{u("Dne 01.03.2021 uhrazena částka: 200"), u("Dne 01.02.2021 uhrazena částka: 100"),
                                 u("Dne 01.08.2021 uhrazena částka: 300")}));
    EXPECT_FALSE(r.settlements.at(3).used);
    EXPECT_FALSE(r.settlements.at(4).used);
}

TEST(Statement, AFailureEndsTheRunWithALineSayingWhereAndWhy)
{
    // Claim 2's due date does not convert: the run stops before its first line.
    const QList<QStringList> claims = {
        claim(1, "1000", "01.01.2013", "31.12.2013", "364", "", "74,79", "1 074,79"),
        claim(2, "1000", "1.1.13x", "31.12.2013", "364", "", "74,79", "1 074,79"),
        claim(3, "1000", "01.01.2013", "31.12.2013", "364", "", "74,79", "1 074,79"),
    };
    StatementResult r = ComputeStatement(claims, {payment(1, "100", "01.04.2013", "1")}, fixtureRates());
    EXPECT_FALSE(r.completed);
    ASSERT_GE(r.memo.size(), 2);
    EXPECT_EQ(r.memo.at(r.memo.size() - 2), u("Pohledávka č.2"));
    EXPECT_EQ(r.memo.last(), u("Výpočet byl přerušen u pohledávky č.2: ") + cz::notADateMessage(u("1.1.13x")));
    EXPECT_EQ(r.stopLine, r.memo.last());
    EXPECT_FALSE(cellAfter(r, 1, 7).isEmpty());
    EXPECT_TRUE(cellAfter(r, 3, 7).isEmpty());

    // A failing rate lookup stops it too, after the lines written so far.
    r = ComputeStatement({claim(1, "1000", "01.01.2013", "31.12.2013", "364", "", "0,00", "0,00")}, {}, RateTable());
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.memo.at(r.memo.size() - 2), u("Sazba: "));
    EXPECT_TRUE(r.memo.last().startsWith(u("Výpočet byl přerušen u pohledávky č.1: "))) << r.memo.last().toStdString();
}

TEST(Statement, APaymentBeforeItsPeriodStartsCountsNoDays)
{
    struct Case {
        const char* name;
        QStringList claim;
    } cases[] = {
        // Statutory, half-year regime: a payment in the year before the due date.
        {"statutory", claim(1, "10000", "15.03.2008", "20.08.2009", "523", "", "1 463,64", "11 463,64")},
        // Contractual: a payment a month before the due date.
        {"contractual", claim(1, "10000", "15.03.2008", "20.08.2009", "523", "10", "1 432,88", "11 432,88")},
    };
    for (const Case& c : cases) {
        const StatementResult r = ComputeStatement({c.claim}, {payment(1, "100", "10.12.2007", "1")}, fixtureRates());
        EXPECT_TRUE(r.completed) << c.name << ": " << r.memo.join('\n').toStdString();
        const qsizetype at = r.memo.indexOf(u("Dne 10.12.2007 uhrazena částka: 100,00"));
        const qsizetype atTyped = r.memo.indexOf(u("Dne 10.12.2007 uhrazena částka: 100"));
        const qsizetype i = at >= 0 ? at : atTyped;
        ASSERT_GE(i, 0) << c.name << ": " << r.memo.join('\n').toStdString();
        EXPECT_EQ(r.memo.at(i + 1), u("Dnů prodlení: 0")) << c.name;
        EXPECT_EQ(r.memo.at(i + 2), u("Úrok: 0,00")) << c.name;
        // The rest of the delay runs from the due date on the reduced principal.
        EXPECT_TRUE(r.memo.contains(u("Dnů prodlení: 523"))) << c.name;
    }
}

} // namespace
