// The page logic of "Lhůtník": what the two deadlines draw into the
// calendar, the clearing, the length of a period and the .ics hand-over.
#include "deadlines/deadlinelogic.h"
#include "testsupport.h"

#include <QDateTime>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>

using namespace deadlines;

namespace {

DeadlineForm form(int type, const char* count, const char* event, const char* from = "", const char* to = "")
{
    DeadlineForm f;
    f.type = type;
    f.count = QString::fromUtf8(count);
    f.event = QString::fromUtf8(event);
    f.suspensionFrom = QString::fromUtf8(from);
    f.suspensionTo = QString::fromUtf8(to);
    return f;
}

Bar bar(QDate from, QDate to, const char* text, quint32 colour, int tag, bool readOnly = false)
{
    return {from, to, QString::fromUtf8(text), colour, tag, true, readOnly};
}

} // namespace

TEST(DeadlineLogic, SuspensionDrawsThreeBarsAndMarks)
{
    CalendarState cal;
    const DeadlineOutcome out = computeDeadline(1, form(0, "10", "1.3.2013", "5.3.2013", "7.3.2013"), cal);
    ASSERT_EQ(out.status, DeadlineStatus::Computed);
    EXPECT_EQ(out.resultText, QStringLiteral("čtvrtek, 14.03.2013"));
    EXPECT_EQ(cal.bars, (QList<Bar>{bar(QDate(2013, 3, 2), QDate(2013, 3, 4), "    Lhůta 1", colour::Blue, 1),
                                    bar(QDate(2013, 3, 5), QDate(2013, 3, 7), "    Stavění lhůty 1", colour::Red, 1),
                                    bar(QDate(2013, 3, 8), QDate(2013, 3, 14), "    Lhůta 1", colour::Blue, 1)}));
    ASSERT_EQ(cal.marks.size(), 3);
    EXPECT_EQ(cal.markOn(QDate(2013, 3, 6))->colour, colour::Red);
    EXPECT_EQ(cal.markOn(QDate(2013, 3, 8))->colour, colour::Green);
    EXPECT_EQ(cal.shownMonth, QDate(2013, 3, 2));
    // A second deadline over the same days: the year view shows both.
    computeDeadline(2, form(0, "3", "4.3.2013"), cal);
    const QList<DayMarks> both = cal.marksOn(QDate(2013, 3, 6));
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.at(0).colour, colour::Red);
    EXPECT_EQ(both.at(1).colour, colour::Purple);
}

TEST(DeadlineLogic, SecondDeadlineReplacesOnlyItsOwnBars)
{
    CalendarState cal;
    DeadlineForm first = form(0, "15", "15.1.2014");
    first.name = QStringLiteral("Odvolání");
    ASSERT_EQ(computeDeadline(1, first, cal).status, DeadlineStatus::Computed);
    EXPECT_EQ(cal.bars,
              (QList<Bar>{bar(QDate(2014, 1, 16), QDate(2014, 1, 30), "    Odvolání", colour::Blue, 1, true)}));
    DeadlineForm second = form(1, "2", "20.1.2014", "22.1.2014", "23.1.2014");
    second.suspensionName = QStringLiteral("Přerušení");
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(computeDeadline(2, second, cal).status, DeadlineStatus::Computed);
    ASSERT_EQ(cal.bars.size(), 4);
    EXPECT_EQ(cal.bars.at(1), bar(QDate(2014, 1, 21), QDate(2014, 1, 21), "    Lhůta 2", colour::Purple, 2));
    EXPECT_EQ(cal.bars.at(2).text, QStringLiteral("    Přerušení"));
    EXPECT_EQ(cal.bars.at(3).to, QDate(2014, 2, 5));
    // Deadline 2 with a suspension is in the year view as well: its running
    // days purple, the suspension red.
    EXPECT_EQ(cal.marks.size(), 4);
    EXPECT_EQ(cal.markOn(QDate(2014, 1, 21))->colour, colour::Purple);
    EXPECT_EQ(cal.markOn(QDate(2014, 1, 22))->colour, colour::Red);
    EXPECT_EQ(cal.markOn(QDate(2014, 2, 5))->colour, colour::Purple);

    // Without a suspension it marks its days purple, until deadline 1 is
    // computed again, which also removes deadline 2's bars.
    ASSERT_EQ(computeDeadline(2, form(0, "3", "3.2.2014"), cal).status, DeadlineStatus::Computed);
    EXPECT_EQ(cal.marks.size(), 2);
    EXPECT_EQ(cal.markOn(QDate(2014, 2, 4))->colour, colour::Purple);
    ASSERT_EQ(computeDeadline(1, first, cal).status, DeadlineStatus::Computed);
    EXPECT_EQ(cal.bars.size(), 1);
    EXPECT_EQ(cal.marks.size(), 1);
}

TEST(DeadlineLogic, IncompleteOrRefusedInputChangesNothing)
{
    struct Case {
        DeadlineForm f;
        DeadlineStatus status;
    };
    const Case cases[] = {
        {form(0, "  ", "1.3.2013"), DeadlineStatus::EmptyCount},
        {form(-1, "3", "1.3.2013"), DeadlineStatus::Unchanged},
        {form(0, "3", "1.13.2013"), DeadlineStatus::Unchanged},
        {form(0, "3", "30.12.1899"), DeadlineStatus::Unchanged},
        {form(0, "3,5", "1.3.2013"), DeadlineStatus::Unchanged},
        {form(0, "-3", "1.3.2013"), DeadlineStatus::Unchanged},
        {form(0, "3", "1.3.2013", "5.3.2013", "x"), DeadlineStatus::Unchanged},
        {form(3, "9000", "1.3.2013"), DeadlineStatus::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f.count.toStdString() + " " + c.f.event.toStdString());
        CalendarState cal;
        cal.bars = {bar(QDate(2013, 1, 1), QDate(2013, 1, 2), "x", colour::Blue, 1)};
        const DeadlineOutcome out = computeDeadline(1, c.f, cal);
        EXPECT_EQ(out.status, c.status);
        EXPECT_FALSE(out.refusal.isEmpty());
        EXPECT_EQ(cal.bars.size(), 1);
    }
    // Only one suspension day typed: the suspension is ignored.
    CalendarState cal;
    EXPECT_EQ(computeDeadline(1, form(0, "10", "1.3.2013", "5.3.2013", ""), cal).resultText,
              QStringLiteral("pondělí, 11.03.2013"));
}

TEST(DeadlineLogic, TheYearViewShowsTheCurrentDeadlinesAndTheHolidaysOnly)
{
    CalendarState cal;
    markYearViewHolidays(cal, yearViewFirstDay(QDate(2014, 1, 1)), yearViewLastDay(QDate(2014, 1, 1)));
    const QList<DayMarks> holidays = cal.marks;
    ASSERT_EQ(holidays.size(), 12);
    // The deadline marks are those of the deadlines drawn, day for day.
    auto expect = [&](const QList<std::pair<int, DeadlineForm>>& drawn) {
        QList<DayMarks> expected = holidays;
        for (const auto& [which, f] : drawn)
            expected += deadlineMarks(which, *readDeadline(f).deadline);
        EXPECT_EQ(cal.marks, expected);
    };

    const DeadlineForm first = form(0, "15", "15.1.2014");
    ASSERT_EQ(computeDeadline(1, first, cal).status, DeadlineStatus::Computed);
    expect({{1, first}}); // a computation leaves the holidays marked

    // Deadline 2 set to 30 days, then to 10: nothing is left of the 30.
    ASSERT_EQ(computeDeadline(2, form(0, "30", "1.2.2014"), cal).status, DeadlineStatus::Computed);
    const DeadlineForm ten = form(0, "10", "1.2.2014");
    ASSERT_EQ(computeDeadline(2, ten, cal).status, DeadlineStatus::Computed);
    expect({{1, first}, {2, ten}});
    EXPECT_EQ(cal.markOn(QDate(2014, 2, 20)), nullptr);

    // Computed from the event date of the reset (today's) as the count is
    // typed, then from the event typed afterwards: the first leaves nothing.
    ASSERT_EQ(computeDeadline(2, form(0, "10", "20.3.2014"), cal).status, DeadlineStatus::Computed);
    ASSERT_EQ(computeDeadline(2, ten, cal).status, DeadlineStatus::Computed);
    expect({{1, first}, {2, ten}});

    // With a suspension, deadline 2 is in the year view too.
    const DeadlineForm suspended = form(0, "10", "1.2.2014", "4.2.2014", "6.2.2014");
    ASSERT_EQ(computeDeadline(2, suspended, cal).status, DeadlineStatus::Computed);
    expect({{1, first}, {2, suspended}});
    EXPECT_EQ(cal.markOn(QDate(2014, 2, 5))->colour, colour::Red);

    // A deadline whose inputs are refused is taken off the calendar.
    forgetDeadline(2, cal);
    expect({{1, first}});
    EXPECT_TRUE(std::none_of(cal.bars.cbegin(), cal.bars.cend(), [](const Bar& b) { return b.tag == 2; }));
}

TEST(DeadlineLogic, RefusalsAreTold)
{
    struct Case {
        DeadlineForm f;
        const char* refusal;
    };
    const Case cases[] = {
        {form(0, "1,5", "1.3.2013"), "Počet jednotek musí být celé nezáporné číslo, ne '1,5'."},
        {form(0, "3O", "1.3.2013"), "Počet jednotek musí být celé nezáporné číslo, ne '3O'."},
        {form(0, "10", "1.3.2013", "7.3.2013", "5.3.2013"),
         "Konec stavění lhůty (05.03.2013) je před jeho počátkem (07.03.2013)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const DeadlineOutcome out = readDeadline(c.f);
        EXPECT_EQ(out.status, DeadlineStatus::Unchanged);
        EXPECT_EQ(out.refusal, QString::fromUtf8(c.refusal));
    }
}

TEST(DeadlineLogic, TriggersOfTheControls)
{
    EXPECT_TRUE(countChangeComputes(QStringLiteral("12")));
    EXPECT_FALSE(countChangeComputes(QString()));
    EXPECT_FALSE(countChangeComputes(QStringLiteral("-1")));
    EXPECT_FALSE(countChangeComputes(QStringLiteral("1,5")));
    EXPECT_TRUE(dateChangeComputes(form(0, "1", "1.3.2013")));
    EXPECT_FALSE(dateChangeComputes(form(-1, "1", "1.3.2013")));
    EXPECT_FALSE(dateChangeComputes(form(0, "", "1.3.2013")));
    EXPECT_FALSE(dateChangeComputes(form(0, "1", "1.3.")));
    EXPECT_TRUE(keyComputes(1, form(0, "", "")));
    EXPECT_FALSE(keyComputes(2, form(0, "", "")));
}

TEST(DeadlineLogic, ClearingAndHolidayMarks)
{
    CalendarState cal;
    markYearViewHolidays(cal, yearViewFirstDay(QDate(2016, 3, 15)), yearViewLastDay(QDate(2016, 3, 15)));
    EXPECT_EQ(yearViewLastDay(QDate(2016, 3, 15)), QDate(2017, 2, 28));
    // March 2016 to February 2017: Good Friday, Easter Monday, the ten days
    // from May to December and New Year 2017.
    EXPECT_EQ(cal.marks.size(), 13);
    const DayMarks* goodFriday = cal.markOn(QDate(2016, 3, 25));
    ASSERT_NE(goodFriday, nullptr);
    EXPECT_EQ(goodFriday->hint, QStringLiteral("Velký pátek"));
    EXPECT_EQ(goodFriday->colour, colour::HolidayMark);

    // A deadline's day over a holiday shows the deadline.
    ASSERT_EQ(computeDeadline(2, form(0, "20", "15.3.2016"), cal).status, DeadlineStatus::Computed);
    EXPECT_EQ(cal.markOn(QDate(2016, 3, 25))->colour, colour::Purple);
    markYearViewHolidays(cal, QDate(2016, 3, 1), QDate(2016, 3, 31));
    EXPECT_EQ(cal.marks.size(), 3);

    DeadlineForm a = form(0, "1", "1.1.2014"), b = form(2, "1", "1.1.2014");
    clearDeadlines(cal, a, b);
    EXPECT_TRUE(cal.bars.isEmpty());
    // The holidays stay marked.
    ASSERT_EQ(cal.marks.size(), 2);
    EXPECT_TRUE(
        std::all_of(cal.marks.cbegin(), cal.marks.cend(), [](const DayMarks& m) { return m.tag == kHolidayMarkTag; }));
    EXPECT_EQ(a.type, -1);
    EXPECT_TRUE(b.count.isEmpty() && b.event.isEmpty());

    resetDeadlineForm(a, QDate(2026, 12, 13));
    EXPECT_EQ(a.type, 0);
    EXPECT_EQ(a.event, QStringLiteral("13.12.2026"));
}

TEST(DeadlineLogic, PeriodLength)
{
    struct Case {
        const char* start;
        const char* end;
        const char* text; // "" refused
    };
    const Case cases[] = {
        {"1.1.2014", "1.1.2014", "1 den"},
        {"1.1.2014", "4.1.2014", "4 dny"},
        {"1.1.2014", "5.1.2014", "5 dní"},
        {"1.1.2014", "31.1.2014", "31 dní"},
        {"1.2.2012", "1.3.2012", "30 dní"},
        {"5.1.2014", "1.1.2014", ""},
        {"1.1.2014", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        CalendarState cal;
        const PeriodOutcome out = computePeriod(QString::fromUtf8(c.start), QString::fromUtf8(c.end), false, cal);
        EXPECT_EQ(out.text, QString::fromUtf8(c.text));
        EXPECT_EQ(out.computed, *c.text != 0);
        EXPECT_EQ(cal.bars.size(), out.computed ? 1 : 0);
    }
    CalendarState cal;
    computePeriod(QStringLiteral("1.1.2014"), QStringLiteral("3.1.2014"), true, cal);
    EXPECT_EQ(cal.bars.at(0),
              (Bar{QDate(2014, 1, 1), QDate(2014, 1, 3), QStringLiteral("    Lhůta"), colour::Blue, 0, false, false}));
    EXPECT_EQ(cal.marks.at(0).colour, colour::Green);
}

TEST(DeadlineLogic, CalendarFileOfADeadline)
{
    DeadlineForm f = form(0, "10", "1.3.2013", "5.3.2013", "7.3.2013");
    f.name = QStringLiteral("Žaloba; lhůta, dlouhý název lhůty, který se nevejde na jeden řádek souboru");
    const DeadlineOutcome out = readDeadline(f);
    ASSERT_TRUE(out.deadline);
    const QString ics = deadlineIcs(1, *out.deadline, f, QDateTime(QDate(2013, 3, 1), QTime(10, 0), Qt::UTC), "uid-1");
    EXPECT_TRUE(ics.endsWith(QStringLiteral("END:VCALENDAR\r\n")));
    EXPECT_FALSE(ics.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    for (const QString& line : ics.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.toUtf8().size(), 75) << line.toStdString();
    const QString unfolded = QString(ics).remove(QStringLiteral("\r\n "));
    EXPECT_TRUE(unfolded.contains(QStringLiteral("\r\nDTSTART;VALUE=DATE:20130314\r\n")));
    EXPECT_TRUE(unfolded.contains(QStringLiteral("\r\nDTEND;VALUE=DATE:20130315\r\n")));
    EXPECT_TRUE(unfolded.contains(QStringLiteral("\r\nDTSTAMP:20130301T100000Z\r\n")));
    EXPECT_TRUE(unfolded.contains(QStringLiteral(
        "\r\nSUMMARY:Žaloba\\; lhůta\\, dlouhý název lhůty\\, který se nevejde na jeden řádek souboru\r\n")));
    EXPECT_TRUE(unfolded.contains(QStringLiteral("Stavění lhůty: 05.03.2013 – 07.03.2013 (3 dny)")));
    // Thursday: the reminder on Wednesday at nine.
    EXPECT_TRUE(unfolded.contains(QStringLiteral("\r\nTRIGGER;RELATED=START:-PT15H\r\n")));

    // An end on Monday reminds on the Friday before: three days back.
    const DeadlineOutcome monday = readDeadline(form(0, "6", "30.6.2014"));
    const QString ics2 = deadlineIcs(2, *monday.deadline, form(0, "6", "30.6.2014"), QDateTime::currentDateTimeUtc(),
                                     QStringLiteral("u"));
    EXPECT_TRUE(ics2.contains(QStringLiteral("\r\nTRIGGER;RELATED=START:-P2DT15H\r\n")));
    EXPECT_TRUE(ics2.contains(QStringLiteral("\r\nSUMMARY:Lhůta 2\r\n")));
}

TEST(DeadlineLogic, BarsFallIntoWeekRowsAndLanes)
{
    EXPECT_EQ(monthGridStart(QDate(2013, 3, 14)), QDate(2013, 2, 25));
    EXPECT_EQ(monthGridStart(QDate(2014, 9, 30)), QDate(2014, 9, 1));
    CalendarState cal;
    computeDeadline(1, form(0, "10", "1.3.2013", "5.3.2013", "7.3.2013"), cal);
    computeDeadline(2, form(0, "4", "3.3.2013"), cal);
    // The week of 4 March: deadline 1's three pieces take the top lane, and
    // deadline 2 (4 to 7 March) the second.
    EXPECT_EQ(layoutWeek(cal.bars, QDate(2013, 3, 4), 2),
              (QList<BarSegment>{{0, 0, 0, 0, false}, {1, 1, 3, 0, true}, {2, 4, 6, 0, true}, {3, 0, 3, 1, true}}));
    // With one lane deadline 2 finds no room.
    EXPECT_EQ(layoutWeek(cal.bars, QDate(2013, 3, 4), 1).size(), 3);
    EXPECT_EQ(layoutWeek(cal.bars, QDate(2013, 3, 18), 2).size(), 0);
}

TEST(DeadlineLogic, TheEventUidIsTheSameOnEveryExportAndDiffersForAnotherDeadlineOrMatter)
{
    const IcsMatter matter{QStringLiteral("Novák"), QStringLiteral("Smlouva o dílo")};
    const QString uid = deadlineUid(1, matter);
    EXPECT_EQ(deadlineUid(1, IcsMatter{QStringLiteral(" Novák "), QStringLiteral("Smlouva o dílo")}), uid);
    EXPECT_TRUE(uid.endsWith(QStringLiteral("@tolarius")));
    const QString others[] = {
        deadlineUid(2, matter),
        deadlineUid(1, IcsMatter{QStringLiteral("Novák"), QStringLiteral("Smlouva o dílo 2")}),
        deadlineUid(1, IcsMatter{QStringLiteral("Nováková"), QStringLiteral("Smlouva o dílo")}),
        // the same letters split otherwise between client and matter
        deadlineUid(1, IcsMatter{QStringLiteral("NovákSmlouva"), QStringLiteral(" o dílo")}),
        deadlineUid(1, IcsMatter{}),
    };
    QSet<QString> seen{uid};
    for (const QString& other : others) {
        EXPECT_FALSE(seen.contains(other)) << other.toStdString();
        seen.insert(other);
    }

    // The event says whose matter it is.
    const DeadlineOutcome out = readDeadline(form(0, "10", "1.3.2013"));
    ASSERT_TRUE(out.deadline);
    const QString ics = deadlineIcs(1, *out.deadline, form(0, "10", "1.3.2013"), QDateTime::currentDateTimeUtc(), uid,
                                    matter)
                            .remove(QStringLiteral("\r\n "));
    EXPECT_TRUE(ics.contains(QStringLiteral("\r\nUID:") + uid + QStringLiteral("\r\n")));
    EXPECT_TRUE(ics.contains(QStringLiteral("DESCRIPTION:Klient: Novák\\nVěc: Smlouva o dílo\\nDatum události")));
}
