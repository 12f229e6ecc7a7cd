#pragma once
// The arithmetic of a legal deadline: from the event, in days, weeks, months
// or years, prolonged by a suspension, moved off non-working days.
//
// Months and years end on the day whose number equals the event's day, or on
// the last day of the month that has no such day (the Civil Code's § 605, the
// Civil Procedure Code's § 57, the Administrative Procedure Code's § 40):
// 31 January + 1 month is 28 February, 30 April + 1 month is 30 May, 28
// February 2011 + 1 year is 28 February 2012. Days and weeks run from the day
// after the event.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace deadlines {

enum class Unit { Days, Weeks, Months, Years };

// The items of "Typ lhůty", in the order of the list.
const QStringList& unitNames();
std::optional<Unit> unitFromName(const QString& name);

// A period during which the deadline does not run ("stavění lhůty"). Only
// its part inside the running deadline counts: the days from the deadline's
// first day on, when it begins no later than the deadline's last day by the
// count. A suspension that begins after that day, or ends before the first
// day, does not touch the deadline.
struct Suspension {
    QDate from;
    QDate to;
    // Both days counted.
    qint64 days() const { return from.daysTo(to) + 1; }
    bool operator==(const Suspension&) const = default;
};

struct SkippedDay {
    QDate date;
    QString reason; // "sobota", "neděle" or the holiday's name
};

struct Deadline {
    QDate event;
    Unit unit = Unit::Days;
    qint64 count = 0;
    std::optional<Suspension> suspension; // as typed

    QDate firstDay;                    // the day after the event
    QDate rawEnd;                      // the end by the count alone
    std::optional<Suspension> counted; // the part of the suspension that counts
    qint64 suspensionDays = 0;         // its length, added to the raw end
    QList<SkippedDay> skipped;         // non-working days passed over, in order
    QDate end;                         // the last day of the deadline
};

// The largest count the program computes: a deadline of ten thousand years
// is a typing error, and the calendar ends somewhere.
inline constexpr qint64 kMaxCount = 3'660'000;

// The deadline, or nullopt when the end would leave the calendar (years
// 1 … 9999 or a count beyond kMaxCount) or the suspension ends before it
// begins.
std::optional<Deadline> computeDeadline(const QDate& event, Unit unit, qint64 count,
                                        const std::optional<Suspension>& suspension = std::nullopt);

// The end as the result edit shows it: "čtvrtek, 30.01.2014".
QString endText(const QDate& end);

// How the end was reached, one line a step, for the result's tooltip and the
// command line's --explain.
QString explanation(const Deadline& d);

// A number of days in Czech: "1 den", "3 dny", "5 dní" (and "0 dní").
QString dayCountText(qint64 days);

// The last working day before `date`.
QDate previousWorkingDay(const QDate& date);

} // namespace deadlines
