// "Přidat" of a trip and of a fare, and loading the two travel code lists.
#include "shell/calculation.h"
#include "widgetbenchmain.h"
#include "shell/messages.h"
#include "travel/codetables.h"
#include "travel/travellogic.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_AddTrip(benchmark::State& state)
{
    Calculation calc;
    RecordingMessages messages;
    travel::TripForm form{QStringLiteral("15.3.2011"), QString::fromUtf8("Služební - 1AB 2345"),
                          QStringLiteral("100"),       QStringLiteral("3,90"),
                          QStringLiteral("29,90"),     QStringLiteral("6,5"),
                          QStringLiteral("Brno"),      {}};
    for (auto _ : state) {
        const travel::AddOutcome out = travel::addTrip(form, {true, true}, calc, messages);
        benchmark::DoNotOptimize(out.row);
        if (calc.grid(Calculation::Travel).dataRowCount() > 200) {
            state.PauseTiming();
            calc.clearGrids();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AddTrip);

void BM_AddFare(benchmark::State& state)
{
    Calculation calc;
    RecordingMessages messages;
    for (auto _ : state) {
        travel::FareForm form{QStringLiteral("1.6.2013"), QString(), QStringLiteral("21"), QStringLiteral("121"),
                              QStringLiteral("vlak")};
        const travel::AddOutcome out = travel::addFare(form, calc, messages);
        benchmark::DoNotOptimize(out.row);
        if (calc.grid(Calculation::ProvenFares).dataRowCount() > 200) {
            state.PauseTiming();
            calc.clearGrids();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AddFare);

void BM_LoadCodeLists(benchmark::State& state)
{
    // the files shipped beside the program
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    RecordingMessages messages;
    for (auto _ : state) {
        const travel::TravelTables tables = travel::loadTravelTables(programFolder, messages);
        benchmark::DoNotOptimize(tables.fuelPrices.rowCount());
    }
    if (!messages.isEmpty())
        state.SkipWithError("code lists not found");
}
BENCHMARK(BM_LoadCodeLists);

} // namespace

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}
