// The code-list reader on hostile 10 MB texts: it must stay linear (well
// under a second each in a Release build).
//
//   build/bin/codelist_bench
#include "shell/codelist.h"

#include <benchmark/benchmark.h>

namespace {

// Counted in QString characters rather than bytes, so the bytes-per-second figure reported below
// is really characters per second.
constexpr qsizetype kTenMegabytes = 10 * 1000 * 1000;

// Each repetition parses the same text afresh, and DoNotOptimize on the row count keeps the parse
// from being dropped as unused.
void ReadText(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        const codelist::Rows rows = codelist::parse(text);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void TenMegabytesOfLineBreaks(benchmark::State& state)
{
    ReadText(state, QString(kTenMegabytes, QLatin1Char('\n')));
}

void TenMegabytesOfQuotes(benchmark::State& state)
{
    ReadText(state, QString(kTenMegabytes, QLatin1Char('"')));
}

void TenMegabytesOfQuotedFieldsWithoutAClose(benchmark::State& state)
{
    QString text;
    text.reserve(kTenMegabytes);
    // The build loop can overshoot by less than one pattern: three-character pieces stop at 10 000
    // 002 characters, since 10 000 000 is not a multiple of three.
    while (text.size() < kTenMegabytes)
        text += QStringLiteral("\"a,");
    ReadText(state, text);
}

void TenMegabytesOfShortFields(benchmark::State& state)
{
    QString text;
    text.reserve(kTenMegabytes);
    while (text.size() < kTenMegabytes)
        text += QStringLiteral("1,");
    ReadText(state, text);
}

void TenMegabytesOfRateRows(benchmark::State& state)
{
    QString text;
    text.reserve(kTenMegabytes);
    // Each row holds a date, two quoted decimals with commas inside, a note with doubled quotes,
    // and a CRLF ending.
    while (text.size() < kTenMegabytes)
        text += QStringLiteral("01.01.2010,\"1,00\",\"2,00\",\"poznámka \"\"x\"\"\"\r\n");
    ReadText(state, text);
}

} // namespace

BENCHMARK(TenMegabytesOfLineBreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMegabytesOfQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMegabytesOfQuotedFieldsWithoutAClose)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMegabytesOfShortFields)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMegabytesOfRateRows)->Unit(benchmark::kMillisecond);
// This file needs no QApplication, so the library's own main is enough here.
BENCHMARK_MAIN();
