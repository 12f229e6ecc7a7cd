// Speed of the late-payment calculator: the statement over a large
// calculation, the command `tolarius-cli statement` over generated files, and
// the addition of one long statutory claim, with the rate file shipped beside
// the program.
//
//   build/bin/interest_bench   (BM_StatementCommand needs tolarius-cli built)
#include "interest/interestlogic.h"
#include "widgetbenchmain.h"
#include "interest/interestmath.h"
#include "interest/ratetable.h"
#include "interest/statement.h"
#include "interest/statutoryrules.h"
#include "shell/calculation.h"
#include "shell/codelist.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace interest;

namespace {

const RateTable& rates()
{
    static const RateTable table = LoadRateTable(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    return table;
}

// Claims of every type, due between 2011 and 2020 and running to the end of
// 2021, and as many payments in date order: most name a claim, every
// fifth is unassigned, so each claim looks at every payment.
void fillCalculation(Calculation& calc, int claims, int payments)
{
    RecordingMessages messages;
    InterestForm form;
    const QDate first(2011, 1, 1);
    for (int i = 0; i < claims; ++i) {
        chooseClaimKind(form, i % ClaimKindCount);
        form.amountText = QString::number(1000 + 37 * i);
        form.dueDateText = cz::formatDate(first.addDays((i * 3) % 3650)); // due by 2020
        form.endDateText = QStringLiteral("31.12.2021");
        if (form.rateEditable)
            form.rateText = form.claimKind == ContractualDaily ? QStringLiteral("0,05") : QStringLiteral("10");
        if (!addClaim(form, calc, messages, rates()).added)
            qFatal("benchmark claim refused: %s", qPrintable(messages.lastText()));
    }
    for (int j = 0; j < payments; ++j) {
        form.paymentAmountText = QString::number(100 + j);
        form.paymentDateText = cz::formatDate(first.addDays(30 + j * 3));
        const QString target = j % 5 == 0 ? QStringLiteral("Nestanoveno") : QString::number(1 + (j * 7) % claims);
        form.paymentClaim = int(form.claimNumbers.indexOf(target));
        if (!addPayment(form, calc, messages).added)
            qFatal("benchmark payment refused: %s", qPrintable(messages.lastText()));
    }
    // Fee rows due from 2014 are added with a warning; nothing else may be said.
    for (const RecordingMessages::Entry& e : messages.entries())
        if (e.text != lateFeeEndedWarning())
            qFatal("benchmark input refused: %s", qPrintable(e.text));
}

void BM_StatementPageLogic(benchmark::State& state)
{
    const int n = int(state.range(0));
    Calculation calc;
    fillCalculation(calc, n, n);
    RecordingMessages messages;
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList memo = runStatement(calc, rates(), messages);
        lines = memo.size();
        benchmark::DoNotOptimize(memo);
    }
    state.counters["memo_lines"] = double(lines);
}
BENCHMARK(BM_StatementPageLogic)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_StatementRules(benchmark::State& state)
{
    const int n = int(state.range(0));
    Calculation calc;
    fillCalculation(calc, n, n);
    QList<QStringList> claimRows, paymentRows;
    for (int r = 1; r <= calc.claims().dataRowCount(); ++r)
        claimRows.append(calc.claims().rowCells(r));
    for (int r = 1; r <= calc.payments().dataRowCount(); ++r)
        paymentRows.append(calc.payments().rowCells(r));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeStatement(claimRows, paymentRows, rates()));
}
BENCHMARK(BM_StatementRules)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The files of `tolarius-cli statement`: `n` claims of every type, due
// between 2011 and 2020 and running to the end of 2021, and `n` payments
// spread over the same years, every fifth on no claim in particular, the
// others each on a claim of its own choosing.
void writeStatementFiles(int n, const QString& claimsPath, const QString& paymentsPath)
{
    const QDate first(2011, 1, 1);
    codelist::Rows claims;
    claims.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int type = i % ClaimKindCount;
        const QString rate = type == ContractualAnnual  ? QStringLiteral("10")
                             : type == ContractualDaily ? QStringLiteral("0,05")
                                                        : QString();
        claims.append({QString::number(type), QString::number(1000 + 37 * i),
                       cz::formatDate(first.addDays((i * 3) % 3650)), QStringLiteral("31.12.2021"), rate, QString()});
    }
    codelist::Rows payments;
    payments.reserve(n);
    for (int j = 0; j < n; ++j) {
        const QString target = j % 5 == 0 ? QStringLiteral("Nestanoveno") : QString::number(1 + (j * 7) % n);
        payments.append({QString::number(100 + j), cz::formatDate(first.addDays(30 + qint64(j) * 3650 / n)), target});
    }
    codelist::save(claimsPath, claims);
    codelist::save(paymentsPath, payments);
}

// The processor time of the finished child processes so far, in seconds.
double childProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The whole command as a user runs it, start to exit, wall-clock time: the
// growth from 1 000 to 10 000 rows should stay close to linear. The command's
// own processor time (user and system) is the counter child_cpu_ms: on a busy
// machine the wall-clock time waits for the other processes, that one not.
void BM_StatementCommand(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/tolarius-cli");
    if (!QFileInfo(cli).isExecutable()) {
        state.SkipWithError("tolarius-cli is not built");
        return;
    }
    QTemporaryDir dir;
    const QString claims = dir.filePath(QStringLiteral("claims.csv"));
    const QString payments = dir.filePath(QStringLiteral("payments.csv"));
    writeStatementFiles(n, claims, payments);
    qsizetype memoBytes = 0;
    double childSeconds = 0;
    for (auto _ : state) {
        const double childBefore = childProcessorSeconds();
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(cli, {QStringLiteral("statement"), claims, payments});
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
            state.SkipWithError("tolarius-cli did not finish");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        childSeconds += childProcessorSeconds() - childBefore;
        memoBytes = process.readAllStandardOutput().size();
        // Fee rows due from 2014 are added with a warning; nothing may be refused.
        if (process.exitCode() != 0) {
            state.SkipWithError("tolarius-cli refused the files");
            return;
        }
    }
    state.counters["memo_bytes"] = double(memoBytes);
    state.counters["child_cpu_ms"] = benchmark::Counter(childSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(n);
}
BENCHMARK(BM_StatementCommand)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// "Přidat" for one statutory claim, the grid emptied again after each.
void addStatutoryClaim(benchmark::State& state, int type, const char* due)
{
    Calculation calc;
    RecordingMessages messages;
    InterestForm form;
    chooseClaimKind(form, type);
    form.amountText = QStringLiteral("125 000,50");
    form.dueDateText = QString::fromLatin1(due);
    form.endDateText = QStringLiteral("31.12.2026");
    for (auto _ : state) {
        InterestForm f = form;
        const AddOutcome out = addClaim(f, calc, messages, rates());
        if (!out.added)
            state.SkipWithError("claim refused");
        calc.claims().clear();
    }
}

void BM_AddStatutoryClaim1995To2026(benchmark::State& state)
{
    addStatutoryClaim(state, Statutory, "01.01.1995");
}
BENCHMARK(BM_AddStatutoryClaim1995To2026)->Unit(benchmark::kMicrosecond);

// The longest half-year breakdown: from the regime's first day to 2026.
void BM_AddStatutoryClaimHalfYears2005To2026(benchmark::State& state)
{
    addStatutoryClaim(state, StatutoryPrincipalFirst, "28.04.2005");
}
BENCHMARK(BM_AddStatutoryClaimHalfYears2005To2026)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}
