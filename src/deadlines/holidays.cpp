#include "deadlines/holidays.h"

#include "shell/czech.h"
#include "shell/lawmarks.h"

namespace deadlines {

namespace {

const QDate kGoodFridayLaw(2016, 1, 1); // Good Friday has been a holiday since 2016
// 17 November has also been "Mezinárodní den studentstva" since the law
// 48/2019 Sb., art. I, in force on the day of its promulgation.
const QDate kStudentsDayLaw(2019, 2, 15);

// Days named alike by the calendar and by the list.
const HolidayDay kLabourDay{5, 1, "Svátek práce"};
const HolidayDay kVictoryDay{5, 8, "Den vítězství"};
const HolidayDay kCyrilMethodius{7, 5, "Den slovanských věrozvěstů Cyrila a Metoděje"};
const HolidayDay kJanHus{7, 6, "Den upálení mistra Jana Husa"};
const HolidayDay kStatehood{9, 28, "Den české státnosti"};
const HolidayDay kCzechoslovakia{10, 28, "Den vzniku samostatného československého státu"};
const HolidayDay kFreedomDay{11, 17, "Den boje za svobodu a demokracii"};
const HolidayDay kFreedomAndStudentsDay{11, 17, "Den boje za svobodu a demokracii a Mezinárodní den studentstva"};
const HolidayDay kChristmasEve{12, 24, "Štědrý den"};
const HolidayDay kGoodFriday{0, -2, "Velký pátek"};
QList<HolidayDay> sinceMay(const HolidayDay& freedomDay)
{
    return {kLabourDay, kVictoryDay, kCyrilMethodius, kJanHus, kStatehood, kCzechoslovakia, freedomDay, kChristmasEve};
}
const QList<HolidayDay> kSinceMay = sinceMay(kFreedomDay);
const QList<HolidayDay> kSinceMay2019 = sinceMay(kFreedomAndStudentsDay);

// The fixed days and Easter Monday, named as the calendar names them.
QList<HolidayDay> calendarDays(const QList<HolidayDay>& sinceMay)
{
    return QList<HolidayDay>{{1, 1, "Den obnovy samostatného českého státu\rNový rok"}} + sinceMay
           + QList<HolidayDay>{{12, 25, "1. svátek vánoční"},
                               {12, 26, "2. svátek vánoční"},
                               {0, 1, "Velikonoční pondělí"}};
}
const QList<HolidayDay> kDaysOfRest = calendarDays(kSinceMay);

// The days of `rule` in `year`, each as the rule has it on that very day (a
// day renamed in spring carries the new name in November), in the order of
// the rule's row valid at the year's end.
QList<std::pair<QDate, const HolidayDay*>> daysIn(const DatedRule<QList<HolidayDay>>& rule, int year)
{
    QList<std::pair<QDate, const HolidayDay*>> found;
    const auto* atEnd = rule.rowAt(QDate(year, 12, 31));
    if (!atEnd)
        return found;
    for (const HolidayDay& h : atEnd->value) {
        const QDate date = h.in(year);
        const auto* onDay = rule.rowAt(date);
        if (!onDay)
            continue;
        for (const HolidayDay& same : onDay->value)
            if (same.month == h.month && same.day == h.day) {
                found.append({date, &same});
                break;
            }
    }
    return found;
}

} // namespace

QDate easterSunday(int year)
{
    // The anonymous Gregorian computation (Meeus/Jones/Butcher): one rule for
    // every year, which agrees with Gauss's century table where that applies.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QDate HolidayDay::in(int year) const
{
    if (month == 0)
        return easterSunday(year).addDays(day);
    return QDate(year, month, day);
}

const DatedRule<QList<HolidayDay>>& daysOfRest()
{
    static const DatedRule<QList<HolidayDay>> rule = {
        {QDate(), kDaysOfRest},
        {kGoodFridayLaw, kDaysOfRest + QList<HolidayDay>{kGoodFriday}},
        {kStudentsDayLaw, calendarDays(kSinceMay2019) + QList<HolidayDay>{kGoodFriday},
         "zákon č. 48/2019 Sb., čl. I (§ 1 zákona č. 245/2000 Sb.): název 17. listopadu", lawmarks::kVerified},
    };
    return rule;
}

namespace {

// The name of the law's holiday on `date` (UTF-8), nullptr for none.
const char* holidayOn(const QDate& date)
{
    const std::optional<QList<HolidayDay>> days = daysOfRest().at(date);
    if (!days)
        return nullptr;
    for (const HolidayDay& h : *days) {
        // Fixed days first by their numbers, Easter's only in spring.
        if (h.month != 0 ? (h.month == date.month() && h.day == date.day())
                         : (date.month() >= 3 && date.month() <= 4 && h.in(date.year()) == date))
            return h.name;
    }
    return nullptr;
}

} // namespace

QString nonWorkingReason(const QDate& date)
{
    if (!date.isValid())
        return {};
    switch (date.dayOfWeek()) {
    case Qt::Saturday:
        return QStringLiteral("sobota");
    case Qt::Sunday:
        return QStringLiteral("neděle");
    default:
        break;
    }
    if (const char* name = holidayOn(date))
        return QString::fromUtf8(name).replace(QLatin1Char('\r'), QLatin1String(", "));
    return {};
}

bool isWorkingDay(const QDate& date)
{
    return date.isValid() && date.dayOfWeek() < Qt::Saturday && !holidayOn(date);
}

// ---- the holiday table -------------------------------------------------------

const HolidayTable& HolidayTable::instance()
{
    static const HolidayTable table;
    return table;
}

HolidayTable::HolidayTable()
{
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (const auto& [date, h] : daysIn(daysOfRest(), year)) {
            m_byDate.insert(date, int(m_entries.size()));
            m_entries.append({date, QString::fromUtf8(h->name)});
        }
    }
}

QString HolidayTable::nameAt(const QDate& date) const
{
    const int index = m_byDate.value(date, -1);
    return index < 0 ? QString() : m_entries.at(index).name;
}

QList<HolidayEntry> HolidayTable::between(const QDate& first, const QDate& last) const
{
    QList<HolidayEntry> found;
    for (const HolidayEntry& e : m_entries)
        if (e.date >= first && e.date <= last)
            found.append(e);
    std::sort(found.begin(), found.end(), [](const HolidayEntry& x, const HolidayEntry& y) { return x.date < y.date; });
    return found;
}

// ---- the historical list -----------------------------------------------------

namespace {

QList<HolidayDay> listDays(std::initializer_list<QList<HolidayDay>> parts)
{
    QList<HolidayDay> days;
    for (const QList<HolidayDay>& p : parts)
        days += p;
    return days;
}

const HolidayDay kNewYear{1, 1, "Nový rok"};
const HolidayDay kEaster{0, 1, "Velikonoce"};
const QList<HolidayDay> kChristmas = {{12, 25, "První svátek vánoční"}, {12, 26, "Druhý svátek vánoční"}};
const QList<HolidayDay> kList1991End = {kCyrilMethodius, kCzechoslovakia, kChristmasEve};

// The eras of the list, by the first day of their first year.
const DatedRule<QList<HolidayDay>>& listEras()
{
    static const DatedRule<QList<HolidayDay>> rule = {
        {QDate(1951, 1, 1), listDays({{kNewYear,
                                       kEaster,
                                       kLabourDay,
                                       {5, 9, "Výročí osvobození Československa Sovětskou armádou"},
                                       {10, 28, "Den znárodnění"}},
                                      kChristmas})},
        {QDate(1991, 1, 1),
         listDays({{kNewYear, kEaster, kLabourDay, {5, 9, "Den osvobození od fašismu"}}, kList1991End, kChristmas})},
        {QDate(1992, 1, 1),
         listDays({{kNewYear, kEaster, kLabourDay, {5, 8, "Den osvobození od fašismu"}}, kList1991End, kChristmas})},
        {QDate(2001, 1, 1), listDays({{kNewYear, kEaster}, kSinceMay, kChristmas})},
        {kGoodFridayLaw, listDays({{kNewYear, kGoodFriday, kEaster}, kSinceMay, kChristmas})},
        {kStudentsDayLaw, listDays({{kNewYear, kGoodFriday, kEaster}, kSinceMay2019, kChristmas}),
         "zákon č. 48/2019 Sb., čl. I (§ 1 zákona č. 245/2000 Sb.): název 17. listopadu", lawmarks::kVerified},
    };
    return rule;
}

QString dayMonthText(const QDate& date)
{
    // "24.03.": the day and the month of the calendar date, without the year.
    return cz::formatDate(date).left(6);
}

} // namespace

int listStartYear(const QDate& today)
{
    return std::clamp(today.year(), kListFirstYear, kListLastYear);
}

QList<HolidayListRow> holidayList(int year)
{
    QList<HolidayListRow> rows;
    if (year < kListFirstYear || year > kListLastYear)
        return rows;
    for (const auto& [date, h] : daysIn(listEras(), year))
        rows.append({dayMonthText(date), QString::fromUtf8(h->name)});
    return rows;
}

} // namespace deadlines
