#include "shell/money.h"

#include <QString>
#include <cmath>
#include <limits>

namespace money {

namespace {

Wide floorDivWide(Wide a, Wide b)
{
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

constexpr qint64 kMaxPowerOfTen = 18; // 10^18 is the largest power of ten in qint64

qint64 powerOfTen(int exponent)
{
    qint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

} // namespace

std::optional<DecimalFraction> decimalFraction(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0.0)
        return DecimalFraction{0, 1};
    // d.dddddddddddddde±XX: 15 significant digits
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digitText = e.left(ePos);
    digitText.remove(QLatin1Char('.'));
    qint64 digits = digitText.toLongLong(); // < 10^15
    // value = digits × 10^(exponent - 14)
    int power = e.mid(ePos + 1).toInt() - 14;
    while (power < 0 && digits % 10 == 0) {
        digits /= 10;
        ++power;
    }
    DecimalFraction f;
    if (power >= 0) {
        if (power > kMaxPowerOfTen || digits > std::numeric_limits<qint64>::max() / powerOfTen(power))
            return std::nullopt;
        f.numerator = digits * powerOfTen(power);
    } else {
        if (-power > kMaxPowerOfTen)
            return std::nullopt;
        f.numerator = digits;
        f.denominator = powerOfTen(-power);
    }
    if (value < 0)
        f.numerator = -f.numerator;
    return f;
}

Wide roundHalfEvenWide(Wide numerator, Wide denominator)
{
    const Wide q = floorDivWide(numerator, denominator);
    const Wide r = numerator - q * denominator; // 0 <= r < denominator
    const Wide twice = 2 * r;
    if (twice < denominator)
        return q;
    if (twice > denominator)
        return q + 1;
    return (q % 2 == 0) ? q : q + 1;
}

qint64 roundHalfEven(qint64 numerator, qint64 denominator)
{
    return qint64(roundHalfEvenWide(numerator, denominator));
}

Wide roundUpToTensWide(Wide numerator, Wide denominator)
{
    const Wide whole = roundHalfEvenWide(numerator, denominator);
    const Wide tens = floorDivWide(whole, 10) * 10;
    return tens == whole ? whole : tens + 10;
}

qint64 RoundUpToTens(qint64 numerator, qint64 denominator)
{
    return qint64(roundUpToTensWide(numerator, denominator));
}

qint64 RoundUpToTens(double value)
{
    if (const auto f = decimalFraction(value))
        return RoundUpToTens(f->numerator, f->denominator);
    // Far beyond any fee: whole already, or not a number at all.
    const double whole = std::nearbyint(value);
    const double tens = std::ceil(whole / 10.0) * 10.0;
    if (!(std::fabs(tens) < 9.2e18))
        return tens < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return qint64(tens);
}

double roundHalfEven(double value)
{
    if (const auto f = decimalFraction(value))
        return double(roundHalfEven(f->numerator, f->denominator));
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

} // namespace money
