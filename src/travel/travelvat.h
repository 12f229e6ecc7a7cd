#pragma once
// The VAT rate of travel compensation and fares, by the day of the trip or of
// the fare: a standard and a reduced rate, each from its first day. The early
// rows keep their historical thresholds: 1 January 2008 and 1 January 2010
// still take the earlier rates; the later changes apply from their own first
// day.

#include "shell/datedrule.h"

#include <QDate>

namespace travel {

struct VatRates {
    int standard = 0;
    int reduced = 0;
};

const DatedRule<VatRates>& travelVatTable();

// `TravelVatRate`: the whole-number percentage on `date`, from the reduced
// column when `reduced` is set.
int TravelVatRate(const QDate& date, bool reduced);

} // namespace travel
