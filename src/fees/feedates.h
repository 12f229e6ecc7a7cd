#pragma once
// The attorney-fee rules that change on a date of the act, as dated-rule
// tables: the attorney tariff of 1 September 2006 (`TariffChangeDate`) and the
// VAT rate of 1 January 2010 (`VatChangeDate`). An act dated on the change day
// already falls under the new value.

#include "shell/datedrule.h"

#include <QDate>

namespace fees {

inline const QDate TariffChangeDate{2006, 9, 1};
inline const QDate VatChangeDate{2010, 1, 1};

// Which tariff applies to an act: the one before `TariffChangeDate` or the one
// from it on. Selects the scales and the columns of `TariffValueTable`.
enum class TariffPeriod { Before2006, From2006 };

const DatedRule<TariffPeriod>& tariffPeriods();
TariffPeriod tariffPeriodAt(const QDate& date);

// VAT on fees and compensations, in per cent.
const DatedRule<int>& vatPercents();
int vatPercentAt(const QDate& date);

// VAT of an amount at the date of the act; not rounded (the cells round when
// they show it).
double vatOf(double amount, const QDate& date);

// Flat cash expenses per act of legal service, in crowns: proposed for the
// tariff computation by the date of the act and used by the flat item
// "hotové výdaje".
const DatedRule<int>& cashExpensesPerAct();
int cashExpensesPerActAt(const QDate& date);

// Compensation for lost time per started half-hour, in crowns.
const DatedRule<int>& lostTimePerHalfHour();
int lostTimePerHalfHourAt(const QDate& date);

} // namespace fees
