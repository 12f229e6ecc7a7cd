#include "travel/travelnumbers.h"

#include "shell/czech.h"

#include <cmath>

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

TravelRange travelRange(TravelQuantity quantity)
{
    switch (quantity) {
    case TravelQuantity::Km:
        return {0, 100000};
    case TravelQuantity::Consumption:
        return {0, 100};
    case TravelQuantity::FuelPrice:
    case TravelQuantity::BasicRate:
        return {0, 1000};
    }
    return {0, 0};
}

bool travelNumberInRange(double value, TravelQuantity quantity)
{
    const TravelRange r = travelRange(quantity);
    return std::isfinite(value) && value >= r.min && value <= r.max;
}

QString travelRangeText(TravelQuantity quantity)
{
    const TravelRange r = travelRange(quantity);
    QString what;
    switch (quantity) {
    case TravelQuantity::Km:
        what = QString::fromUtf8("Počet kilometrů jedné jízdy");
        break;
    case TravelQuantity::Consumption:
        what = QString::fromUtf8("Průměrná spotřeba (na 100 km)");
        break;
    case TravelQuantity::FuelPrice:
        what = QString::fromUtf8("Cena paliva (Kč za litr nebo kWh)");
        break;
    case TravelQuantity::BasicRate:
        what = QString::fromUtf8("Sazba amortizace (Kč/km)");
        break;
    }
    return QString::fromUtf8("%1 musí být od %2 do %3.")
        .arg(what, cz::formatGeneral(r.min), cz::formatAmount(r.max).chopped(3));
}

} // namespace travel
