// Speed of the calculation document: saving and opening a document of
// 10 000 rows, spread over all nine grids or all of them claims (each claim
// entered again through "Přidat" on opening, its interest computed anew).
// And the memory an opening takes per row (BM_OpenDocumentMemory, counter
// "bytes_per_row": the growth of the peak resident size while a document of
// 100 000 rows opens, in a child process of its own so that nothing else
// counts). The goal is under 2 KB a row: a document at the element cap then
// opens in well under half a gigabyte.
#include "document/document.h"
#include "widgetbenchmain.h"
#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/ratetable.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace interest;

namespace {

QString programFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

const RateTable& rates()
{
    static const RateTable table = LoadRateTable(programFolder());
    return table;
}

// `rows` rows: with `mixed`, a ninth in every grid (claims of every type,
// payments in date order, the other grids as their pages write them); else
// claims only.
void fillCalculation(Calculation& calc, int rows, bool mixed)
{
    calc.client = QStringLiteral("Klient");
    calc.subject = QStringLiteral("Věc\nřádek");
    const int share = mixed ? rows / Calculation::GridCount : rows;
    RecordingMessages messages;
    InterestForm form;
    const QDate first(2011, 1, 1);
    for (int i = 0; i < share; ++i) {
        chooseClaimKind(form, i % ClaimKindCount);
        form.amountText = QString::number(1000 + 37 * i);
        // Due before 2014, when the late fee still applied, so that no
        // claim type draws a warning.
        form.dueDateText = cz::formatDate(first.addDays(i % 1000));
        form.endDateText = QStringLiteral("31.12.2021");
        if (form.rateEditable)
            form.rateText = form.claimKind == ContractualDaily ? QStringLiteral("0,05") : QStringLiteral("10");
        addClaim(form, calc, messages, rates());
    }
    if (mixed) {
        for (int j = 0; j < share; ++j) {
            form.paymentAmountText = QString::number(100 + j);
            form.paymentDateText = cz::formatDate(first.addDays(30 + j));
            const QString target = j % 5 == 0 ? QStringLiteral("Nestanoveno") : QString::number(1 + (j * 7) % share);
            form.paymentClaim = int(form.claimNumbers.indexOf(target));
            addPayment(form, calc, messages);
        }
        for (int g = Calculation::Payments + 1; g < Calculation::GridCount; ++g) {
            CalcGrid& grid = calc.grid(Calculation::GridId(g));
            const int count = g == Calculation::GridCount - 1 ? rows - share * (Calculation::GridCount - 1) : share;
            QStringList cells;
            for (int c = 1; c < grid.columnTotal(); ++c)
                cells << QStringLiteral("1\u00A0234,50");
            cells[0] = QStringLiteral("01.02.2020");
            for (int r = 0; r < count; ++r)
                grid.addRow(cells);
        }
    }
    if (!messages.isEmpty())
        qFatal("benchmark input refused: %s", qPrintable(messages.lastText()));
}

int rowCount(const Calculation& calc)
{
    int n = 0;
    for (int g = 0; g < Calculation::GridCount; ++g)
        n += calc.grid(Calculation::GridId(g)).dataRowCount();
    return n;
}

void BM_SaveDocument(benchmark::State& state)
{
    Calculation calc;
    fillCalculation(calc, int(state.range(0)), state.range(1) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xml"));
    for (auto _ : state) {
        if (!document::save(path, calc, programFolder()).ok())
            state.SkipWithError("save failed");
    }
    state.counters["rows"] = rowCount(calc);
}
BENCHMARK(BM_SaveDocument)->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMillisecond);

// The calculation of the benchmark's arguments (rows, mixed) saved in `dir`.
QString savedDocument(benchmark::State& state, const QTemporaryDir& dir)
{
    Calculation source;
    fillCalculation(source, int(state.range(0)), state.range(1) != 0);
    const QString path = dir.filePath(QStringLiteral("bench.xml"));
    if (!document::save(path, source, programFolder()).ok())
        state.SkipWithError("save failed");
    return path;
}

void BM_OpenDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = savedDocument(state, dir);
    int rows = 0;
    for (auto _ : state) {
        Calculation calc;
        RecordingMessages messages;
        const document::OpenResult opened = document::open(path, calc, rates(), messages);
        if (!opened.opened || !opened.notRestored.isEmpty() || !messages.isEmpty())
            state.SkipWithError("open failed");
        rows = rowCount(calc);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenDocument)->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMillisecond);

// Opening, then the first read of the statement that the opening left stale
// (what a report or the window's first look at a large matter costs).
void BM_OpenDocumentThenStatement(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = savedDocument(state, dir);
    for (auto _ : state) {
        Calculation calc;
        RecordingMessages messages;
        if (!document::open(path, calc, rates(), messages).opened)
            state.SkipWithError("open failed");
        calc.ensureStatementCurrent();
        benchmark::DoNotOptimize(calc.statement);
    }
}
BENCHMARK(BM_OpenDocumentThenStatement)->Args({10000, 1})->Unit(benchmark::kMillisecond);

// The peak resident size of this process so far, in bytes.
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

void BM_OpenDocumentMemory(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xml"));
    {
        Calculation source;
        fillCalculation(source, rows, true);
        if (!document::save(path, source, programFolder()).ok())
            state.SkipWithError("save failed");
    }
    qint64 perRow = 0;
    int opened = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            // What the parent freed goes back to the system and the peak
            // starts again from here.
            malloc_trim(0);
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly))
                clear.write("5");
            clear.close();
            const qint64 before = peakResident();
            Calculation calc;
            RecordingMessages messages;
            const document::OpenResult result = document::open(path, calc, rates(), messages);
            const qint64 values[2] = {result.opened ? peakResident() - before : -1, rowCount(calc)};
            (void)!write(pipeEnds[1], values, sizeof values);
            _exit(0);
        }
        close(pipeEnds[1]);
        qint64 values[2] = {-1, 0};
        (void)!read(pipeEnds[0], values, sizeof values);
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        if (values[0] < 0 || values[1] == 0) {
            state.SkipWithError("open failed");
            break;
        }
        perRow = values[0] / values[1];
        opened = int(values[1]);
    }
    state.counters["rows"] = opened;
    state.counters["bytes_per_row"] = double(perRow);
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
}
BENCHMARK(BM_OpenDocumentMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}
