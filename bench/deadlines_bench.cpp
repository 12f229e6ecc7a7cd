// The deadline arithmetic and the working-day test, and the first activation
// of the deadline page with the holiday table filled.
//
//   QT_QPA_PLATFORM=offscreen build/bin/deadlines_bench
#include "deadlines/deadlinelogic.h"
#include "widgetbenchmain.h"
#include "deadlines/holidays.h"
#include "deadlines/ui/deadlinespage.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "widgets/vatcolumnviews.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace deadlines;

// 100 000 deadlines of every unit, from events spread over ten years, a tenth
// of them with a suspension.
void HundredThousandDeadlines(benchmark::State& state)
{
    const QDate first(2010, 1, 1);
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < 100000; ++i) {
            const QDate event = first.addDays(i % 3650);
            std::optional<Suspension> s;
            if (i % 10 == 0)
                s = Suspension{event.addDays(3), event.addDays(9)};
            const std::optional<Deadline> d = computeDeadline(event, Unit(i % 4), 1 + i % 30, s);
            sum += d->end.toJulianDay();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(HundredThousandDeadlines)->Unit(benchmark::kMillisecond);

void YearOfWorkingDayTests(benchmark::State& state)
{
    const QDate first(2024, 1, 1);
    for (auto _ : state) {
        int working = 0;
        for (int i = 0; i < 366; ++i)
            working += isWorkingDay(first.addDays(i));
        benchmark::DoNotOptimize(working);
    }
}
BENCHMARK(YearOfWorkingDayTests)->Unit(benchmark::kMicrosecond);

void FillHolidayTable(benchmark::State& state)
{
    for (auto _ : state) {
        HolidayTable table;
        benchmark::DoNotOptimize(table.entries().size());
    }
}
BENCHMARK(FillHolidayTable)->Unit(benchmark::kMicrosecond);

// The page built and put through its first activation and the reset.
void DeadlinePageFirstActivation(benchmark::State& state)
{
    Calculation calc;
    RecordingMessages messages;
    AppSettings settings;
    VatColumnViews vatViews{settings};
    PageContext context{calc, messages, settings, QString(), vatViews};
    for (auto _ : state) {
        DeadlinesPage page(context);
        page.prepareFirstActivation();
        page.resetInputs();
        benchmark::DoNotOptimize(page.deadlineCalendar().marks.size());
    }
}
BENCHMARK(DeadlinePageFirstActivation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
