/*
 * Computes a claim row's values and statutory interest. ComputeClaimRow dispatches by calculation
 * type: contractual rates are worked inline, the fee goes to ComputeLateFee, and statutory kinds
 * go to ComputeStatutoryInterest or ComputeChildMaintenanceInterest. Those two take rates through
 * statutoryRate, which throws when the table has no record, while shownRate turns the same failure
 * into an empty text. The half-year helpers cut a half-year-regime span into calendar half-years,
 * each priced at its own rate and year basis.
 */
#include "interest/interestmath.h"

#include "interest/statutoryrules.h"
#include "shell/czech.h"

#include <algorithm>
#include <stdexcept>

namespace interest {

namespace {

// A statutory computation never runs on a rate that no record gave.
RateTable::Rate statutoryRate(const RateTable& rates, const QDate& date)
{
    // A lookup that finds no record throws cz::ConversionError, so callers never price days with a
    // default zero rate.
    RateTable::Rate rate = rates.lookup(date);
    if (!rate.found)
        throw cz::ConversionError(noRateMessage(date));
    return rate;
}

// Maps any date to its half-year's first day, e.g. 15.08.2008 gives 01.07.2008.
QDate halfYearStart(const QDate& date)
{
    return QDate(date.year(), date.month() <= 6 ? 1 : 7, 1);
}

// Expects a half-year's first day: January gives 30 June, any other month gives 31 December.
QDate halfYearEnd(const QDate& firstDay)
{
    return firstDay.month() == 1 ? QDate(firstDay.year(), 6, 30) : QDate(firstDay.year(), 12, 31);
}

// The day `from` is not counted and `to` is, e.g. 10.01 to 15.01 gives 5; it is negative when `to`
// comes first.
int daysBetween(const QDate& from, const QDate& to)
{
    return int(from.daysTo(to));
}

} // namespace

ComputationError::ComputationError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString ComputationError::message() const
{
    return QString::fromStdString(what());
}

int yearBasis(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

double ComputeLateFee(int days, double amount, const QDate& due, const QDate& end)
{
    const LateFeeRule rule = lateFeeRuleAt(due);
    double fee = days * rule.perDay * amount;
    // Counts calendar months inclusively, e.g. due 20.01.2025 and end 05.03.2025 give (24303 −
    // 24301) + 1 = 3.
    const int months = (end.year() * 12 + end.month()) - (due.year() * 12 + due.month()) + 1;
    // When the average fee per month falls below the minimum, the fee becomes the minimum times
    // the month count.
    if (fee / months < rule.monthlyMinimum)
        fee = rule.monthlyMinimum * months;
    return fee;
}

StatutoryInterest ComputeStatutoryInterest(double principal, const QDate& start, const QDate& end,
                                           const RateTable& rates, bool withBreakdown)
{
    StatutoryInterest out;
    // The regime follows from the date regimeDateOfDelay derives from `start`. A one-period regime
    // prices all days on basis 365 at that date's rate.
    const QDate regimeDate = regimeDateOfDelay(start);
    if (!statutoryRegimeAt(regimeDate).halfYears) {
        out.interest = onePeriodInterest(principal, daysBetween(start, end), statutoryRate(rates, regimeDate).value);
        out.owed = principal + out.interest;
        return out;
    }

    // Only the half-year regime checks the years. An end in an earlier year would make the loop
    // run past it without stopping.
    if (end.year() < start.year()) {
        throw ComputationError(
            QString::fromUtf8(
                "Úrok po pololetích nelze spočítat: konec období %1 leží v dřívějším roce než jeho začátek %2.")
                .arg(cz::formatDate(end), cz::formatDate(start)));
    }
    // Trace for 15.03.2008 to 10.08.2008: the first half-year counts 107 days (16.03 to 30.06),
    // the second counts 41 (01.07 to 10.08), 148 in all, both on basis 366.
    QDate first = halfYearStart(start);
    bool firstPeriod = true;
    for (;;) {
        const QDate last = halfYearEnd(first);
        const bool endsHere = end <= last;
        const QDate periodEnd = endsHere ? end : last;
        // The first period does not count its start day; later ones count
        // their first day.
        const int days = firstPeriod ? daysBetween(start, periodEnd) : daysBetween(first, periodEnd) + 1;
        // Each half-year takes the rate in force on its own first day, not on the delay's start.
        const RateTable::Rate rate = statutoryRate(rates, first);
        const double dayRate = rate.value / 100 / yearBasis(first.year());
        const double periodInterest = days * dayRate * principal;
        out.interest += periodInterest;
        out.owed = principal + out.interest;
        if (withBreakdown) {
            // The lines name the whole half-year (first to last) even where the counted days stop
            // earlier at `end`.
            out.breakdown << QString::fromUtf8("pololetí od: ") + cz::formatDate(first)
                          << QString::fromUtf8("pololetí do: ") + cz::formatDate(last)
                          << QString::fromUtf8("sazba: ") + rate.text
                          << QString::fromUtf8("počet dní prodlení v daném pololetí: ") + QString::number(days)
                          << QString::fromUtf8("úrok za dané pololetí: ") + cz::formatAmount(periodInterest)
                          << QString::fromUtf8("celková dlužná částka: ") + cz::formatAmount(out.owed) << QString();
        }
        if (endsHere)
            break;
        first = last.addDays(1);
        firstPeriod = false;
    }
    out.owed = principal + out.interest;
    return out;
}

QDate childMaintenanceDailyShareEnd(const QDate& due)
{
    // Uses the same rule lookup as ComputeChildMaintenanceInterest, so both agree on where the
    // daily share ends.
    const ChildMaintenanceRule rule = childMaintenanceRuleOfDelay(due);
    // Months are counted as the civil code counts them: the period ends on
    // the day whose number is that of the due date (the day the delay is
    // reckoned from), or on the month's last day where the month is shorter;
    // QDate::addMonths does exactly that.
    return rule.applies() ? due.addMonths(rule.months) : QDate();
}

StatutoryInterest ComputeChildMaintenanceInterest(double principal, const QDate& start, const QDate& end,
                                                  const QDate& due, const RateTable& rates, bool withBreakdown)
{
    const ChildMaintenanceRule rule = childMaintenanceRuleOfDelay(due);
    if (!rule.applies())
        return ComputeStatutoryInterest(principal, start, end, rates, withBreakdown);

    StatutoryInterest out;
    // The daily share ends on due plus rule.months months, counted from the due date, not from
    // `start`.
    const QDate shareEnd = due.addMonths(rule.months);
    // Counts `from` exclusive and `to` inclusive. The breakdown therefore names from + 1 as the
    // period's first day.
    const auto part = [&](const QDate& from, const QDate& to, const QString& rateText, double dayRate) {
        const int days = daysBetween(from, to);
        const double interest = days * dayRate * principal;
        out.interest += interest;
        if (withBreakdown) {
            out.breakdown << QString::fromUtf8("období od: ") + cz::formatDate(from.addDays(1))
                          << QString::fromUtf8("období do: ") + cz::formatDate(to)
                          << QString::fromUtf8("sazba: ") + rateText
                          << QString::fromUtf8("počet dní prodlení v daném období: ") + QString::number(days)
                          << QString::fromUtf8("úrok za dané období: ") + cz::formatAmount(interest)
                          << QString::fromUtf8("celková dlužná částka: ") + cz::formatAmount(principal + out.interest)
                          << QString();
        }
    };
    // The daily share: the days of the span within the first months.
    if (start < shareEnd) {
        // Only the part of [start, end] before shareEnd bears the daily share. When `end` comes
        // first, the whole span is daily.
        part(start, std::min(end, shareEnd),
             cz::formatGeneral(rule.perDay * 1000) + QString::fromUtf8(" ‰ denně (prvních ")
                 + QString::number(rule.months) + QString::fromUtf8(" měsíců prodlení)"),
             rule.perDay);
    }
    // After them the statutory rate of the delay's first day, on basis 365.
    if (end > shareEnd) {
        // The rate is fixed by the delay's start date for every later day. The basis stays 365
        // even in leap years.
        const RateTable::Rate rate = statutoryRate(rates, regimeDateOfDelay(due));
        // When the span starts after the daily share has ended, it is counted from `start`.
        part(std::max(start, shareEnd), end, rate.text + QString::fromUtf8(" % ročně (zákonný úrok)"),
             rate.value / 100 / 365);
    }
    out.owed = principal + out.interest;
    return out;
}

std::optional<RateTable::Rate> fixedStatutoryRate(const QDate& due, const RateTable& rates)
{
    const QDate regimeDate = regimeDateOfDelay(due);
    // nullopt tells the caller to ask the table again for each period.
    if (!statutoryRegimeAt(regimeDate).byFirstDayOfDelay)
        return std::nullopt;
    return statutoryRate(rates, regimeDate);
}

ClaimKind claimKindOf(const QString& rateCell, const QString& marker)
{
    // Tested first because the fee's rate cell is non-empty and would otherwise read as a
    // contractual kind.
    if (rateCell == QLatin1String(kFeeRateText))
        return LateFee;
    if (!rateCell.isEmpty())
        return marker == QString::fromUtf8("denní") ? ContractualDaily : ContractualAnnual;
    // A row with no rate is statutory; its marker picks among maintenance, principal-first and
    // plain.
    if (marker == QString::fromUtf8(kMaintenanceMarker))
        return ChildMaintenance;
    return marker == QString::fromUtf8("jistina") ? StatutoryPrincipalFirst : Statutory;
}

bool isStatutory(ClaimKind kind)
{
    return kind == Statutory || kind == StatutoryPrincipalFirst || kind == ChildMaintenance;
}

QString shownRate(ClaimKind kind, const QString& rateCell, const QDate& due, const RateTable& rates)
{
    if (kind == LateFee)
        return cz::formatGeneral(lateFeeRuleAt(due).perDay * 1000) + QString::fromUtf8(" ‰ denně");
    if (!isStatutory(kind))
        return rateCell;
    // The shown date is the delay's first day, the day after the due date.
    const QDate firstDay = due.addDays(1);
    const QString from = QString::fromUtf8(" od ") + cz::formatDate(firstDay);
    QString statutory;
    const QDate regimeDate = regimeDateOfDelay(due);
    if (statutoryRegimeAt(regimeDate).halfYears) {
        statutory = QString::fromUtf8("sazby pololetí") + from;
    } else {
        RateTable::Rate rate;
        // A broken record or a missing rate empties the text instead of throwing, so showing a row
        // never fails.
        try {
            rate = rates.lookup(regimeDate);
        } catch (const cz::ConversionError&) {
            return QString(); // the statement names the broken record when it runs
        }
        if (!rate.found)
            return QString();
        statutory = cz::formatAmount(rate.value) + QString::fromUtf8(" %") + from;
    }
    if (kind == ChildMaintenance) {
        const ChildMaintenanceRule rule = childMaintenanceRuleOfDelay(due);
        if (rule.applies())
            return cz::formatGeneral(rule.perDay * 1000) + QString::fromUtf8(" ‰ denně") + from
                   + QString::fromUtf8(", po ") + QString::number(rule.months) + QString::fromUtf8(" měsících ")
                   + statutory.left(statutory.indexOf(from));
    }
    return statutory;
}

double onePeriodInterest(double principal, int days, double rate)
{
    // Always basis 365, whatever the year.
    const double dayRate = rate / 100 / 365;
    return days * dayRate * principal;
}

ClaimRowValues ComputeClaimRow(int type, double amount, const QDate& due, const QDate& end, const QString& rateText,
                               const RateTable& rates)
{
    ClaimRowValues v;
    v.days = daysBetween(due, end);
    switch (type) {
    case ContractualAnnual: {
        // One basis for all days: 366 when either end's year is a leap year.
        const int basis = (QDate::isLeapYear(due.year()) || QDate::isLeapYear(end.year())) ? 366 : 365;
        const double dayRate = cz::toNumber(rateText) / 100 / basis;
        v.interest = v.days * dayRate * amount;
        break;
    }
    case ContractualDaily: {
        // A daily rate is used as a percentage per day, with no year basis.
        const double dayRate = cz::toNumber(rateText) / 100;
        v.interest = v.days * dayRate * amount;
        break;
    }
    case LateFee:
        // The due day counts as a day of the fee.
        v.days += 1;
        v.interest = ComputeLateFee(v.days, amount, due, end);
        break;
    case ChildMaintenance: {
        const StatutoryInterest s = ComputeChildMaintenanceInterest(amount, due, end, due, rates, false);
        v.interest = s.interest;
        v.owed = s.owed;
        // Returns here because the statutory computation has already set `owed`.
        return v;
    }
    case Statutory:
    case StatutoryPrincipalFirst: {
        const StatutoryInterest s = ComputeStatutoryInterest(amount, due, end, rates, false);
        v.interest = s.interest;
        v.owed = s.owed;
        return v;
    }
    default:
        // An unknown type throws std::invalid_argument, not cz::ConversionError, so catches for
        // rate failures do not catch it.
        throw std::invalid_argument("unknown calculation type");
    }
    v.owed = amount + v.interest;
    return v;
}

} // namespace interest
