/*
 * Answers day-by-day questions about a CalendarState and lays out the month view's bars week by
 * week. The lookups scan the bars and marks lists in place, and holiday marks rank below deadline
 * marks. layoutWeek packs bars into lanes through a per-week occupancy grid. markYearViewHolidays
 * rewrites only the holiday-tagged marks, so deadline marks stay, and the year-view helpers give
 * it a twelve-month range.
 */
#include "deadlines/calendar.h"

#include "deadlines/holidays.h"

namespace deadlines {

QList<Bar> CalendarState::barsOn(const QDate& date) const
{
    QList<Bar> found;
    for (const Bar& b : bars)
        if (b.from <= date && date <= b.to)
            found.append(b);
    return found;
}

const DayMarks* CalendarState::markOn(const QDate& date) const
{
    // A deadline's day stays visible over a holiday's mark: the holiday is
    // still named in the day's hint.
    const DayMarks* holiday = nullptr;
    // Walking from the end lets the most recently added deadline mark win, and the first holiday
    // met this way is the latest one, kept only for a day that no deadline mark covers.
    for (auto it = marks.crbegin(); it != marks.crend(); ++it) {
        if (it->from <= date && date <= it->to) {
            if (it->tag != kHolidayMarkTag)
                return &*it;
            if (!holiday)
                holiday = &*it;
        }
    }
    return holiday;
}

QDate monthGridStart(const QDate& dayOfMonth)
{
    const QDate first(dayOfMonth.year(), dayOfMonth.month(), 1);
    // dayOfWeek runs from 1 (Monday) to 7. A 1st that falls on a Thursday (4) steps back three
    // days, and a 1st that falls on a Monday stays.
    return first.addDays(1 - first.dayOfWeek());
}

QList<BarSegment> layoutWeek(const QList<Bar>& bars, const QDate& monday, int lanes)
{
    QList<BarSegment> segments;
    const QDate sunday = monday.addDays(6);
    QList<QList<bool>> taken(lanes, QList<bool>(7, false));
    for (int i = 0; i < bars.size(); ++i) {
        const Bar& b = bars.at(i);
        if (b.from > b.to || b.to < monday || b.from > sunday)
            continue;
        // Columns are clipped to the week: a bar from a Wednesday to the next Tuesday gives
        // columns 2 to 6 with startsHere true, then columns 0 to 1 in the following week.
        const int first = int(monday.daysTo(std::max(b.from, monday)));
        const int last = int(monday.daysTo(std::min(b.to, sunday)));
        for (int lane = 0; lane < lanes; ++lane) {
            bool free = true;
            for (int c = first; c <= last && free; ++c)
                free = !taken[lane][c];
            if (!free)
                continue;
            for (int c = first; c <= last; ++c)
                taken[lane][c] = true;
            segments.append({i, first, last, lane, b.from >= monday});
            break;
        }
    }
    return segments;
}

QList<DayMarks> CalendarState::marksOn(const QDate& date) const
{
    QList<DayMarks> found;
    for (const DayMarks& m : marks)
        if (m.tag != kHolidayMarkTag && m.from <= date && date <= m.to)
            found.append(m);
    if (found.isEmpty())
        if (const DayMarks* holiday = markOn(date))
            found.append(*holiday);
    return found;
}

void markYearViewHolidays(CalendarState& calendar, const QDate& first, const QDate& last)
{
    calendar.marks.removeIf([](const DayMarks& m) { return m.tag == kHolidayMarkTag; });
    for (const HolidayEntry& e : HolidayTable::instance().between(first, last))
        calendar.marks.append({e.date, e.date, colour::HolidayMark, kHolidayMarkTag, e.name, false});
}

QDate yearViewFirstDay(const QDate& start)
{
    return QDate(start.year(), start.month(), 1);
}

// A start of 15 March 2024 gives 1 March 2024, plus twelve months, minus one day, which is 28
// February 2025.
QDate yearViewLastDay(const QDate& start)
{
    return yearViewFirstDay(start).addMonths(12).addDays(-1);
}

} // namespace deadlines
