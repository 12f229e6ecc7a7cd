#include "deadlines/deadline.h"

#include "deadlines/holidays.h"
#include "shell/czech.h"

#include <QStringList>

namespace deadlines {

namespace {

bool inCalendar(const QDate& date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

const QStringList& unitNames()
{
    static const QStringList names = {QStringLiteral("Lhůta podle dnů"), QStringLiteral("Lhůta podle týdnů"),
                                      QStringLiteral("Lhůta podle měsíců"), QStringLiteral("Lhůta podle let")};
    return names;
}

std::optional<Unit> unitFromName(const QString& name)
{
    const qsizetype i = unitNames().indexOf(name);
    if (i < 0)
        return std::nullopt;
    return Unit(i);
}

std::optional<Deadline> computeDeadline(const QDate& event, Unit unit, qint64 count,
                                        const std::optional<Suspension>& suspension)
{
    if (!inCalendar(event) || count > kMaxCount || count < -kMaxCount)
        return std::nullopt;
    if (suspension
        && (!inCalendar(suspension->from) || !inCalendar(suspension->to) || suspension->to < suspension->from))
        return std::nullopt;
    Deadline d;
    d.event = event;
    d.unit = unit;
    d.count = count;
    d.suspension = suspension;
    d.firstDay = event.addDays(1);
    switch (unit) {
    case Unit::Days:
        d.rawEnd = event.addDays(count);
        break;
    case Unit::Weeks:
        d.rawEnd = event.addDays(7 * count);
        break;
    case Unit::Months:
    case Unit::Years:
        // QDate::addMonths keeps the day number and clamps it to the last day
        // of a shorter month: exactly the rule of the law.
        if (std::abs(count) > 12 * 10000)
            return std::nullopt;
        d.rawEnd = event.addMonths(int(unit == Unit::Years ? 12 * count : count));
        break;
    }
    // The deadline stops on the suspension's first day within it and runs
    // on the day after the suspension's last: a suspension that began before
    // the event holds the start back to that day. "Within" is measured
    // against the last day by the count, before any move off a non-working
    // day.
    if (suspension && suspension->from <= d.rawEnd && suspension->to >= d.firstDay) {
        d.counted = Suspension{std::max(suspension->from, d.firstDay), suspension->to};
        d.suspensionDays = d.counted->days();
    }
    QDate end = d.rawEnd.addDays(d.suspensionDays);
    if (!inCalendar(end))
        return std::nullopt;
    while (end.isValid() && !isWorkingDay(end)) {
        d.skipped.append({end, nonWorkingReason(end)});
        end = end.addDays(1);
    }
    if (!inCalendar(end))
        return std::nullopt;
    d.end = end;
    return d;
}

QString endText(const QDate& end)
{
    return cz::weekdayName(end) + QStringLiteral(", ") + cz::formatDate(end);
}

QString explanation(const Deadline& d)
{
    QStringList lines;
    lines << QStringLiteral("konec podle počtu jednotek: %1").arg(endText(d.rawEnd));
    if (d.counted)
        lines << QStringLiteral("stavění lhůty %1 – %2: %3, konec %4")
                     .arg(cz::formatDate(d.counted->from), cz::formatDate(d.counted->to),
                          dayCountText(d.suspensionDays), endText(d.rawEnd.addDays(d.suspensionDays)));
    else if (d.suspension)
        lines << QStringLiteral("stavění lhůty %1 – %2 leží mimo běh lhůty a nepočítá se")
                     .arg(cz::formatDate(d.suspension->from), cz::formatDate(d.suspension->to));
    for (const SkippedDay& s : d.skipped)
        lines << QStringLiteral("%1 není pracovní den (%2)").arg(cz::formatDate(s.date), s.reason);
    lines << QStringLiteral("konec lhůty: %1").arg(endText(d.end));
    return lines.join(QLatin1Char('\n'));
}

QString dayCountText(qint64 days)
{
    const char* word = days == 1 ? " den" : days >= 2 && days <= 4 ? " dny" : " dní";
    return QString::number(days) + QString::fromUtf8(word);
}

QDate previousWorkingDay(const QDate& date)
{
    QDate day = date.addDays(-1);
    while (day.isValid() && !isWorkingDay(day))
        day = day.addDays(-1);
    return day;
}

} // namespace deadlines
