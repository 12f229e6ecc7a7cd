// Easter, the working-day test, the holiday table of the calendar marks and
// the historical holiday list.
#include "deadlines/holidays.h"
#include "testsupport.h"

#include <algorithm>

using namespace deadlines;

namespace {

// Gauss's rule with its century table, as offices have long computed Easter
// by hand: the Gregorian computation must agree with it wherever it applies.
QDate gaussEaster(int y)
{
    struct Century {
        int to, m, n;
    };
    const Century table[] = {{1699, 22, 2}, {1799, 23, 3}, {1899, 23, 4}, {2099, 24, 5},
                             {2199, 24, 6}, {2299, 25, 0}, {2399, 26, 1}};
    int m = 0, n = 0;
    for (const Century& c : table) {
        if (y <= c.to) {
            m = c.m;
            n = c.n;
            break;
        }
    }
    const int a = y % 19, b = y % 4, c = y % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    if (d + e + 22 <= 31)
        return QDate(y, 3, 22 + d + e);
    // April results map 26 to 19, and map 25 to 18 only when d = 28, e = 6 and a > 10. This keeps
    // Easter no later than 25 April.
    int day = d + e - 9;
    if (day == 26)
        day = 19;
    else if (day == 25 && d == 28 && e == 6 && a > 10)
        day = 18;
    return QDate(y, 4, day);
}

} // namespace

TEST(Easter, KnownSundays)
{
    // The list includes 1583, the first full Gregorian year, and 2400, which lies beyond the Gauss
    // table and is checked only here.
    const std::pair<int, QDate> cases[] = {
        {2008, QDate(2008, 3, 23)}, {2049, QDate(2049, 4, 18)}, {2076, QDate(2076, 4, 19)}, {2016, QDate(2016, 3, 27)},
        {2024, QDate(2024, 3, 31)}, {1954, QDate(1954, 4, 18)}, {1583, QDate(1583, 4, 10)}, {2400, QDate(2400, 4, 16)},
    };
    for (const auto& [year, sunday] : cases)
        EXPECT_EQ(easterSunday(year), sunday) << year;
}

TEST(Easter, AgreesWithGaussWhereHisTableApplies)
{
    // Every year the Gauss table covers must give the same date, and that date must be a Sunday.
    for (int y = 1583; y <= 2399; ++y) {
        ASSERT_EQ(easterSunday(y), gaussEaster(y)) << y;
        ASSERT_EQ(easterSunday(y).dayOfWeek(), Qt::Sunday) << y;
    }
}

TEST(WorkingDay, DaysAndTheirReasons)
{
    struct Case {
        QDate date;
        const char* reason; // "" for a working day
    };
    // For weekend days the reason is the weekday's name ("neděle", "sobota"). Two holidays on one
    // day are joined with ", ", whereas HolidayTable::nameAt joins them with "\r".
    const Case cases[] = {
        {QDate(2008, 3, 24), "Velikonoční pondělí"},
        {QDate(2049, 4, 19), "Velikonoční pondělí"},
        {QDate(2049, 4, 26), ""},
        {QDate(2076, 4, 20), "Velikonoční pondělí"},
        {QDate(1995, 9, 28), "Den české státnosti"},
        {QDate(1995, 11, 17), "Den boje za svobodu a demokracii"},
        {QDate(1975, 7, 6), "neděle"},
        {QDate(1976, 7, 6), "Den upálení mistra Jana Husa"},
        {QDate(2010, 1, 1), "Den obnovy samostatného českého státu, Nový rok"},
        {QDate(2014, 7, 5), "sobota"},
        {QDate(2014, 7, 7), ""},
        {QDate(2013, 12, 27), ""},
        // Good Friday: an ordinary day up to 2015, a holiday from 2016.
        {QDate(2015, 4, 3), ""},
        {QDate(2016, 3, 25), "Velký pátek"},
        {QDate(2024, 3, 29), "Velký pátek"},
        {QDate(1990, 4, 13), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(nonWorkingReason(c.date), QString::fromUtf8(c.reason));
        EXPECT_EQ(isWorkingDay(c.date), *c.reason == 0);
    }
}

TEST(HolidayTable, YearsAndEntries)
{
    const HolidayTable& table = HolidayTable::instance();
    // 58 years of twelve days, and Good Friday in the 35 years from 2016.
    EXPECT_EQ(table.entries().size(), 58 * 12 + 35);
    EXPECT_EQ(table.entries().first().date, QDate(1993, 1, 1));
    EXPECT_EQ(table.nameAt(QDate(2010, 1, 1)), QStringLiteral("Den obnovy samostatného českého státu\rNový rok"));
    EXPECT_EQ(table.nameAt(QDate(2049, 4, 19)), QStringLiteral("Velikonoční pondělí"));
    EXPECT_EQ(table.nameAt(QDate(1995, 9, 28)), QStringLiteral("Den české státnosti"));
    EXPECT_EQ(table.nameAt(QDate(2016, 3, 25)), QStringLiteral("Velký pátek"));
    EXPECT_TRUE(table.nameAt(QDate(2015, 4, 3)).isEmpty());
    EXPECT_TRUE(table.nameAt(QDate(1992, 12, 24)).isEmpty());
    EXPECT_TRUE(table.nameAt(QDate(2051, 1, 1)).isEmpty());
    // `between` includes both bounds, so 8 May, the last day asked for, is the fourth entry. The
    // four entries are Good Friday, Easter Monday, 1 May and 8 May.
    const QList<HolidayEntry> april = table.between(QDate(2016, 3, 1), QDate(2016, 5, 8));
    ASSERT_EQ(april.size(), 4);
    EXPECT_EQ(april.at(0).date, QDate(2016, 3, 25));
    EXPECT_EQ(april.at(1).date, QDate(2016, 3, 28));
    EXPECT_EQ(april.at(3).date, QDate(2016, 5, 8));
}

TEST(HolidayNames, SeventeenthNovemberIsAlsoInternationalStudentsDaySince2019)
{
    // Renamed by the law 48/2019 Sb., in force from 15 February 2019.
    const QString before = QStringLiteral("Den boje za svobodu a demokracii");
    const QString since = QStringLiteral("Den boje za svobodu a demokracii a Mezinárodní den studentstva");
    struct Case {
        int year;
        QString name;
    };
    for (const Case& c : {Case{2018, before}, Case{2019, since}, Case{2026, since}}) {
        SCOPED_TRACE(c.year);
        const QDate day(c.year, 11, 17);
        EXPECT_EQ(HolidayTable::instance().nameAt(day), c.name);
        const QList<HolidayListRow> list = holidayList(c.year);
        const auto row = std::find_if(list.cbegin(), list.cend(),
                                      [](const HolidayListRow& r) { return r.date == "17.11."; });
        ASSERT_NE(row, list.cend());
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(list.size(), 13); // renamed, not added
        // The name is checked only on weekdays, because on a weekend the reason is the weekday's
        // name (17.11.2018 is a Saturday). The day is still non-working in every case.
        if (day.dayOfWeek() < Qt::Saturday) {
            EXPECT_EQ(nonWorkingReason(day), c.name);
        }
        EXPECT_FALSE(isWorkingDay(day));
    }
    // listStartYear keeps a year the list covers, and turns a later one into kListLastYear.
    EXPECT_EQ(listStartYear(QDate(2026, 12, 13)), 2026);
    EXPECT_EQ(listStartYear(QDate(2150, 1, 1)), kListLastYear);
}

TEST(HolidayList, ErasOfTheList)
{
    struct Case {
        int year;
        int rows;
        int row; // a row to look at
        const char* date;
        const char* name;
    };
    const Case cases[] = {
        {1951, 7, 3, "09.05.", "Výročí osvobození Československa Sovětskou armádou"},
        {1990, 7, 4, "28.10.", "Den znárodnění"},
        {1991, 9, 3, "09.05.", "Den osvobození od fašismu"},
        {1992, 9, 3, "08.05.", "Den osvobození od fašismu"},
        {1995, 9, 6, "24.12.", "Štědrý den"},
        {2000, 9, 8, "26.12.", "Druhý svátek vánoční"},
        {2001, 12, 3, "08.05.", "Den vítězství"},
        {2008, 12, 1, "24.03.", "Velikonoce"},
        {2015, 12, 1, "06.04.", "Velikonoce"},
        {2016, 13, 1, "25.03.", "Velký pátek"},
        {2016, 13, 2, "28.03.", "Velikonoce"},
        {2049, 13, 2, "19.04.", "Velikonoce"},
        {2100, 13, 0, "01.01.", "Nový rok"},
    };
    // Each case fixes the row count of its year and the date and name of one row, so a change of
    // era shows up as a count or name mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const QList<HolidayListRow> rows = holidayList(c.year);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.at(c.row).date, QString::fromUtf8(c.date));
        EXPECT_EQ(rows.at(c.row).name, QString::fromUtf8(c.name));
    }
    // Years before 1951 and after 2100 have no list at all.
    EXPECT_TRUE(holidayList(1950).isEmpty());
    EXPECT_TRUE(holidayList(2101).isEmpty());
}

TEST(HolidayList, TheListIsTheLawOfItsYearNotTheDeadlines)
{
    // 28 September and 17 November 1995 count for deadlines but the law of
    // 1995 did not name them.
    for (const HolidayListRow& row : holidayList(1995)) {
        EXPECT_NE(row.date, QStringLiteral("28.09."));
        EXPECT_NE(row.date, QStringLiteral("17.11."));
    }
}
