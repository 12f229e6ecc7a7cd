#include "fees/rounding.h"

#include <QString>
#include <cmath>

namespace fees {

namespace {

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

qint64 roundHalfEven(qint64 numerator, qint64 denominator)
{
    const qint64 q = floorDiv(numerator, denominator);
    const qint64 r = numerator - q * denominator; // 0 <= r < denominator
    const qint64 twice = 2 * r;
    if (twice < denominator)
        return q;
    if (twice > denominator)
        return q + 1;
    return (q % 2 == 0) ? q : q + 1;
}

qint64 RoundUpToTens(qint64 numerator, qint64 denominator)
{
    const qint64 whole = roundHalfEven(numerator, denominator);
    const qint64 tens = floorDiv(whole, 10) * 10;
    return tens == whole ? whole : tens + 10;
}

qint64 RoundUpToTens(double value)
{
    // Take the value at 15 significant digits as an exact decimal fraction.
    const QString e = QString::number(value, 'f', 6); // at most micro-crowns matter here
    const qint64 micro = qint64(std::llround(e.toDouble() * 1e6));
    return RoundUpToTens(micro, 1000000);
}

} // namespace fees
