#pragma once
// A small rate table for the tests, newest record first, ending with a guard
// row that the row search never visits. Rates chosen so that each regime and
// each boundary gives a different answer.

#include "interest/ratetable.h"

#include <QString>

namespace interest::testing {

inline RateTable fixtureRates()
{
    return RateTable(codelist::Rows{
        {"29.06.2012", "0,50", "0,25"}, // 1
        {"07.05.2010", "0,75", "0,25"}, // 2
        {"08.08.2008", "3,50", "2,50"}, // 3
        {"08.02.2008", "3,75", "2,75"}, // 4
        {"29.04.2005", "1,75", "0,75"}, // 5
        {"01.04.2005", "2,00", "1,00"}, // 6
        {"01.01.2004", "2,50", "1,50"}, // 7
        {"01.01.1900", "", ""},         // 8: guard, never visited
    });
}

} // namespace interest::testing
