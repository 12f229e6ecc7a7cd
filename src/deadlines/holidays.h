#pragma once
// Czech public holidays and days of rest: Easter, the working-day test of the
// deadlines, the holiday table behind the calendar marks and the historical
// list of a year's holidays.
//
// The program keeps three holiday sets on purpose, each for its own use:
//   - the working-day test knows the days of the current law for every year
//     (a day such as 28 September 1995 counts as a holiday for deadlines);
//   - the calendar marks cover the years 1993 to 2050 with the same days;
//   - the list "Seznam svátků" shows what the law of the chosen year named.
// The days of the law are dated tables: Good Friday joined them in 2016, and
// the next change of the law is one more row.

#include "shell/datedrule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace deadlines {

// Easter Sunday of the Gregorian calendar (valid for every year after 1582).
QDate easterSunday(int year);

// One day of rest in a year: a fixed day and month, or a day counted from
// Easter Sunday (month 0, `day` the offset: 1 Easter Monday, -2 Good Friday).
struct HolidayDay {
    int month = 0;
    int day = 0;
    const char* name = ""; // UTF-8
    QDate in(int year) const;
};

// The days of rest of the current law, as of 1 January of a year. The name
// is the calendar's (with a line break between two names of one day).
const DatedRule<QList<HolidayDay>>& daysOfRest();

// The reason a day is not a working day: "sobota", "neděle" or the holiday's
// name; empty for a working day. A weekend holiday gives the weekday.
QString nonWorkingReason(const QDate& date);
bool isWorkingDay(const QDate& date);

// The holiday table of the calendar marks: 1993 through 2050, filled once.
struct HolidayEntry {
    QDate date;
    QString name;
};
class HolidayTable {
public:
    static constexpr int kFirstYear = 1993;
    static constexpr int kLastYear = 2050;

    // The process-wide table, filled on first use.
    static const HolidayTable& instance();
    HolidayTable(); // fills the years kFirstYear … kLastYear

    const QList<HolidayEntry>& entries() const { return m_entries; }
    // The name of the entry of `date`, empty when the day has none.
    QString nameAt(const QDate& date) const;
    // The entries between two days, both included, in date order.
    QList<HolidayEntry> between(const QDate& first, const QDate& last) const;

private:
    QList<HolidayEntry> m_entries;
    QHash<QDate, int> m_byDate;
};

// One row of the list "Seznam svátků": "24.03." and "Velikonoce".
struct HolidayListRow {
    QString date;
    QString name;
};
// The list of `year` as the law of that year named its days (1951 … 2100;
// an empty list outside).
QList<HolidayListRow> holidayList(int year);
inline constexpr int kListFirstYear = 1951;
inline constexpr int kListLastYear = 2100;
// The year the list shows after a reset: the current one (within the list's
// years).
int listStartYear(const QDate& today);

} // namespace deadlines
