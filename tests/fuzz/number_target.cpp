// Any text as a typed number: what converts is finite, within the exact range
// and shown again as a number that reads back to itself.
#include "fuzztargets.h"

#include "shell/czech.h"

#include <QString>
#include <cmath>
#include <cstdlib>

int fuzzNumber(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const cz::NumberReading r = cz::readNumber(text);
    if (r.value.has_value() != (r.fault == cz::NumberFault::None))
        std::abort();
    (void)cz::tryParseInteger(text);
    if (!r.value)
        return 0;
    const double v = *r.value;
    if (!std::isfinite(v) || std::fabs(v) > cz::kLargestNumber)
        std::abort();
    // The amount format reads back to the value rounded to hundredths (or,
    // rounded up at the very limit, to a number just past it).
    const cz::NumberReading shown = cz::readNumber(cz::formatAmount(v));
    if (shown.fault == cz::NumberFault::OutOfRange && std::fabs(v) >= cz::kLargestNumber)
        return 0;
    if (!shown.value || std::fabs(*shown.value - v) > 0.005000001)
        std::abort();
    return 0;
}

TOLARIUS_FUZZ_ENTRY(fuzzNumber)
