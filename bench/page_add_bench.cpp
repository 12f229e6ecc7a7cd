// "Přidat" on the fee, court-fee and travel pages with 10 000 rows in the
// grid: the page logic alone. The row added is taken away again outside the
// timing, so every repetition sees the same grid. (The interest page has its
// own, with the repaint, in add_row_bench.)
//
//   build/bin/page_add_bench
#include "courtfees/courtfeeslogic.h"
#include "fees/tariffform.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "travel/travellogic.h"

#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

namespace {

// Fills the grid with `state.range(0)` rows through `add`, then times one
// more `add` at a time.
template <typename Add>
void addAtRows(benchmark::State& state, Calculation::GridId id, Add add)
{
    Calculation calc;
    RecordingMessages messages;
    for (int i = 0; i < state.range(0); ++i)
        add(calc, messages);
    if (!messages.isEmpty())
        qFatal("benchmark input refused: %s", qPrintable(messages.lastText()));
    CalcGrid& grid = calc.grid(id);
    for (auto _ : state) {
        benchmark::DoNotOptimize(add(calc, messages));
        state.PauseTiming();
        grid.deleteRow(grid.dataRowCount());
        state.ResumeTiming();
    }
}

void BM_AddTariffFee(benchmark::State& state)
{
    fees::TariffForm form;
    fees::resetTariffForm(form);
    fees::chooseTariffKind(form, fees::SignaturesKind);
    form.date = QStringLiteral("1.1.2010");
    fees::changeTariffDate(form);
    form.input = QStringLiteral("3");
    addAtRows(state, Calculation::TariffFees, [&](Calculation& calc, Messages& messages) {
        fees::TariffForm f = form;
        return fees::addTariffRow(f, calc, messages).added;
    });
}
BENCHMARK(BM_AddTariffFee)->Arg(10000);

void BM_AddCourtAct(benchmark::State& state)
{
    courtfees::ActsForm form = courtfees::startActsForm();
    courtfees::chooseAct(form, 12);
    form.date = QStringLiteral("3.5.2010");
    form.count = QStringLiteral("1");
    addAtRows(state, Calculation::CourtActs,
              [&](Calculation& calc, Messages& messages) { return courtfees::addActRow(form, calc, messages).added; });
}
BENCHMARK(BM_AddCourtAct)->Arg(10000);

void BM_AddTrip(benchmark::State& state)
{
    const travel::TripForm form{QStringLiteral("15.3.2011"), QString::fromUtf8("Služební - 1AB 2345"),
                                QStringLiteral("100"),       QStringLiteral("3,90"),
                                QStringLiteral("29,90"),     QStringLiteral("6,5"),
                                QStringLiteral("Brno"),      {}};
    addAtRows(state, Calculation::Travel, [&](Calculation& calc, Messages& messages) {
        travel::TripForm f = form;
        return travel::addTrip(f, {true, true}, calc, messages).added;
    });
}
BENCHMARK(BM_AddTrip)->Arg(10000);

} // namespace

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}
