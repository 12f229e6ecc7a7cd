#pragma once
// How the travel inputs read a number: with the decimal comma, and without
// blanks between digit groups ("1 234" is refused, not read as 1234). A text
// that does not convert counts as -1, and -1 is refused like it, so both give
// no value here.
//
// Each quantity of a trip has a range. Beyond it a number is no real trip
// (and the amounts would leave the range in which they are exact), so it is
// refused with a message that names the range.

#include <QString>
#include <optional>

namespace travel {

std::optional<double> readTravelNumber(const QString& text);

enum class TravelQuantity { Km, Consumption, FuelPrice, BasicRate };

struct TravelRange {
    double min;
    double max;
};

// Km 0 … 100 000; consumption 0 … 100 (l or kWh per 100 km); fuel price
// 0 … 1 000 Kč; basic rate 0 … 1 000 Kč/km.
TravelRange travelRange(TravelQuantity quantity);
bool travelNumberInRange(double value, TravelQuantity quantity);

// "… musí být od 0 do 100 000." for the message of a refusal.
QString travelRangeText(TravelQuantity quantity);

} // namespace travel
