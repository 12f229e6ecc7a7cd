// A matter saved and opened again shows, sums and prints the debt with its
// payments applied, with no "Vypočítat" pressed in between: an assistant who
// opens a file and prints it must send the right figure.
#include "document/document.h"
#include "documentfixture.h"
#include "interest/interestmath.h"
#include "reports/reportdata.h"
#include "shell/czech.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doctest;
using testsupport::amt;
using testsupport::u;

namespace {

const QString kClaims = QStringLiteral("frxUserDataSetUrokPohledavky");

// 25 000 Kč due 10.01.2025, paid 5 000 on 01.03.2025 and 8 000 on 15.09.2025,
// interest to 13.12.2026 at 12 % (repo 4 % on the first day of the delay
// + 8 points). Interest first:
//   50 days on 25 000,00 -> 410,96; principal 20 410,96
//   198 days on 20 410,96 -> 1 328,67; principal 13 739,63
//   454 days on 13 739,63 -> 2 050,78; owed 15 790,41
// Without the payments it would be 30 769,86.
void fillMatter(Calculation& calc)
{
    addClaim(calc, interest::Statutory, "25000", "10.01.2025", "13.12.2026", "", "");
    addPayment(calc, "5000", "01.03.2025", "1");
    addPayment(calc, "8000", "15.09.2025", "1");
    calc.client = u("Klient");
    calc.subject = u("Faktura 1/2025");
}

} // namespace

TEST(ReopenedMatter, ShowsSumsAndPrintsTheDebtWithThePaymentsApplied)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vec.xml"));
    QString statementWhenSaved;
    {
        Calculation calc;
        interest::keepStatementCurrent(calc, rates());
        fillMatter(calc);
        calc.ensureStatementCurrent();
        statementWhenSaved = calc.statement;
        ASSERT_EQ(document::save(path, calc, programFolder()).status, document::SaveResult::Saved);
    }

    Calculation reopened;
    RecordingMessages messages;
    ASSERT_TRUE(document::open(path, reopened, rates(), messages).opened);

    // The report data asks for a current statement first.
    const report::InterestSource source(reopened);
    EXPECT_EQ(source.fieldValue(kClaims, QStringLiteral("debt"), 0), amt("15 790,41"));
    EXPECT_EQ(source.fieldValue(kClaims, QStringLiteral("interest"), 0), amt("2 050,78"));
    EXPECT_EQ(source.fieldValue(kClaims, QStringLiteral("tarif"), 0), u("12,00 % od 11.01.2025"));
    EXPECT_EQ(source.variable(QStringLiteral("suma1")), u("Celk.dlužná částka: ") + amt("15 790,41"));
    EXPECT_EQ(source.variable(QStringLiteral("suma_urok")), u("Celková suma úroků: ") + amt("2 050,78"));

    const QString statement = source.variable(QStringLiteral("suma_celk"));
    EXPECT_EQ(statement, statementWhenSaved);
    const QStringList lines = statement.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(u("Pohledávka č.1, sazba: 12,00 % od 11.01.2025"))) << statement.toStdString();
    EXPECT_TRUE(lines.contains(u("Dne 01.03.2025 uhrazena částka: ") + amt("5 000,00")));
    EXPECT_TRUE(lines.contains(u("Dne 15.09.2025 uhrazena částka: ") + amt("8 000,00")));
    EXPECT_EQ(lines.last(), u("Dlužná částka: ") + amt("15 790,41"));

    // The grid and its sum row say the same.
    const CalcGrid& claims = reopened.grid(Calculation::Claims);
    EXPECT_EQ(claims.cell(1, interest::claimcol::Owed), amt("15 790,41"));
    EXPECT_EQ(claims.sumText(interest::claimcol::Owed), u("15790,41"));
    EXPECT_EQ(claims.shownText(1, interest::claimcol::Rate), u("12,00 % od 11.01.2025"));
    // What the file keeps to tell the claim's kind is untouched.
    EXPECT_EQ(claims.cell(1, interest::claimcol::Rate), QString());
}

// Every change of a claim or a payment leaves the statement stale until it
// is read; the next reader gets the account of the rows as they are now.
TEST(ReopenedMatter, TheStatementFollowsEveryChangeOfTheRows)
{
    Calculation calc;
    interest::keepStatementCurrent(calc, rates());
    const auto owed = [&] {
        calc.ensureStatementCurrent();
        return calc.claims().cell(1, interest::claimcol::Owed);
    };
    addClaim(calc, interest::Statutory, "25000", "10.01.2025", "13.12.2026", "", "");
    EXPECT_EQ(owed(), amt("30 769,86"));
    addPayment(calc, "5000", "01.03.2025", "1");
    addPayment(calc, "8000", "15.09.2025", "1");
    EXPECT_EQ(owed(), amt("15 790,41"));

    // The last payment goes: the debt and the interest grow back, and the
    // statement no longer names it.
    ASSERT_TRUE(interest::deletePayment(calc, 2));
    const double principal = 25000 + 25000 * 0.12 / 365 * 50 - 5000;
    const double lastInterest = principal * 0.12 / 365 * (198 + 454);
    EXPECT_EQ(owed(), cz::formatAmount(principal + lastInterest));
    EXPECT_FALSE(calc.statement.contains(u("15.09.2025")));

    // No payment left: the claim's own values come back as "Přidat" wrote them.
    ASSERT_TRUE(interest::deletePayment(calc, 1));
    EXPECT_EQ(owed(), amt("30 769,86"));
    EXPECT_EQ(calc.claims().cell(1, interest::claimcol::Interest), amt("5 769,86"));

    // A contractual claim's interest cell is the statement's too once a
    // payment is gone again.
    addClaim(calc, interest::ContractualAnnual, "1000", "01.01.2025", "31.12.2025", "10", "");
    addPayment(calc, "500", "01.07.2025", "2");
    calc.ensureStatementCurrent();
    ASSERT_TRUE(interest::deletePayment(calc, 1));
    calc.ensureStatementCurrent();
    EXPECT_EQ(calc.claims().cell(2, interest::claimcol::Owed), amt("1 099,73"));

    // A claim deleted: the statement holds the claims left.
    interest::InterestForm form;
    ASSERT_TRUE(interest::deleteClaim(form, calc, 1));
    calc.ensureStatementCurrent();
    EXPECT_FALSE(calc.statement.contains(u("Pohledávka č.2")));
    EXPECT_TRUE(calc.statement.contains(u("Pohledávka č.1, sazba: 10")));
}
