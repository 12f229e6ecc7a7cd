// Speed of the reports: laying out a main report of 1 000 records with
// wrapping notes, and writing its PDF.
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "shell/calculation.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 1 000 rows spread over every section, each with a note of two lines.
void fill(Calculation& calc, int rows)
{
    const QString note = QString::fromUtf8(
        "Poznámka k úkonu, která se nevejde na jeden řádek sestavy a musí se zalomit: příprava, porada, "
        "převzetí věci a sepis podání včetně příloh a doručení soudu.");
    for (int i = 0; i < rows; ++i) {
        const QString date = QStringLiteral("%1.03.2011").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        switch (i % 7) {
        case 0:
            calc.grid(Calculation::TariffFees)
                .addRow({date, QString::fromUtf8("Úkon <B>(§11)</B>"), "50 000,00", "3 100,00", "300,00", "3 400,00",
                         "680,00", "4 080,00", note});
            break;
        case 1:
            calc.grid(Calculation::FlatFees)
                .addRow({date, QString::fromUtf8("Paušál"), "1 500,00", "300,00", "1 800,00", note});
            break;
        case 2:
            calc.grid(Calculation::LostTime)
                .addRow({date, QString::fromUtf8("Náhrada"), "400,00", "80,00", "480,00", note});
            break;
        case 3:
            calc.grid(Calculation::CourtProceedings).addRow({date, QString::fromUtf8("Řízení"), "2 000,00", note});
            break;
        case 4:
            calc.grid(Calculation::CourtActs).addRow({date, QString::fromUtf8("Odvolání"), "2 000,00", note});
            break;
        case 5:
            calc.grid(Calculation::Travel)
                .addRow({date, "Octavia", "124", "312,00", "496,00", "808,00", "161,60", "969,60", note});
            break;
        default:
            calc.grid(Calculation::ProvenFares).addRow({date, "214,00", "42,80", "256,80", note});
            break;
        }
    }
}

Calculation& thousandRows()
{
    static Calculation calc;
    static bool filled = false;
    if (!filled) {
        fill(calc, 1000);
        filled = true;
    }
    return calc;
}

void BM_LayoutThousandRows(benchmark::State& state)
{
    const Calculation& calc = thousandRows();
    for (auto _ : state) {
        report::LaidOutReport r = report::mainReport(calc, true, true);
        benchmark::DoNotOptimize(r.pages.size());
    }
}
BENCHMARK(BM_LayoutThousandRows)->Unit(benchmark::kMillisecond);

void BM_PdfThousandRows(benchmark::State& state)
{
    const report::LaidOutReport r = report::mainReport(thousandRows(), true, true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sestava.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(report::writePdf(r, path));
    state.counters["pages"] = double(r.pages.size());
}
BENCHMARK(BM_PdfThousandRows)->Unit(benchmark::kMillisecond);

// A client's name of a megabyte without a blank: broken into lines in one
// pass, so it costs about what a megabyte of ordinary text does.
void BM_LayoutMegabyteName(benchmark::State& state)
{
    Calculation calc;
    calc.grid(Calculation::CourtActs).addRow({"01.02.2020", QString::fromUtf8("Odvolání"), "2 000,00", QString()});
    while (calc.client.size() < state.range(0))
        calc.client += QString::fromUtf8("Žluťoučkýkůňúpělďábelskéódy0123456789");
    for (auto _ : state) {
        report::LaidOutReport r = report::mainReport(calc, true, true);
        benchmark::DoNotOptimize(r.pages.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutMegabyteName)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
