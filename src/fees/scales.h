#pragma once
// The fee scales of the attorney tariff: `TariffScale`, the fee for one act
// of legal service from its tariff value, and `FlatScale`, the flat fee of a
// whole proceeding from its amount, each in the version before and from
// `TariffChangeDate`. Both compare the bracket limits with the amount itself;
// where a line counts started steps or rounds a percentage up to tens, the
// amount is taken as the exact decimal number the user typed.

#include <QDate>

namespace fees {

// `StartedSteps`: the number of started steps of `step` crowns by which
// `value` exceeds `base`. The value is first rounded to whole crowns (an
// exact half to the even crown) giving R; then n = (R − base) div step, plus 1
// when (R − base) mod step is not 0.
double StartedSteps(double value, qint64 base, qint64 step);

// `TariffScale` (V, date): the fee in crowns for one act of legal service.
double TariffScale(double tariffValue, const QDate& date);

// `FlatScale` (A, date): the flat fee in crowns of a proceeding.
double FlatScale(double amount, const QDate& date);

} // namespace fees
