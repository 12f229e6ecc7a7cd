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

QDate yearViewLastDay(const QDate& start)
{
    return yearViewFirstDay(start).addMonths(12).addDays(-1);
}

} // namespace deadlines
