// The yardstick of the start-up: a bare main window built the way the
// program builds its own (the same application object, size and status bar,
// nothing on it), in a process of its own. The start-up figure of
// startup_bench is read against this one.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bare_window_bench
// (one cold window a process: run it as often as startup_bench, compare medians;
// bench/startup_ratio.py does both)
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

namespace {

void ColdBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Tolarius"));
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(new QLabel(QStringLiteral("Tolarius"), central));
        window.setCentralWidget(central);
        window.statusBar()->addWidget(new QLabel(&window), 1);
        window.setMinimumSize(800, 600);
        window.resize(1180, 760);
        benchmark::DoNotOptimize(window.sizeHint());
    }
}
BENCHMARK(ColdBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
