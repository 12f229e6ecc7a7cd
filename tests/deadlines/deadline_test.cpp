// The arithmetic of deadlines: units, month ends, leap years, suspensions and
// the non-working days passed over.
#include "deadlines/deadline.h"
#include "testsupport.h"

using namespace deadlines;

namespace {

struct Case {
    QDate event;
    Unit unit;
    qint64 count;
    QDate end;
    const char* text;
};

} // namespace

TEST(Deadline, EndsOfTheExamples)
{
    const Case cases[] = {
        {QDate(2014, 1, 15), Unit::Days, 15, QDate(2014, 1, 30), "čtvrtek, 30.01.2014"},
        {QDate(2013, 12, 20), Unit::Days, 5, QDate(2013, 12, 27), "pátek, 27.12.2013"},
        {QDate(2013, 3, 22), Unit::Days, 10, QDate(2013, 4, 2), "úterý, 02.04.2013"},
        {QDate(2014, 6, 30), Unit::Days, 6, QDate(2014, 7, 7), "pondělí, 07.07.2014"},
        {QDate(2010, 1, 1), Unit::Days, 0, QDate(2010, 1, 4), "pondělí, 04.01.2010"},
        {QDate(2013, 3, 1), Unit::Weeks, 2, QDate(2013, 3, 15), "pátek, 15.03.2013"},
        {QDate(2013, 1, 31), Unit::Months, 1, QDate(2013, 2, 28), "čtvrtek, 28.02.2013"},
        // The day of the event's number, or the month's last day.
        {QDate(2013, 1, 30), Unit::Months, 1, QDate(2013, 2, 28), "čtvrtek, 28.02.2013"},
        {QDate(2011, 2, 28), Unit::Years, 1, QDate(2012, 2, 28), "úterý, 28.02.2012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.toString(Qt::ISODate).toStdString());
        const std::optional<Deadline> d = computeDeadline(c.event, c.unit, c.count);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->end, c.end);
        EXPECT_EQ(endText(d->end), QString::fromUtf8(c.text));
        EXPECT_EQ(d->firstDay, c.event.addDays(1));
    }
}

TEST(Deadline, MonthEndsAndLeapYears)
{
    // Raw ends (before moving off a non-working day) of months and years.
    const Case cases[] = {
        {QDate(2014, 4, 30), Unit::Months, 1, QDate(2014, 5, 30), ""},
        {QDate(2013, 2, 28), Unit::Months, 1, QDate(2013, 3, 28), ""},
        {QDate(2014, 3, 31), Unit::Months, 1, QDate(2014, 4, 30), ""},
        {QDate(2014, 8, 31), Unit::Months, 6, QDate(2015, 2, 28), ""},
        {QDate(2015, 8, 31), Unit::Months, 6, QDate(2016, 2, 29), ""},
        {QDate(2012, 1, 31), Unit::Months, 1, QDate(2012, 2, 29), ""},
        {QDate(2012, 2, 29), Unit::Years, 1, QDate(2013, 2, 28), ""},
        {QDate(2012, 2, 29), Unit::Years, 4, QDate(2016, 2, 29), ""},
        {QDate(2011, 2, 28), Unit::Years, 1, QDate(2012, 2, 28), ""},
        {QDate(2014, 12, 31), Unit::Months, 2, QDate(2015, 2, 28), ""},
        {QDate(2014, 1, 15), Unit::Months, 0, QDate(2014, 1, 15), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.toString(Qt::ISODate).toStdString());
        const std::optional<Deadline> d = computeDeadline(c.event, c.unit, c.count);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->rawEnd, c.end);
    }
}

TEST(Deadline, GoodFridayMovesTheEndFrom2016)
{
    // Raw end on Good Friday: 2015 keeps it, 2016 moves past Easter Monday.
    const std::optional<Deadline> before = computeDeadline(QDate(2015, 3, 24), Unit::Days, 10);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->end, QDate(2015, 4, 3));
    const std::optional<Deadline> after = computeDeadline(QDate(2016, 3, 15), Unit::Days, 10);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->end, QDate(2016, 3, 29));
    ASSERT_EQ(after->skipped.size(), 4);
    EXPECT_EQ(after->skipped.at(0).reason, QStringLiteral("Velký pátek"));
    EXPECT_EQ(after->skipped.at(1).reason, QStringLiteral("sobota"));
    EXPECT_EQ(after->skipped.at(3).reason, QStringLiteral("Velikonoční pondělí"));
}

TEST(Deadline, OnlyTheSuspensionWithinTheRunningDeadlineCounts)
{
    // 10 days from 1 March 2013: the days 2 to 11 March.
    struct SCase {
        Suspension s;
        qint64 days;
        QDate end;
    };
    const SCase cases[] = {
        {{QDate(2013, 3, 5), QDate(2013, 3, 7)}, 3, QDate(2013, 3, 14)},
        // the same day: one day
        {{QDate(2013, 3, 5), QDate(2013, 3, 5)}, 1, QDate(2013, 3, 12)},
        // after the deadline has ended: nothing
        {{QDate(2013, 5, 1), QDate(2013, 5, 10)}, 0, QDate(2013, 3, 11)},
        {{QDate(2013, 3, 12), QDate(2013, 3, 13)}, 0, QDate(2013, 3, 11)},
        // beginning on the last day: the whole suspension
        {{QDate(2013, 3, 11), QDate(2013, 3, 12)}, 2, QDate(2013, 3, 13)},
        // over before the deadline began: nothing
        {{QDate(2013, 2, 1), QDate(2013, 3, 1)}, 0, QDate(2013, 3, 11)},
        // begun before the event: from the deadline's first day on
        {{QDate(2013, 2, 25), QDate(2013, 3, 3)}, 2, QDate(2013, 3, 13)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.s.from.toString().toStdString() + " - " + c.s.to.toString().toStdString());
        const std::optional<Deadline> d = computeDeadline(QDate(2013, 3, 1), Unit::Days, 10, c.s);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->suspensionDays, c.days);
        EXPECT_EQ(d->counted.has_value(), c.days > 0);
        EXPECT_EQ(d->end, c.end);
        EXPECT_EQ(d->suspension, c.s);
    }
    // Ending before it begins: no deadline (the page refuses it in words).
    EXPECT_FALSE(computeDeadline(QDate(2013, 3, 1), Unit::Days, 10, Suspension{QDate(2013, 3, 7), QDate(2013, 3, 5)}));
    // Months: the suspension is added to the month's end.
    const std::optional<Deadline> m = computeDeadline(QDate(2014, 4, 30), Unit::Months, 1,
                                                      Suspension{QDate(2014, 5, 5), QDate(2014, 5, 6)});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->end, QDate(2014, 6, 2)); // 1 June is a Sunday
}

TEST(Deadline, ExplanationNamesEverySkippedDay)
{
    const std::optional<Deadline> d = computeDeadline(QDate(2013, 12, 20), Unit::Days, 5);
    ASSERT_TRUE(d);
    EXPECT_EQ(explanation(*d), QStringLiteral("konec podle počtu jednotek: středa, 25.12.2013\n"
                                              "25.12.2013 není pracovní den (1. svátek vánoční)\n"
                                              "26.12.2013 není pracovní den (2. svátek vánoční)\n"
                                              "konec lhůty: pátek, 27.12.2013"));
}

TEST(Deadline, EndsOutsideTheCalendarAreRefused)
{
    EXPECT_FALSE(computeDeadline(QDate(2014, 1, 1), Unit::Years, 9000));
    EXPECT_FALSE(computeDeadline(QDate(2014, 1, 1), Unit::Days, kMaxCount + 1));
    EXPECT_TRUE(computeDeadline(QDate(2014, 1, 1), Unit::Years, 100));
}

TEST(Deadline, DayCountWords)
{
    const std::pair<qint64, const char*> cases[] = {{1, "1 den"}, {2, "2 dny"},   {4, "4 dny"},
                                                    {5, "5 dní"}, {31, "31 dní"}, {0, "0 dní"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(dayCountText(n), QString::fromUtf8(text));
}
