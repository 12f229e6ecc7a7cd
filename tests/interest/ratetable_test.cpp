#include "interestfixture.h"

#include "interest/interestmath.h"

#include "interest/ratetable.h"
#include "shell/czech.h"
#include "testsupport.h"

using interest::RateTable;
using interest::testing::fixtureRates;

namespace {

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

struct LookupCase {
    const char* date;
    const char* rate;
    const char* why;
};

class LookupRateTest : public ::testing::TestWithParam<LookupCase> { };

TEST_P(LookupRateTest, GivesTheRateOfItsRegime)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(fixtureRates().LookupRate(d(c.date)), QString::fromUtf8(c.rate)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, LookupRateTest,
    ::testing::Values(LookupCase{"01.07.2010", "7,75", "repo in force on 30.06.2010, plus 7"},
                      LookupCase{"15.02.2013", "7,5", "February: repo of 31 December of the year before"},
                      LookupCase{"15.08.2012", "7,5",
                                 "August: repo of 30 June of the same year (record of 29.06.2012)"},
                      LookupCase{"15.02.2012", "7,75", "the record of 29.06.2012 is not yet in force on 31.12.2011"},
                      LookupCase{"30.06.2010", "7,75", "last day of the repo-at-the-date regime"},
                      LookupCase{"06.05.2010", "10,5", "the day before a record applies the older one"},
                      LookupCase{"08.08.2008", "10,5", "a record dated exactly on the date applies from that day"},
                      LookupCase{"07.08.2008", "10,75", "one day earlier"},
                      LookupCase{"29.04.2005", "8,75", "first day of the repo regime: repo of that day plus 7"},
                      LookupCase{"28.04.2005", "2", "last day of the discount regime: twice the discount rate"},
                      LookupCase{"01.01.2005", "3", "twice the discount rate of 1,50"},
                      LookupCase{"01.01.2004", "3", "discount record dated exactly on the date"},
                      LookupCase{"31.12.2003", "0", "nothing qualifies in the discount regime: 0"},
                      LookupCase{"01.01.2030", "8,5", "after every record: the newest one, plus 8 since 2014"}),
    testsupport::NamedBy<&LookupCase::why>());

TEST(LookupRate, NeverVisitsTheLastRow)
{
    QList<int> visited;
    EXPECT_EQ(fixtureRates().LookupRate(d("31.12.2003"), &visited), QStringLiteral("0"));
    EXPECT_EQ(visited, (QList<int>{1, 2, 3, 4, 5, 6, 7}));

    // The guard row's date would qualify, yet it is never read.
    visited.clear();
    fixtureRates().LookupRate(d("01.01.1950"), &visited);
    EXPECT_FALSE(visited.contains(8));
}

TEST(LookupRate, StopsAtTheFirstRecordInForce)
{
    QList<int> visited;
    fixtureRates().LookupRate(d("20.06.2013"), &visited);
    EXPECT_EQ(visited, (QList<int>{1}));
    visited.clear();
    fixtureRates().LookupRate(d("07.08.2008"), &visited);
    EXPECT_EQ(visited, (QList<int>{1, 2, 3, 4}));
}

TEST(LookupRate, ThreeRecordsAndADateBetweenTheLastTwoFindsNothing)
{
    const RateTable rates(
        codelist::Rows{{"01.03.2008", "3,00", "2,00"}, {"01.02.2008", "3,00", "2,00"}, {"01.01.2008", "3,00", "2,00"}});
    QList<int> visited;
    EXPECT_EQ(rates.LookupRate(d("15.01.2008"), &visited), QStringLiteral("7"));
    EXPECT_EQ(visited, (QList<int>{1, 2}));
}

TEST(LookupRate, OneRecordServesOnlyDatesFromItsOwn)
{
    const RateTable rates(codelist::Rows{{"01.01.2008", "3,00", "2,00"}});
    EXPECT_EQ(rates.LookupRate(d("01.01.2008")), QStringLiteral("10"));
    EXPECT_EQ(rates.LookupRate(d("01.02.2008")), QStringLiteral("10"));
    EXPECT_EQ(rates.LookupRate(d("31.12.2007")), QStringLiteral("7"));
    EXPECT_EQ(rates.LookupRate(d("01.01.2000")), QStringLiteral("0"));
}

TEST(LookupRate, RateCellsThatAreNotNumbersCountAsZero)
{
    const RateTable rates(
        codelist::Rows{{"01.01.2008", "abc", ""}, {"01.01.2000", "1,00", "1,00"}, {"01.01.1900", "", ""}});
    EXPECT_EQ(rates.LookupRate(d("01.02.2008")), QStringLiteral("7"));
    EXPECT_EQ(rates.LookupRate(d("01.02.2003")), QStringLiteral("2"));
}

TEST(LookupRate, KeepsTheDigitsOfTheRates)
{
    const RateTable rates(
        codelist::Rows{{"02.11.2012", "0,05", "0,05"}, {"01.01.1990", "", "0,05"}, {"01.01.1900", "", ""}});
    EXPECT_EQ(rates.LookupRate(d("01.01.2013")), QStringLiteral("7,05"));
    EXPECT_DOUBLE_EQ(rates.lookup(d("01.01.2013")).value, 7.05);
    EXPECT_EQ(rates.LookupRate(d("01.01.1991")), QStringLiteral("0,1"));
}

struct FailureCase {
    const char* name;
    codelist::Rows rows;
    const char* date;
    const char* message; // empty: no failure
};

TEST(LookupRate, FailsWhereTheSearchReadsADateThatIsNotOne)
{
    const FailureCase cases[] = {
        {"empty table (the file could not be loaded)", {}, "01.01.2010", "Chybí datum."},
        {"empty first row", {{"", "", ""}, {"01.01.2000", "1,00", "1,00"}}, "01.01.2010", "Chybí datum."},
        {"bad date reached by the scan",
         {{"01.03.2008", "3,00", "2,00"}, {"1.2.08x", "3,00", "2,00"}, {"01.01.2008", "", ""}},
         "15.02.2008",
         "„1.2.08x“ není datum."},
        {"bad date below the row found",
         {{"01.03.2008", "3,00", "2,00"}, {"xx", "3,00", "2,00"}, {"01.01.2008", "", ""}},
         "15.03.2008",
         ""},
        {"bad date in the last row, never visited",
         {{"01.03.2008", "3,00", "2,00"}, {"01.02.2008", "3,00", "2,00"}, {"xx", "", ""}},
         "15.01.2008",
         ""},
        {"wrongly split semicolon file",
         {{"01.01.2010;0", "75;0", "25"}, {"01.01.2009;1", "00;0", "25"}},
         "01.01.2011",
         "„01.01.2010;0“ není datum."},
    };
    for (const FailureCase& c : cases) {
        const RateTable rates(c.rows);
        const QString expected = QString::fromUtf8(c.message);
        try {
            rates.LookupRate(d(c.date));
            EXPECT_TRUE(expected.isEmpty()) << c.name;
        } catch (const cz::ConversionError& e) {
            EXPECT_EQ(e.message(), expected) << c.name;
        }
    }
}

TEST(RateTable, KeepsTheFirstThreeFieldsOfEachLineAsRead)
{
    const RateTable rates(codelist::Rows{{"01.01.2008", "3,00", "2,00", "extra"}, {"01.01.2007"}});
    EXPECT_EQ(rates.rowCount(), 2);
    EXPECT_EQ(rates.cell(1, 2), QStringLiteral("2,00"));
    EXPECT_EQ(rates.cell(1, 3), QString());
    EXPECT_EQ(rates.cell(2, 0), QStringLiteral("01.01.2007"));
    EXPECT_EQ(rates.cell(2, 1), QString());
}

TEST(RateTable, AFileOutOfDateOrderIsSortedOnceAndSaysSo)
{
    const RateTable sorted(
        codelist::Rows{{"01.01.2008", "3,00", "2,00"}, {"01.01.2007", "2,00", "1,00"}, {"01.01.1900"}});
    EXPECT_FALSE(sorted.wasReordered());
    const RateTable shuffled(
        codelist::Rows{{"01.01.2007", "2,00", "1,00"}, {"01.01.1900"}, {"01.01.2008", "3,00", "2,00"}});
    EXPECT_TRUE(shuffled.wasReordered());
    EXPECT_EQ(shuffled.cell(1, 0), QStringLiteral("01.01.2008"));
    EXPECT_EQ(shuffled.cell(3, 0), QStringLiteral("01.01.1900"));
    EXPECT_EQ(shuffled.LookupRate(d("01.06.2008")), sorted.LookupRate(d("01.06.2008")));
}

TEST(RateTable, AStatutoryComputationThatFindsNoRateIsRefusedNamingTheDate)
{
    // The fixture's oldest real record is 01.01.2004: a claim due in 2003 finds none.
    try {
        interest::ComputeClaimRow(interest::Statutory, 1000, d("31.12.2003"), d("31.12.2004"), QString(),
                                  fixtureRates());
        ADD_FAILURE() << "no refusal";
    } catch (const cz::ConversionError& e) {
        EXPECT_EQ(e.message(), interest::noRateMessage(d("31.12.2003")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("31.12.2003")));
    }
    // The shown rate keeps the empty result's text.
    EXPECT_EQ(fixtureRates().LookupRate(d("31.12.2003")), QStringLiteral("0"));
}

} // namespace
