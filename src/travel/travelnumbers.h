#pragma once
// How the travel inputs read a number: with the decimal comma, and without
// blanks between digit groups ("1 234" is refused, not read as 1234). A text
// that does not convert counts as -1, and -1 is refused like it, so both give
// no value here.

#include <QString>
#include <optional>

namespace travel {

std::optional<double> readTravelNumber(const QString& text);

} // namespace travel
