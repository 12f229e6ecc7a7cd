#pragma once
// Roundings of the fee scales. The scales multiply amounts by exact decimal
// rates (0,17 %, 0,015 % …); done in binary floating point such a product can
// land a hair below a half and round the wrong way, so the roundings here take
// the exact value as a fraction of integers.

#include <QtGlobal>

namespace fees {

// numerator / denominator rounded to the nearest whole number, an exact half to
// the even number. denominator > 0.
qint64 roundHalfEven(qint64 numerator, qint64 denominator);

// `RoundUpToTens`: the value numerator / denominator rounded to whole crowns
// (an exact half to the even crown), then up to the next multiple of ten
// unless it already is one.
qint64 RoundUpToTens(qint64 numerator, qint64 denominator);

// The same for a value already in whole crowns or given as a double; the
// double is first taken to its 15-significant-digit decimal form, so 0,1 × 3
// counts as 0,3.
qint64 RoundUpToTens(double value);

} // namespace fees
