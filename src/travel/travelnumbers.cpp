#include "travel/travelnumbers.h"

#include "shell/czech.h"

namespace travel {

std::optional<double> readTravelNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed)
        if (c.isSpace())
            return std::nullopt;
    const std::optional<double> value = cz::tryParseNumber(trimmed);
    if (!value || *value == -1.0)
        return std::nullopt;
    return value;
}

} // namespace travel
