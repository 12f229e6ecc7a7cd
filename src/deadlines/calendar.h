#pragma once
// What the calendars of the page show, as plain values: the bars of the month
// view and the coloured days of the year view. The page logic writes them, the
// widgets paint them, the tests read them.

#include "deadlines/deadline.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace deadlines {

// Colours as 0xRRGGBB.
namespace colour {
inline constexpr quint32 Blue = 0x0000FF;        // running deadline 1, the period
inline constexpr quint32 Purple = 0x800080;      // running deadline 2
inline constexpr quint32 Red = 0xFF0000;         // suspension
inline constexpr quint32 Green = 0x008000;       // year view: deadline 1, the period
inline constexpr quint32 HolidayCell = 0xF0DBFF; // month view: a holiday's cell
inline constexpr quint32 HolidayMark = 0xD7EBFF; // year view: a holiday
} // namespace colour

// A bar of the month view, from one day to another, both included.
struct Bar {
    QDate from;
    QDate to;
    QString text;
    quint32 colour = colour::Blue;
    int tag = 0;       // 1 deadline 1, 2 deadline 2
    bool fixed = true; // neither moved nor stretched by the user
    bool readOnly = false;
    bool operator==(const Bar&) const = default;
};

// Coloured days of the year view, from one day to another, both included.
struct DayMarks {
    QDate from;
    QDate to;
    quint32 colour = colour::Green;
    int tag = 0;
    QString hint;             // the holiday's name
    bool whiteNumbers = true; // the deadline's days; a holiday keeps dark numbers
    bool operator==(const DayMarks&) const = default;
};

inline constexpr int kHolidayMarkTag = -667;

// The month view shows six weeks from the Monday on or before the 1st.
QDate monthGridStart(const QDate& dayOfMonth);

// A bar's piece within one week row of the month view: columns 0 (Monday)
// to 6, and the lane (0 the top one) it takes in the day cells.
struct BarSegment {
    int bar = 0; // index into the bars
    int firstColumn = 0;
    int lastColumn = 0;
    int lane = 0;
    bool startsHere = false; // the bar's first day lies in this week: its text goes here
    bool operator==(const BarSegment&) const = default;
};

// The pieces of `bars` in the week from `monday`, in the bars' order; a bar
// takes the first lane free on all its days, and a bar that finds none of
// the `lanes` free is not drawn in that week.
QList<BarSegment> layoutWeek(const QList<Bar>& bars, const QDate& monday, int lanes);

struct CalendarState {
    QList<Bar> bars;
    QList<DayMarks> marks;
    QDate shownMonth; // a day of the month the month view shows
    // The deadlines 1 and 2 whose bars the month view shows; the year view's
    // deadline marks are drawn from these alone.
    std::optional<Deadline> drawn[2];

    // The bars and marks that cover `date`, in drawing order.
    QList<Bar> barsOn(const QDate& date) const;
    // The mark of `date`: the latest deadline mark, else the holiday's.
    const DayMarks* markOn(const QDate& date) const;
    // Every deadline mark of `date` in the order added (two deadlines may
    // share a day: the view shows both); the holiday's mark when none.
    QList<DayMarks> marksOn(const QDate& date) const;
};

// Replaces the holiday marks of the year view by those of the holiday table
// between two days (the first and the last day it displays).
void markYearViewHolidays(CalendarState& calendar, const QDate& first, const QDate& last);

// The first and the last day the year view displays when its first month is
// the month of `start` (twelve months).
QDate yearViewFirstDay(const QDate& start);
QDate yearViewLastDay(const QDate& start);

} // namespace deadlines
