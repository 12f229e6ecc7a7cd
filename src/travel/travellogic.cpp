#include "travel/travellogic.h"

#include "shell/addchecks.h"
#include "shell/appsettings.h"
#include "shell/calcgrid.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"
#include "travel/codetables.h"
#include "travel/travelnumbers.h"
#include "travel/travelvat.h"
#include "travel/vehicles.h"

#include <algorithm>
#include <cmath>

namespace travel {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Amounts held to four decimals, as whole ten-thousandths; a tie goes to the
// even neighbour. The tie is judged on the 15-digit decimal form, so that a
// typed 0,00015 is the tie it looks like and not the binary 1,4999… of it.
//
// The result is kept within +-1e17 (far beyond any amount of a trip in
// range): casting a larger double to long long would be undefined, and the
// VAT step still multiplies it by a percentage without overflow.
long long toTenThousandths(double value)
{
    constexpr double kLimit = 1e17;
    double scaled = std::nearbyint(QString::number(value * 10000.0, 'g', 15).toDouble());
    if (!(scaled == scaled))
        scaled = 0; // NaN
    scaled = std::clamp(scaled, -kLimit, kLimit);
    return static_cast<long long>(scaled);
}

// a / b rounded to the nearest whole number, a tie to the even one (b > 0).
long long divideHalfEven(long long a, long long b)
{
    long long q = a / b;
    long long r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q % 2 != 0)))
        ++q;
    return q;
}

// The notes of the fuel price and the basic rate of the period valid on
// `date` for a vehicle with `fuel`.
QString fuelNote(const CodeTable& fuelPrices, const QDate& date, const QString& fuel, const QString& price)
{
    const QString unit = isElectric(fuel) ? QStringLiteral(" Kč/kWh") : QStringLiteral(" Kč/l");
    return sourceNoteAt(fuelPrices, date, QString::fromUtf8("průměrná cena %1 %2%3").arg(fuel, price, unit));
}

QString rateNote(const CodeTable& basicRates, const QDate& date, const QString& rate)
{
    return sourceNoteAt(basicRates, date, QString::fromUtf8("sazba základní náhrady %1 Kč/km").arg(rate));
}

void lookUpRate(TripForm& form, const CodeTable& basicRates, const QDate& date)
{
    if (const auto rate = FindBasicRate(basicRates, date)) {
        form.amortisation = *rate;
        form.lookups.amortisation = *rate;
        form.lookups.amortisationNote = rateNote(basicRates, date, *rate);
    }
}

void lookUpFuelPrice(TripForm& form, const CodeTable& fuelPrices, const QDate& date, const Vehicle& vehicle)
{
    if (const auto price = FindFuelPrice(fuelPrices, date, vehicle.fuel)) {
        form.fuelPrice = *price;
        form.lookups.fuelPrice = *price;
        form.lookups.fuelPriceNote = fuelNote(fuelPrices, date, vehicle.fuel, *price);
    }
}

// The vehicle whose item is `item`: the last of equal ones, as the choice
// takes its values.
const Vehicle* vehicleWithItem(const VehicleRegister& vehicles, const QString& item)
{
    const Vehicle* found = nullptr;
    for (const Vehicle& v : vehicles.vehicles())
        if (vehicleItem(v) == item)
            found = &v;
    return found;
}

// A refusal whose input was emptied and is to be focused.
AddOutcome focusOn(Field which)
{
    AddOutcome out;
    out.focus = which;
    return out;
}

// Refuses an input: shows `message`, empties `field` in the form.
AddOutcome refuse(Messages& messages, const char* message, QString& field, Field which)
{
    messages.warning(text(message));
    field.clear();
    return focusOn(which);
}

// Refuses a number beyond its range: the field's message and the range.
AddOutcome refuseRange(Messages& messages, const char* message, TravelQuantity quantity, QString& field, Field which)
{
    messages.warning(text(message) + QLatin1Char(' ') + travelRangeText(quantity));
    field.clear();
    return focusOn(which);
}

} // namespace

Field chooseVehicle(TripForm& form, const VehicleRegister& vehicles, const CodeTable& basicRates,
                    const CodeTable& fuelPrices, Messages& messages)
{
    if (form.date.isEmpty()) {
        messages.warning(text("Zadejte datum."));
        form.vehicle.clear();
        return Field::None;
    }
    const std::optional<QDate> date = pageadd::readDate(form.date, messages);
    if (!date)
        return Field::TripDate;
    // A vehicle without name and plate fills nothing.
    if (form.vehicle.isEmpty() || form.vehicle == QLatin1String(" - "))
        return Field::None;
    if (const Vehicle* v = vehicleWithItem(vehicles, form.vehicle)) {
        lookUpRate(form, basicRates, *date);
        lookUpFuelPrice(form, fuelPrices, *date, *v);
        form.consumption = v->consumption;
    }
    return Field::None;
}

void applyTripDate(TripForm& form, const VehicleRegister& vehicles, const CodeTable& basicRates,
                   const CodeTable& fuelPrices)
{
    const std::optional<QDate> date = cz::tryParseDate(form.date);
    if (!date)
        return;
    lookUpRate(form, basicRates, *date);
    // The price of the old date would otherwise stay for the new one; a price
    // the user typed himself stays his.
    if (form.vehicle.isEmpty() || form.fuelPrice != form.lookups.fuelPrice)
        return;
    if (const Vehicle* v = vehicleWithItem(vehicles, form.vehicle))
        lookUpFuelPrice(form, fuelPrices, *date, *v);
}

void applyFareDate(FareForm& form, bool reducedRate)
{
    if (const std::optional<QDate> date = cz::tryParseDate(form.date))
        form.vat = QString::number(TravelVatRate(*date, reducedRate));
}

QString defaultFareVat(bool reducedRate, const QDate& today)
{
    return QString::number(TravelVatRate(today, reducedRate));
}

void resetTripForm(TripForm& form)
{
    form = TripForm();
}

void resetFareForm(FareForm& form, bool reducedRate, const QDate& today)
{
    form = FareForm();
    form.vat = defaultFareVat(reducedRate, today);
}

TripAmounts tripAmounts(double km, double consumption, double fuelPrice, double basicRate, bool useAmortisation,
                        int vatPercent)
{
    const double price = double(toTenThousandths(fuelPrice)) / 10000.0;
    const double rate = double(toTenThousandths(basicRate)) / 10000.0;
    TripAmounts a;
    a.fuelCost = consumption / 100.0 * km * price;
    a.basic = km * rate;
    const long long net = toTenThousandths(useAmortisation ? a.fuelCost + a.basic : a.fuelCost);
    const long long vat = divideHalfEven(net * vatPercent, 100);
    a.net = double(net) / 10000.0;
    a.vat = double(vat) / 10000.0;
    a.total = double(net + vat) / 10000.0;
    return a;
}

AddOutcome addTrip(TripForm& form, const TripSettings& settings, Calculation& calc, Messages& messages)
{
    calc.setModified();
    if (!pageadd::required(form.date, "Zadejte datum.", messages)
        || !pageadd::required(form.vehicle, "Vyberte vozidlo.", messages)
        || !pageadd::required(form.km, "Zadejte počet kilometrů.", messages))
        return {};
    const std::optional<QDate> date = pageadd::readDate(form.date, messages);
    if (!date)
        return focusOn(Field::TripDate);
    const std::optional<double> km = readTravelNumber(form.km);
    if (!km)
        return refuse(messages, "Chybně zadaný počet kilometrů.", form.km, Field::Km);
    if (!travelNumberInRange(*km, TravelQuantity::Km))
        return refuseRange(messages, "Chybně zadaný počet kilometrů.", TravelQuantity::Km, form.km, Field::Km);
    const std::optional<double> rate = readTravelNumber(form.amortisation);
    if (settings.useAmortisation && !rate)
        return refuse(messages, "Chybně zadaná amortizace.", form.amortisation, Field::Amortisation);
    const bool rateInRange = rate && travelNumberInRange(*rate, TravelQuantity::BasicRate);
    if (settings.useAmortisation && !rateInRange) {
        return refuseRange(messages, "Chybně zadaná amortizace.", TravelQuantity::BasicRate, form.amortisation,
                           Field::Amortisation);
    }
    // Without amortisation an unreadable (or unreal) basic rate counts as
    // none, so the hidden column holds 0,00 rather than a sum from a made-up
    // rate.
    const double rateValue = rateInRange ? *rate : 0.0;
    const std::optional<double> price = readTravelNumber(form.fuelPrice);
    if (!price)
        return refuse(messages, "Chybně zadaná cena paliva.", form.fuelPrice, Field::FuelPrice);
    if (!travelNumberInRange(*price, TravelQuantity::FuelPrice))
        return refuseRange(messages, "Chybně zadaná cena paliva.", TravelQuantity::FuelPrice, form.fuelPrice,
                           Field::FuelPrice);
    const std::optional<double> consumption = readTravelNumber(form.consumption);
    if (!consumption)
        return refuse(messages, "Chybně zadaná spotřeba.", form.consumption, Field::Consumption);
    if (!travelNumberInRange(*consumption, TravelQuantity::Consumption))
        return refuseRange(messages, "Chybně zadaná spotřeba.", TravelQuantity::Consumption, form.consumption,
                           Field::Consumption);

    const TripAmounts a = tripAmounts(*km, *consumption, *price, rateValue, settings.useAmortisation,
                                      TravelVatRate(*date, settings.reducedRate));
    CalcGrid& grid = calc.grid(Calculation::Travel);
    AddOutcome out;
    out.row = grid.addRow({form.date, form.vehicle, form.km, cz::formatAmount(a.fuelCost), cz::formatAmount(a.basic),
                           cz::formatAmount(a.net), cz::formatAmount(a.vat), cz::formatAmount(a.total), form.note});
    out.added = true;
    // The row says so when it rests on a figure that was not read in the
    // decree's text; a value the user typed over is his own.
    QStringList notes;
    if (!form.lookups.fuelPriceNote.isEmpty() && form.fuelPrice == form.lookups.fuelPrice)
        notes << form.lookups.fuelPriceNote;
    if (settings.useAmortisation && !form.lookups.amortisationNote.isEmpty()
        && form.amortisation == form.lookups.amortisation)
        notes << form.lookups.amortisationNote;
    grid.setRowSourceNote(out.row, notes.join(QLatin1Char('\n')));
    return out;
}

AddOutcome addFare(FareForm& form, Calculation& calc, Messages& messages)
{
    calc.setModified();
    if (!pageadd::required(form.date, "Zadejte datum.", messages)
        || !pageadd::required(form.amountWithoutVat + form.amountWithVat, "Zadejte částku.", messages)
        || !pageadd::required(form.vat, "Zadejte DPH.", messages))
        return {};
    if (!pageadd::readDate(form.date, messages))
        return focusOn(Field::FareDate);
    std::optional<double> without;
    if (!form.amountWithoutVat.isEmpty()) {
        without = readTravelNumber(form.amountWithoutVat);
        if (!without)
            return refuse(messages, "Chybně zadané jízdné.", form.amountWithoutVat, Field::AmountWithoutVat);
    }
    // A negative percentage is no VAT rate (and -100 would divide by zero).
    const std::optional<double> vat = readTravelNumber(form.vat);
    if (!vat || *vat < 0)
        return refuse(messages, "Chybně zadané DPH.", form.vat, Field::Vat);

    const double r = *vat;
    double c = 0;
    double b = 0;
    double a = 0;
    if (without) {
        c = *without;
        b = r / 100.0 * c;
        a = c + b;
    } else {
        const std::optional<double> with = readTravelNumber(form.amountWithVat);
        if (!with)
            return refuse(messages, "Chybně zadaná částka s DPH.", form.amountWithVat, Field::AmountWithVat);
        a = *with;
        b = r * (a / (r + 100.0));
        c = a - b;
    }
    form.amountWithVat = cz::formatGeneral(a);
    AddOutcome out;
    out.row = calc.grid(Calculation::ProvenFares)
                  .addRow({form.date, cz::formatAmount(c), cz::formatAmount(b), cz::formatAmount(a), form.note});
    out.added = true;
    return out;
}

bool deleteTripRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::Travel, row);
}

bool deleteFareRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::ProvenFares, row);
}

QString reducedRateNotice()
{
    return QString::fromUtf8(
        "V nastavení je zapnuta „Snížená sazba u cestovních náhrad“: program počítá DPH z cestovních náhrad i jízdného "
        "sníženou sazbou. Cestovní náhrady, které advokát účtuje klientovi nebo které se přiznávají v nákladech "
        "řízení, jsou součástí právní služby a podléhají základní sazbě DPH; sníženou sazbu nese jen jízdné veřejné "
        "osobní dopravy, jak je uvedeno na jízdence.\n\nProgram nyní tento přepínač dodává vypnutý. Vaše nastavení "
        "nezměnil: vypnout jej můžete na záložce Nastavení. Toto upozornění se znovu nezobrazí.");
}

bool tellReducedRateOnce(AppSettings& settings, Messages& messages)
{
    if (!settings.reducedTravelRate() || settings.reducedRateTold())
        return false;
    messages.show(reducedRateNotice(), QString::fromUtf8("Cestovní náhrady"), msg::code(msg::Kind::InformationIcon));
    settings.setReducedRateTold(true);
    return true;
}

} // namespace travel
