#pragma once
// Roundings of the fee scales. The scales multiply amounts by exact decimal
// rates (0,17 %, 0,015 % …); done in binary floating point such a product can
// land a hair below a half and round the wrong way, so the roundings here take
// the exact value as a fraction of integers.
//
// An amount typed by the user arrives as a double; decimalFraction() takes it
// back to the decimal number the user typed (its 15-significant-digit form),
// as an exact fraction. The scale arithmetic then runs on 128-bit integers so
// that even the largest amounts a double holds to the crown do not overflow.

#include <QtGlobal>
#include <optional>

namespace money {

// 128-bit integer for the exact scale arithmetic (a GCC/Clang extension).
__extension__ typedef __int128 Wide;

// A decimal number as an exact fraction: numerator / denominator, where the
// denominator is a power of ten (1, 10, 100 …).
struct DecimalFraction {
    qint64 numerator = 0;
    qint64 denominator = 1;
};

// The value's 15-significant-digit decimal form as an exact fraction, with
// trailing zeros dropped (10030,1 -> 100301 / 10). nullopt for a value that
// is not finite or whose form does not fit 64-bit integers (beyond about
// 9 × 10^18, or more than 18 decimals); callers fall back to plain floating
// point there, where no amount sits on a rounding boundary anyway.
std::optional<DecimalFraction> decimalFraction(double value);

// numerator / denominator rounded to the nearest whole number, an exact half to
// the even number. denominator > 0.
qint64 roundHalfEven(qint64 numerator, qint64 denominator);
Wide roundHalfEvenWide(Wide numerator, Wide denominator);

// `RoundUpToTens`: the value numerator / denominator rounded to whole crowns
// (an exact half to the even crown), then up to the next multiple of ten
// unless it already is one. denominator > 0.
qint64 RoundUpToTens(qint64 numerator, qint64 denominator);
Wide roundUpToTensWide(Wide numerator, Wide denominator);

// The same for a value given as a double, taken at its 15-significant-digit
// decimal form, so 0,1 × 3 counts as 0,3 and 9 005,5 as exactly a half.
// A value beyond the exact range is rounded in floating point.
qint64 RoundUpToTens(double value);

// The value rounded to whole crowns, an exact half to the even crown, on its
// 15-significant-digit decimal form (`StartedSteps` rounds a tariff value so).
double roundHalfEven(double value);

} // namespace money
