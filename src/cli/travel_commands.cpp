// tolarius-cli trip|fare|travel-rates|travel-vat: the sub-page "Cestovní
// náhrady" from the command line.
//
// trip and fare fill the form as a user would and press "Přidat"; they print
// cells 1-9 (trip) or 1-5 (fare) of the row written, tab-separated; fare
// prints on a second line what "Částka s DPH" shows afterwards.

#include "cli/cli.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "travel/codetables.h"
#include "travel/travellogic.h"
#include "travel/travelvat.h"

#include <QMap>

namespace {

const QString kReduced = QStringLiteral("--reduced");
const QString kNoAmortisation = QStringLiteral("--no-amortisation");

// Takes the flag `flag` out of `args`; true when it was there.
bool takeFlag(QStringList& args, const QString& flag)
{
    return args.removeAll(flag) > 0;
}

const QString kTripUsage = QStringLiteral("trip DATUM KM SPOTŘEBA CENA_PALIVA SAZBA [--vehicle TEXT] [--reduced] "
                                          "[--no-amortisation] [--note TEXT]");
const QString kFareUsage = QStringLiteral(
    "fare DATUM [--without ČÁSTKA] [--with ČÁSTKA] [--vat PROCENTA] [--reduced] [--note TEXT]");
const QString kRatesUsage = QStringLiteral("travel-rates DATUM [PALIVO]");
const QString kVatUsage = QStringLiteral("travel-vat DATUM [--reduced]");
const QString kReducedHelp = QStringLiteral("  --reduced           snížená sazba DPH (nastavení „Snížená sazba u "
                                            "cestovních náhrad“)");

int runTrip(CliContext& ctx)
{
    const QString& usage = kTripUsage;
    QStringList args = ctx.args;
    travel::TripSettings settings;
    settings.reducedRate = takeFlag(args, kReduced);
    settings.useAmortisation = !takeFlag(args, kNoAmortisation);
    QStringList positional;
    QMap<QString, QString> options;
    if (!cli::parseOptions(args, {QStringLiteral("vehicle"), QStringLiteral("note")}, positional, options)
        || positional.size() != 5)
        return cli::usageError(ctx, usage);

    travel::TripForm form;
    form.date = positional.at(0);
    form.km = positional.at(1);
    form.consumption = positional.at(2);
    form.fuelPrice = positional.at(3);
    form.amortisation = positional.at(4);
    form.vehicle = options.value(QStringLiteral("vehicle"), QString::fromUtf8("Služební - 1AB 2345"));
    form.note = options.value(QStringLiteral("note"));

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    return cli::printOutcome(ctx, travel::addTrip(form, settings, calc, messages), calc.grid(Calculation::Travel), 9);
}

int runFare(CliContext& ctx)
{
    const QString& usage = kFareUsage;
    QStringList args = ctx.args;
    const bool reduced = takeFlag(args, kReduced);
    QStringList positional;
    QMap<QString, QString> options;
    if (!cli::parseOptions(args,
                           {QStringLiteral("without"), QStringLiteral("with"), QStringLiteral("vat"),
                            QStringLiteral("note")},
                           positional, options)
        || positional.size() != 1)
        return cli::usageError(ctx, usage);

    // The page as the reset leaves it, then the date typed, which sets the
    // VAT percentage, then the rest.
    travel::FareForm form;
    travel::resetFareForm(form, reduced, QDate::currentDate());
    form.date = positional.at(0);
    travel::applyFareDate(form, reduced);
    form.amountWithoutVat = options.value(QStringLiteral("without"));
    form.amountWithVat = options.value(QStringLiteral("with"));
    form.vat = options.value(QStringLiteral("vat"), form.vat);
    form.note = options.value(QStringLiteral("note"));

    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    const int status = cli::printOutcome(ctx, travel::addFare(form, calc, messages),
                                         calc.grid(Calculation::ProvenFares), 5);
    if (status != cli::Ok)
        return status;
    ctx.out << form.amountWithVat << '\n';
    return cli::Ok;
}

int runTravelRates(CliContext& ctx)
{
    const QString& usage = kRatesUsage;
    if (ctx.args.isEmpty() || ctx.args.size() > 2)
        return cli::usageError(ctx, usage);
    const std::optional<QDate> date = cz::tryParseDate(ctx.args.at(0));
    cli::PrintingMessages messages(ctx.err);
    if (!date) {
        messages.warning(cz::wrongDateMessage());
        return cli::Refused;
    }
    const travel::TravelTables tables = travel::loadTravelTables(ctx.programFolder, cli::userFolder(ctx), messages);
    const QString rate = travel::FindBasicRate(tables.basicRates, *date).value_or(QString());
    ctx.out << rate << '\n';
    // A figure not read in its decree is named on the error stream, as the
    // window names it in the row's tooltip.
    QStringList notes{
        travel::sourceNoteAt(tables.basicRates, *date, QString::fromUtf8("sazba základní náhrady %1 Kč/km").arg(rate))};
    if (ctx.args.size() == 2) {
        const QString price = travel::FindFuelPrice(tables.fuelPrices, *date, ctx.args.at(1)).value_or(QString());
        ctx.out << price << '\n';
        notes << travel::sourceNoteAt(tables.fuelPrices, *date,
                                      QString::fromUtf8("průměrná cena %1 %2").arg(ctx.args.at(1), price));
    }
    for (const QString& note : notes)
        if (!note.isEmpty())
            ctx.err << note << '\n';
    // A code list that could not be read was reported; the answer is then
    // not to be relied on.
    return messages.isEmpty() ? cli::Ok : cli::Refused;
}

int runTravelVat(CliContext& ctx)
{
    const QString& usage = kVatUsage;
    QStringList args = ctx.args;
    const bool reduced = takeFlag(args, kReduced);
    if (args.size() != 1 || args.at(0).startsWith(QLatin1String("--")))
        return cli::usageError(ctx, usage);
    const std::optional<QDate> date = cz::tryParseDate(args.at(0));
    if (!date) {
        cli::PrintingMessages messages(ctx.err);
        messages.warning(cz::wrongDateMessage());
        return cli::Refused;
    }
    ctx.out << travel::TravelVatRate(*date, reduced) << '\n';
    return cli::Ok;
}

const CliRegistrar regTrip{
    {QStringLiteral("trip"), kTripUsage, &runTrip,
     QStringLiteral("Přidá jízdu vlastním vozidlem jako „Přidat“ na záložce „Cestovní náhrady“: dne DATUM, KM "
                    "kilometrů, spotřeba SPOTŘEBA (l nebo kWh na 100 km), cena paliva CENA_PALIVA a sazba základní "
                    "náhrady SAZBA (Kč/km). Vypíše buňky přidaného řádku oddělené tabulátorem.\n\n"
                    "  --vehicle TEXT      vozidlo, jak je v řádku\n")
         + kReducedHelp
         + QStringLiteral("\n  --no-amortisation   bez základní náhrady (nastavení „Amortizace“ vypnuto)\n"
                          "  --note TEXT         poznámka řádku")}};
const CliRegistrar regFare{
    {QStringLiteral("fare"), kFareUsage, &runFare,
     QStringLiteral("Přidá prokázané jízdné ze dne DATUM jako „Přidat“ na záložce „Cestovní náhrady“. Vypíše buňky "
                    "přidaného řádku oddělené tabulátorem a na druhém řádku částku s DPH, jak ji pole ukáže.\n\n"
                    "  --without ČÁSTKA    částka bez DPH\n"
                    "  --with ČÁSTKA       částka s DPH\n"
                    "  --vat PROCENTA      sazba DPH (jinak podle data)\n")
         + kReducedHelp + QStringLiteral("\n  --note TEXT         poznámka řádku")}};
const CliRegistrar regRates{
    {QStringLiteral("travel-rates"), kRatesUsage, &runTravelRates,
     QStringLiteral("Vypíše sazbu základní náhrady za 1 km platnou dne DATUM a s názvem PALIVO (například "
                    "„Nafta“) na druhém řádku i průměrnou cenu toho paliva, z číselníků, které používá okno. "
                    "Údaj neověřený v textu vyhlášky pojmenuje na chybovém výstupu.")}};
const CliRegistrar regVat{
    {QStringLiteral("travel-vat"), kVatUsage, &runTravelVat,
     QStringLiteral("Vypíše sazbu DPH cestovních náhrad platnou dne DATUM v procentech.\n\n") + kReducedHelp}};

} // namespace
