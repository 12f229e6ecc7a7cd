#include "fees/scales.h"

#include "fees/feedates.h"
#include "fees/rounding.h"

#include <cmath>

namespace fees {

namespace {

// A line of a scale: amounts over `over` (up to the next line's `over`) pay
// `fixed`, plus `perStep` for each started `step` over `over` (TariffScale)
// or a percentage `rateNumerator / rateDenominator` of (A − over), the whole
// rounded up to tens (FlatScale).
struct TariffLine {
    qint64 over;     // the line applies to values above this; the first line to all
    qint64 fixed;
    qint64 step;     // 0: no steps
    qint64 perStep;
};

struct FlatLine {
    qint64 over;
    qint64 fixed;
    qint64 rateNumerator;   // 0: no percentage
    qint64 rateDenominator;
};

constexpr qint64 kNoLimit = -1; // marks the first line: no lower limit

constexpr TariffLine kTariffFrom2006[] = {
    {kNoLimit, 300, 0, 0},
    {500, 500, 0, 0},
    {1000, 1000, 0, 0},
    {5000, 1500, 0, 0},
    {10000, 1500, 1000, 40},
    {200000, 9100, 10000, 40},
    {10000000, 48300, 100000, 40},
};

constexpr TariffLine kTariffBefore2006[] = {
    {kNoLimit, 250, 0, 0},
    {500, 500, 0, 0},
    {1000, 750, 0, 0},
    {5000, 1000, 0, 0},
    {10000, 1000, 1000, 25},
    {200000, 5750, 10000, 25},
    {10000000, 30250, 100000, 25},
};

// 17 %, 2 %, 0,15 % from 2006; 15 %, 1,5 %, 0,015 % before.
constexpr FlatLine kFlatFrom2006[] = {
    {kNoLimit, 4500, 0, 1},
    {1000, 6000, 0, 1},
    {5000, 9000, 0, 1},
    {10000, 9000, 17, 100},
    {200000, 41300, 2, 100},
    {10000000, 237300, 15, 10000},
};

constexpr FlatLine kFlatBefore2006[] = {
    {kNoLimit, 1500, 0, 1},
    {500, 3000, 0, 1},
    {1000, 4500, 0, 1},
    {5000, 6000, 0, 1},
    {10000, 6000, 15, 100},
    {200000, 34500, 15, 1000},
    {10000000, 181500, 15, 100000},
};

// The lowest line whose limit the value exceeds: the bracket "over X up to Y"
// holds Y itself, so a value equal to a limit stays on the line below.
template <typename Line, size_t N>
const Line& lineFor(const Line (&lines)[N], double value)
{
    const Line* found = &lines[0];
    for (const Line& l : lines)
        if (l.over == kNoLimit || value > double(l.over))
            found = &l;
    return *found;
}

} // namespace

double StartedSteps(double value, qint64 base, qint64 step)
{
    const double rounded = roundHalfEven(value);
    if (std::fabs(rounded) < 9.0e15) { // whole crowns held exactly
        const qint64 over = qint64(rounded) - base;
        qint64 n = over / step;
        if (over % step != 0)
            ++n;
        return double(n);
    }
    return std::ceil((rounded - double(base)) / double(step));
}

double TariffScale(double tariffValue, const QDate& date)
{
    const bool from2006 = tariffPeriodAt(date) == TariffPeriod::From2006;
    const TariffLine& l = from2006 ? lineFor(kTariffFrom2006, tariffValue) : lineFor(kTariffBefore2006, tariffValue);
    if (l.step == 0)
        return double(l.fixed);
    return double(l.fixed) + double(l.perStep) * StartedSteps(tariffValue, l.over, l.step);
}

double FlatScale(double amount, const QDate& date)
{
    const bool from2006 = tariffPeriodAt(date) == TariffPeriod::From2006;
    const FlatLine& l = from2006 ? lineFor(kFlatFrom2006, amount) : lineFor(kFlatBefore2006, amount);
    if (l.rateNumerator == 0)
        return double(l.fixed);
    // t = fixed + rate × (A − over), exactly: with A = a / d and
    // rate = rn / rd, t = (fixed·rd·d + rn·(a − over·d)) / (rd·d).
    if (const auto a = decimalFraction(amount)) {
        const Wide d = a->denominator;
        const Wide rd = l.rateDenominator;
        const Wide numerator = Wide(l.fixed) * rd * d + Wide(l.rateNumerator) * (Wide(a->numerator) - Wide(l.over) * d);
        return double(roundUpToTensWide(numerator, rd * d));
    }
    // Beyond the exact range the amount is a whole number far from any half.
    const long double t = (long double)l.fixed
        + (long double)l.rateNumerator * ((long double)amount - (long double)l.over) / (long double)l.rateDenominator;
    const long double whole = std::nearbyint(t);
    return double(std::ceil(whole / 10.0L) * 10.0L);
}

} // namespace fees
