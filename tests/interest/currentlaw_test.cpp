// Statutory interest of delays that began from 1. 7. 2010 on, against the
// shipped rate file: the regime of the delay's first day, its rate for the
// whole delay, and the end of the general late-payment fee.
#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/statement.h"
#include "interest/statutoryrules.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace interest;

namespace {

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

const RateTable& shippedRates()
{
    static const RateTable rates = LoadRateTable(QStringLiteral(TOLARIUS_BIN_DIR));
    return rates;
}

struct RateCase {
    const char* delayBegan;
    const char* rate;
};

// Each boundary of the regimes and of the bank's moves, the day before and the day of.
TEST(CurrentLaw, LookupRateGivesTheRateOfADelayThatBeganThatDay)
{
    const RateCase cases[] = {
        {"30.06.2013", "7,05"},                           // repo 0,05 of 31.12.2012 + 7
        {"01.07.2013", "8,05"},                           // + 8 from 1. 7. 2013
        {"31.12.2013", "8,05"},                           // repo of 30.06.2013 + 8
        {"01.01.2014", "8,05"},                           // repo in force on 1. 1. 2014 + 8
        {"30.06.2022", "11,75"},                          // repo of 01.01.2022 (3,75) + 8
        {"01.07.2022", "15"},                             // repo of 01.07.2022 (7,00) + 8
        {"31.12.2023", "15"},    {"01.01.2024", "14,75"}, // 6,75 + 8
        {"01.07.2024", "12,75"},                          // 4,75 + 8
        {"01.01.2026", "11,5"},                           // 3,50 + 8
    };
    for (const RateCase& c : cases)
        EXPECT_EQ(shippedRates().LookupRate(d(c.delayBegan)), QString::fromUtf8(c.rate)) << c.delayBegan;
}

TEST(CurrentLaw, WorkedExampleOfA2024Claim)
{
    // Due 15.03.2024: the delay began on 16.03.2024, in the half-year that
    // began on 01.01.2024 with the repo rate at 6,75 %.
    const ClaimRowValues v = ComputeClaimRow(Statutory, 10000, d("15.03.2024"), d("13.12.2026"), QString(),
                                             shippedRates());
    EXPECT_EQ(v.days, 1003);
    EXPECT_EQ(cz::formatAmount(v.interest), QString::fromUtf8("4\u00a0053,22"));
}

TEST(CurrentLaw, TheRegimeFollowsTheFirstDayOfTheDelay)
{
    // Due on the last day of a half-year: the delay began in the next one.
    EXPECT_EQ(regimeDateOfDelay(d("31.12.2013")), d("01.01.2014"));
    EXPECT_EQ(regimeDateOfDelay(d("30.06.2010")), d("01.07.2010"));
    // Delays that began earlier keep their due date.
    EXPECT_EQ(regimeDateOfDelay(d("29.06.2010")), d("29.06.2010"));
    const auto rate = fixedStatutoryRate(d("31.12.2013"), shippedRates());
    ASSERT_TRUE(rate.has_value());
    EXPECT_EQ(rate->text, QStringLiteral("8,05"));
    EXPECT_FALSE(fixedStatutoryRate(d("29.06.2010"), shippedRates()).has_value());
}

TEST(CurrentLaw, TheStatementKeepsTheRateOfTheDelayAcrossPayments)
{
    // Due 31.05.2024 (rate 14,75 %); a payment on 15.08.2024 starts a period
    // in a half-year whose own rate would be 12,75 %.
    const QList<QStringList> claims = {{"1", "10000", "31.05.2024", "31.12.2024", "214", "", "", "", "", ""}};
    const QList<QStringList> payments = {{"1", "1000", "15.08.2024", "1"}};
    const StatementResult r = ComputeStatement(claims, payments, shippedRates());
    ASSERT_TRUE(r.completed);
    const double first = onePeriodInterest(10000, 76, 14.75);
    const double second = onePeriodInterest(10000 + first - 1000, 138, 14.75);
    EXPECT_TRUE(r.memo.contains(QString::fromUtf8("Úrok: ") + cz::formatAmount(second)))
        << r.memo.join('\n').toStdString();
}

struct LateFeeCase {
    const char* due;
    bool warned;
};

TEST(CurrentLaw, ALateFeeOfADelayFrom2014IsAddedWithAWarning)
{
    const LateFeeCase cases[] = {{"31.12.2013", false}, {"01.01.2014", true}};
    for (const LateFeeCase& c : cases) {
        Calculation calc;
        RecordingMessages messages;
        InterestForm form;
        chooseClaimKind(form, LateFee);
        form.amountText = QStringLiteral("100");
        form.dueDateText = QString::fromLatin1(c.due);
        form.endDateText = QStringLiteral("31.01.2014");
        EXPECT_TRUE(interest::addClaim(form, calc, messages, shippedRates()).added) << c.due;
        EXPECT_EQ(messages.entries().size(), c.warned ? 1 : 0) << c.due;
        if (c.warned) {
            EXPECT_EQ(messages.entries().first().text, lateFeeEndedWarning());
            EXPECT_EQ(messages.entries().first().caption, QString::fromUtf8("Upozornění"));
        }
    }
}

} // namespace
