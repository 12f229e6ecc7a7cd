#include "fees/scales.h"

#include "fees/feedates.h"
#include "shell/money.h"

#include <cmath>

namespace fees {

namespace {

// The lowest line whose limit the value exceeds: the bracket "over X up to Y"
// holds Y itself, so a value equal to a limit stays on the line below.
template <typename Line>
const Line& lineFor(std::span<const Line> lines, double value)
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
    const double rounded = money::roundHalfEven(value);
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
    const TariffLine& l = lineFor(tariffPeriodAt(date).tariffScale, tariffValue);
    if (l.step == 0)
        return double(l.fixed);
    return double(l.fixed) + double(l.perStep) * StartedSteps(tariffValue, l.over, l.step);
}

double FlatScale(double amount, const QDate& date)
{
    const FlatLine& l = lineFor(tariffPeriodAt(date).flatScale, amount);
    if (l.rateNumerator == 0)
        return double(l.fixed);
    // t = fixed + rate × (A − over), exactly: with A = a / d and
    // rate = rn / rd, t = (fixed·rd·d + rn·(a − over·d)) / (rd·d).
    if (const auto a = money::decimalFraction(amount)) {
        using money::Wide;
        const Wide d = a->denominator;
        const Wide rd = l.rateDenominator;
        const Wide numerator = Wide(l.fixed) * rd * d + Wide(l.rateNumerator) * (Wide(a->numerator) - Wide(l.over) * d);
        return double(money::roundUpToTensWide(numerator, rd * d));
    }
    // Beyond the exact range the amount is a whole number far from any half.
    const long double t = (long double)l.fixed
                          + (long double)l.rateNumerator * ((long double)amount - (long double)l.over)
                                / (long double)l.rateDenominator;
    const long double whole = std::nearbyint(t);
    return double(std::ceil(whole / 10.0L) * 10.0L);
}

} // namespace fees
