#include "fees/feeform.h"

#include "shell/czech.h"

namespace fees {

double numberOr(const QString& text, double fallback)
{
    return cz::tryParseNumber(text).value_or(fallback);
}

qint64 wholeNumberOr(const QString& text, qint64 fallback)
{
    return cz::tryParseInteger(text).value_or(fallback);
}

} // namespace fees
