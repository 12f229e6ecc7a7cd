/*
 * Checks the interest arithmetic on its own, with no page involved. ComputeClaimRow turns a claim
 * type, amount, due date, end date and rate text into days, interest and owed amount, and
 * ComputeLateFee and ComputeStatutoryInterest are also called directly. Dates are parsed with
 * cz::toDate. Money is compared as text through cz::formatAmount, so each check is on the
 * two-decimal figure the program shows rather than on the raw double. Statutory cases read their
 * rates from the fixture table, and an empty table is used to make the lookup fail.
 */
#include "interestfixture.h"

#include "interest/interestmath.h"
#include "shell/czech.h"
#include "testsupport.h"

using namespace interest;
using interest::testing::fixtureRates;
using testsupport::amt;

namespace {

// Parses a dd.MM.yyyy test date the same way user input is parsed, so every case also goes through
// cz::toDate.
QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

// One ComputeClaimRow case. The rate is the Czech text a user would type, with a decimal comma.
// Interest and owed are the expected formatted amounts, and name labels the failure output.
struct RowCase {
    const char* name;
    int type;
    double amount;
    const char* due;
    const char* end;
    const char* rate;
    int days;
    const char* interest;
    const char* owed;
};

TEST(ComputeClaimRow, GivesTheRowValuesOfEachType)
{
    // Worked figures: 10 000 × 10 % × 366 / 366 = 1 000; 731 days on basis 365 give 2 002,74; 36
    // 600 × 10 % × 365 / 366 = 3 650; 1 000 × 7,3 % × 100 / 365 = 20; 2 000 × 0,05 % × 10 = 10.
    // Fees are 0,25 % a day with at least 25 for each calendar month touched: 100 × 0,0025 × 66 =
    // 16,50 is below 3 × 25, so 75 applies. Equal dates count one fee day but zero contractual
    // days.
    const RowCase cases[] = {
        {"annual, a leap end year makes the basis 366", ContractualAnnual, 10000, "31.12.2019", "31.12.2020", "10", 366,
         "1 000,00", "11 000,00"},
        {"annual, neither end year leap: basis 365 for all days", ContractualAnnual, 10000, "01.01.2019", "01.01.2021",
         "10", 731, "2 002,74", "12 002,74"},
        {"annual, a leap due year alone makes the basis 366", ContractualAnnual, 36600, "01.07.2020", "01.07.2021",
         "10", 365, "3 650,00", "40 250,00"},
        {"annual, rate with a decimal comma", ContractualAnnual, 1000, "01.01.2021", "11.04.2021", "7,3", 100, "20,00",
         "1 020,00"},
        {"daily", ContractualDaily, 2000, "01.01.2021", "11.01.2021", "0,05", 10, "10,00", "2 010,00"},
        {"fee: 0.25 % a day above the monthly minimum", LateFee, 10000, "10.01.2020", "15.03.2020", kFeeRateText, 66,
         "1 650,00", "11 650,00"},
        {"fee: below 25 a month the minimum applies", LateFee, 100, "10.01.2020", "15.03.2020", kFeeRateText, 66,
         "75,00", "175,00"},
        {"fee: equal dates are one day of one month", LateFee, 100, "10.01.2020", "10.01.2020", kFeeRateText, 1,
         "25,00", "125,00"},
        {"fee: exactly 25 a month stays", LateFee, 10000, "01.01.2020", "01.01.2020", kFeeRateText, 1, "25,00",
         "10 025,00"},
        {"statutory, one period from 01.07.2010", Statutory, 10000, "01.07.2010", "31.12.2012", "", 914, "1 940,68",
         "11 940,68"},
        {"statutory, principal first computes alike", StatutoryPrincipalFirst, 10000, "15.03.2008", "20.08.2009", "",
         523, "1 463,64", "11 463,64"},
        {"equal dates: no days, no interest", ContractualAnnual, 5000, "10.01.2020", "10.01.2020", "10", 0, "0,00",
         "5 000,00"},
    };
    const RateTable rates = fixtureRates();
    for (const RowCase& c : cases) {
        const ClaimRowValues v = ComputeClaimRow(c.type, c.amount, d(c.due), d(c.end), QString::fromUtf8(c.rate),
                                                 rates);
        EXPECT_EQ(v.days, c.days) << c.name;
        EXPECT_EQ(cz::formatAmount(v.interest), amt(c.interest)) << c.name;
        EXPECT_EQ(cz::formatAmount(v.owed), amt(c.owed)) << c.name;
    }
}

// Only the two contractual types parse the rate text. A dot decimal is not a Czech number, so both
// must throw ConversionError with exactly this message.
TEST(ComputeClaimRow, ReadsTheRateOnlyForTheContractualTypes)
{
    const RateTable rates = fixtureRates();
    for (int type : {ContractualAnnual, ContractualDaily}) {
        try {
            ComputeClaimRow(type, 1000, d("01.01.2021"), d("01.02.2021"), QStringLiteral("0.05"), rates);
            ADD_FAILURE() << "type " << type << " must read the rate";
        } catch (const cz::ConversionError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("„0.05“ není číslo."));
        }
    }
    // The fee row's rate text is not a Czech number and is never read.
    EXPECT_NO_THROW(
        ComputeClaimRow(LateFee, 1000, d("01.01.2021"), d("01.02.2021"), QLatin1String(kFeeRateText), rates));
    EXPECT_NO_THROW(ComputeClaimRow(Statutory, 1000, d("01.01.2021"), d("01.02.2021"), QStringLiteral("x"), rates));
}

TEST(ComputeClaimRow, AStatutoryClaimFailsWithTheRateLookup)
{
    try {
        // A default RateTable holds no rates, so the statutory lookup finds nothing and the call
        // throws instead of returning zero interest.
        ComputeClaimRow(Statutory, 1000, d("01.01.2021"), d("01.02.2021"), QString(), RateTable());
        ADD_FAILURE() << "an empty table must fail";
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Chybí datum."));
    }
}

TEST(ComputeLateFee, CountsCalendarMonthsFromTheDueMonthToTheEndMonth)
{
    // 31 days over two calendar months: 31 × 0.0025 × 100 = 7,75 < 2 × 25.
    EXPECT_DOUBLE_EQ(ComputeLateFee(31, 100, d("16.01.2020"), d("15.02.2020")), 50);
    // A year boundary: December to January are two months.
    EXPECT_DOUBLE_EQ(ComputeLateFee(2, 100, d("31.12.2020"), d("01.01.2021")), 50);
    // 66 days × 0,0025 × 10 000 = 1 650, which is above the 3 × 25 minimum for January to March,
    // so the daily figure stands.
    EXPECT_DOUBLE_EQ(ComputeLateFee(66, 10000, d("10.01.2020"), d("15.03.2020")), 1650);
}

TEST(ComputeStatutoryInterest, SplitsTheMiddleRegimeIntoHalfYears)
{
    // From 16.03.2008 the span is cut at each half-year boundary, and every period writes six
    // lines and a blank. Worked: 16.03–30.06.2008 is 107 days, and 10 000 × 8,75 % × 107 / 366 =
    // 255,81. The basis is 366 in 2008 and 365 in 2009. Each period's interest is on the original
    // 10 000 while the owed line accumulates: 10 255,81, then plus 540,44, and so on up to 11
    // 463,64.
    const StatutoryInterest s = ComputeStatutoryInterest(10000, d("15.03.2008"), d("20.08.2009"), fixtureRates());
    const QStringList expected = {
        QString::fromUtf8("pololetí od: 01.01.2008"),
        QString::fromUtf8("pololetí do: 30.06.2008"),
        QString::fromUtf8("sazba: 8,75"),
        QString::fromUtf8("počet dní prodlení v daném pololetí: 107"),
        QString::fromUtf8("úrok za dané pololetí: 255,81"),
        QString::fromUtf8("celková dlužná částka: ") + amt("10 255,81"),
        QString(),
        QString::fromUtf8("pololetí od: 01.07.2008"),
        QString::fromUtf8("pololetí do: 31.12.2008"),
        QString::fromUtf8("sazba: 10,75"),
        QString::fromUtf8("počet dní prodlení v daném pololetí: 184"),
        QString::fromUtf8("úrok za dané pololetí: 540,44"),
        QString::fromUtf8("celková dlužná částka: ") + amt("10 796,24"),
        QString(),
        QString::fromUtf8("pololetí od: 01.01.2009"),
        QString::fromUtf8("pololetí do: 30.06.2009"),
        QString::fromUtf8("sazba: 10,5"),
        QString::fromUtf8("počet dní prodlení v daném pololetí: 181"),
        QString::fromUtf8("úrok za dané pololetí: 520,68"),
        QString::fromUtf8("celková dlužná částka: ") + amt("11 316,93"),
        QString(),
        QString::fromUtf8("pololetí od: 01.07.2009"),
        QString::fromUtf8("pololetí do: 31.12.2009"),
        QString::fromUtf8("sazba: 10,5"),
        QString::fromUtf8("počet dní prodlení v daném pololetí: 51"),
        QString::fromUtf8("úrok za dané pololetí: 146,71"),
        QString::fromUtf8("celková dlužná částka: ") + amt("11 463,64"),
        QString(),
    };
    EXPECT_EQ(s.breakdown, expected);
    EXPECT_EQ(cz::formatAmount(s.interest), amt("1 463,64"));
    EXPECT_EQ(cz::formatAmount(s.owed), amt("11 463,64"));
}

TEST(ComputeStatutoryInterest, OnePeriodOutsideTheMiddleRegime)
{
    const RateTable rates = fixtureRates();
    // From 01.07.2010: one period of 914 days at the rate of 01.07.2010's half-year.
    StatutoryInterest s = ComputeStatutoryInterest(10000, d("01.07.2010"), d("31.12.2012"), rates);
    // An empty breakdown marks the single-period regimes; only the half-year regime writes lines.
    EXPECT_TRUE(s.breakdown.isEmpty());
    EXPECT_DOUBLE_EQ(s.interest, 10000 * 914 * 7.75 / 100 / 365);
    // Before 28.04.2005: twice the discount rate of the start day, basis 365
    // even in a leap year.
    s = ComputeStatutoryInterest(10000, d("01.01.2004"), d("01.01.2005"), rates);
    EXPECT_TRUE(s.breakdown.isEmpty());
    EXPECT_EQ(cz::formatAmount(s.interest), QStringLiteral("300,82")); // 366 days × 3 % ÷ 365
}

TEST(ComputeStatutoryInterest, TheTwentyEighthOfAprilTwoThousandFiveStartsTheHalfYears)
{
    // 28.04.2005 itself is not counted, so the first period runs 29.04–30.06.2005: 63 days at 3 %
    // give 51,78. Then 184 days at 8,75 % give 441,10. Together that is 492,88, and the 14 lines
    // are two periods.
    const StatutoryInterest s = ComputeStatutoryInterest(10000, d("28.04.2005"), d("31.12.2005"), fixtureRates());
    ASSERT_EQ(s.breakdown.size(), 14);
    EXPECT_EQ(s.breakdown.at(0), QString::fromUtf8("pololetí od: 01.01.2005"));
    EXPECT_EQ(s.breakdown.at(2), QString::fromUtf8("sazba: 3")); // twice the discount rate
    EXPECT_EQ(s.breakdown.at(3), QString::fromUtf8("počet dní prodlení v daném pololetí: 63"));
    EXPECT_EQ(s.breakdown.at(9), QString::fromUtf8("sazba: 8,75"));
    EXPECT_EQ(cz::formatAmount(s.interest), QStringLiteral("492,88"));
}

TEST(ComputeStatutoryInterest, SpansThatRunBackwards)
{
    const RateTable rates = fixtureRates();
    // Within one half-year, and across half-years of one year: negative days,
    // returned as computed, in one period.
    StatutoryInterest s = ComputeStatutoryInterest(10000, d("11.03.2008"), d("01.03.2008"), rates);
    EXPECT_EQ(s.breakdown.at(3), QString::fromUtf8("počet dní prodlení v daném pololetí: -10"));
    EXPECT_LT(s.interest, 0);
    s = ComputeStatutoryInterest(10000, d("01.09.2008"), d("01.03.2008"), rates);
    // Seven lines means one period, even though 01.03 and 01.09.2008 lie in different half-years.
    EXPECT_EQ(s.breakdown.size(), 7);
    EXPECT_EQ(s.breakdown.at(3), QString::fromUtf8("počet dní prodlení v daném pololetí: -184"));
    // One-period regimes likewise.
    s = ComputeStatutoryInterest(10000, d("01.01.2013"), d("01.01.2012"), rates);
    EXPECT_DOUBLE_EQ(s.interest, -366 * (7.5 / 100 / 365) * 10000);
    // Into an earlier year in the half-year regime: cannot be computed.
    EXPECT_THROW(ComputeStatutoryInterest(10000, d("15.03.2008"), d("10.12.2007"), rates), ComputationError);
}

TEST(ComputeStatutoryInterest, AFullYearWeighsTheHalfYearsByTheirDays)
{
    // With 36 600 on basis 366, each day at one percent earns exactly 1, so the interest equals
    // the sum of days × rate over both half-years.
    const StatutoryInterest s = ComputeStatutoryInterest(36600, d("31.12.2007"), d("31.12.2008"), fixtureRates());
    // 31.12.2007 is not counted: 182 days of H1 2008 at 8,75 and 184 of H2 at 10,75, basis 366.
    EXPECT_NEAR(s.interest, 182 * 8.75 + 184 * 10.75, 1e-9);
}

} // namespace
