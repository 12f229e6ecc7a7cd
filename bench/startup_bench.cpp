// From the start of the program to the end of the first activation: building
// the main window (the pages the start needs; the others are built when first
// shown), finding the folders and settings, and the first activation (message
// texts, page reset, the rate table).
//
//   QT_QPA_PLATFORM=offscreen build/bin/startup_bench
// Against the bare window, as whole processes: bench/startup_ratio.py
#include "app/mainwindow.h"
#include "shell/messages.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

namespace {

QString programFolder()
{
    QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    return dir + QLatin1Char('/');
}

// The first window of a process pays for fonts, styles and plugins: that is
// what a user waits for at start.
void ColdStartToFirstActivation(benchmark::State& state)
{
    RecordingMessages messages;
    for (auto _ : state) {
        MainWindow window(programFolder(), &messages);
        window.firstActivation();
        benchmark::DoNotOptimize(window.firstActivationPending());
    }
}
BENCHMARK(ColdStartToFirstActivation)->Iterations(1)->Unit(benchmark::kMillisecond);

void StartToFirstActivation(benchmark::State& state)
{
    RecordingMessages messages;
    for (auto _ : state) {
        MainWindow window(programFolder(), &messages);
        window.firstActivation();
        benchmark::DoNotOptimize(window.firstActivationPending());
    }
}
BENCHMARK(StartToFirstActivation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
