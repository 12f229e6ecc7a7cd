#include "travel/travelvat.h"

namespace travel {

const DatedRule<VatRates>& travelVatTable()
{
    static const DatedRule<VatRates> table{
        {QDate(), {22, 5}},
        {QDate(2008, 1, 2), {19, 9}},
        {QDate(2010, 1, 2), {20, 10}},
        {QDate(2012, 1, 1), {20, 14}},
        {QDate(2013, 1, 1), {21, 15}},
        // fares moved to the second reduced rate
        {QDate(2019, 2, 1), {21, 10}},
        // the two reduced rates merged
        {QDate(2024, 1, 1), {21, 12}},
    };
    return table;
}

int TravelVatRate(const QDate& date, bool reduced)
{
    const VatRates rates = travelVatTable().valueAt(date, VatRates{22, 5});
    return reduced ? rates.reduced : rates.standard;
}

} // namespace travel
