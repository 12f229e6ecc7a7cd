#include "fees/feedates.h"

namespace fees {

const DatedRule<TariffPeriod>& tariffPeriods()
{
    static const DatedRule<TariffPeriod> rule{
        {QDate(), TariffPeriod::Before2006},
        {TariffChangeDate, TariffPeriod::From2006},
    };
    return rule;
}

TariffPeriod tariffPeriodAt(const QDate& date)
{
    return tariffPeriods().valueAt(date, TariffPeriod::Before2006);
}

const DatedRule<int>& vatPercents()
{
    static const DatedRule<int> rule{
        {QDate(), 19},
        {VatChangeDate, 20},
    };
    return rule;
}

int vatPercentAt(const QDate& date)
{
    return vatPercents().valueAt(date, 19);
}

double vatOf(double amount, const QDate& date)
{
    return amount * vatPercentAt(date) / 100.0;
}

const DatedRule<int>& cashExpensesPerAct()
{
    static const DatedRule<int> rule{
        {QDate(), 75},
        {TariffChangeDate, 300},
    };
    return rule;
}

int cashExpensesPerActAt(const QDate& date)
{
    return cashExpensesPerAct().valueAt(date, 75);
}

const DatedRule<int>& lostTimePerHalfHour()
{
    static const DatedRule<int> rule{
        {QDate(), 50},
        {TariffChangeDate, 100},
    };
    return rule;
}

int lostTimePerHalfHourAt(const QDate& date)
{
    return lostTimePerHalfHour().valueAt(date, 50);
}

} // namespace fees
