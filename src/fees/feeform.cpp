#include "fees/feeform.h"

#include "shell/czech.h"

namespace fees {

double numberOr(const QString& text, double fallback)
{
    return cz::toNumberOr(text, fallback);
}

qint64 wholeNumberOr(const QString& text, qint64 fallback)
{
    return cz::toIntegerOr(text, fallback);
}

} // namespace fees
