// "Přidat" with a grid of 10 000 rows: the page logic alone, and the logic
// with the grid view brought up to date and repainted. The row added is taken
// away again outside the timing, so every repetition sees the same grid.
//
//   QT_QPA_PLATFORM=offscreen build/bin/add_row_bench
#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/ratetable.h"
#include "interest/ui/interestpage.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"
#include "widgets/calcgridview.h"
#include "widgets/vatcolumnviews.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

using namespace interest;

namespace {

const RateTable& rates()
{
    static const RateTable table = LoadRateTable(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    return table;
}

void check(const RecordingMessages& messages)
{
    if (!messages.isEmpty())
        qFatal("benchmark input refused: %s", qPrintable(messages.lastText()));
}

// `claims` contractual claims and `payments` payments, one every day from
// 2000 on, each on a claim or on none.
void fill(Calculation& calc, InterestForm& form, int claims, int payments)
{
    RecordingMessages messages;
    chooseClaimKind(form, ContractualAnnual);
    form.rateText = QStringLiteral("10");
    form.endDateText = QStringLiteral("31.12.2040");
    for (int i = 0; i < claims; ++i) {
        form.amountText = QString::number(1000 + 37 * i) + QStringLiteral(",50");
        form.dueDateText = cz::formatDate(QDate(2000, 1, 1).addDays(i));
        addClaim(form, calc, messages, rates());
    }
    for (int j = 0; j < payments; ++j) {
        form.paymentAmountText = QString::number(100 + j) + QStringLiteral(",25");
        form.paymentDateText = cz::formatDate(QDate(2000, 1, 1).addDays(j));
        form.paymentClaim = int(
            form.claimNumbers.indexOf(j % 5 == 0 ? QStringLiteral("Nestanoveno") : QStringLiteral("1")));
        addPayment(form, calc, messages);
    }
    check(messages);
}

// A payment dated in the middle of the rows: it goes to its place and the
// rows after it are renumbered.
void setMiddlePayment(InterestForm& form, int rows)
{
    form.paymentAmountText = QStringLiteral("1 234,56");
    form.paymentDateText = cz::formatDate(QDate(2000, 1, 1).addDays(rows / 2));
    form.paymentClaim = int(form.claimNumbers.indexOf(QStringLiteral("1")));
}

void BM_AddPaymentPageLogic(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Calculation calc;
    InterestForm form;
    fill(calc, form, 1, rows);
    setMiddlePayment(form, rows);
    RecordingMessages messages;
    for (auto _ : state) {
        InterestForm f = form;
        const AddOutcome out = addPayment(f, calc, messages);
        state.PauseTiming();
        if (!out.added)
            state.SkipWithError("payment refused");
        deletePayment(calc, rows / 2 + 2);
        state.ResumeTiming();
    }
    check(messages);
}
BENCHMARK(BM_AddPaymentPageLogic)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AddClaimPageLogic(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Calculation calc;
    InterestForm form;
    fill(calc, form, rows, 0);
    RecordingMessages messages;
    form.amountText = QStringLiteral("125 000,50");
    form.dueDateText = QStringLiteral("15.06.2020");
    for (auto _ : state) {
        InterestForm f = form;
        const AddOutcome out = addClaim(f, calc, messages, rates());
        state.PauseTiming();
        if (!out.added)
            state.SkipWithError("claim refused");
        deleteClaim(f, calc, out.row);
        state.ResumeTiming();
    }
    check(messages);
}
BENCHMARK(BM_AddClaimPageLogic)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The payments' grid on screen: the page logic, the view's reaction to the
// new row, its place and the renumbering, and a repaint of the grid with its
// sum row.
void BM_AddPaymentWithRepaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Calculation calc;
    InterestForm form;
    fill(calc, form, 1, rows);
    setMiddlePayment(form, rows);
    CalcGridView view;
    view.setGrid(&calc.payments());
    view.setColumnWidths({30, 120, 90, 110});
    view.resize(420, 420);
    view.show();
    QApplication::processEvents();
    RecordingMessages messages;
    for (auto _ : state) {
        InterestForm f = form;
        addPayment(f, calc, messages);
        QApplication::processEvents();
        view.repaint();
        state.PauseTiming();
        deletePayment(calc, rows / 2 + 2);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["sum_row"] = cz::numberOrZero(view.sumRowText(1));
    check(messages);
}
BENCHMARK(BM_AddPaymentWithRepaint)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The claim's "Přidat" on the page "Prodlení" itself: the form read from
// the controls, the page logic, the controls written back (the claim list
// gains the new number) and, with `repaint`, the claims' grid repainted.
// The interest page over a calculation filled by `fill`, built and loaded as
// the window builds it.
struct FilledInterestPage {
    FilledInterestPage(int claims, int payments)
        : filledFirst(fillFirst(calc, claims, payments))
        , context{calc, messages, settings, QCoreApplication::applicationDirPath() + QLatin1Char('/'), vatViews}
        , page(context)
    {
        if (!page.loadRateTable())
            qFatal("benchmark rate table missing");
        page.refreshFromCalculation();
    }

    Calculation calc;
    RecordingMessages messages;
    AppSettings settings;
    VatColumnViews vatViews{settings};
    // The rows are in the calculation before the page is built on it.
    static bool fillFirst(Calculation& calc, int claims, int payments)
    {
        InterestForm form;
        fill(calc, form, claims, payments);
        return true;
    }
    bool filledFirst;
    PageContext context;
    InterestPage page;
};

void addClaimOnPage(benchmark::State& state, bool repaint)
{
    const int rows = int(state.range(0));
    FilledInterestPage filled(rows, 0);
    Calculation& calc = filled.calc;
    RecordingMessages& messages = filled.messages;
    InterestPage& page = filled.page;
    InterestForm form = page.form();
    chooseClaimKind(form, ContractualAnnual);
    form.rateText = QStringLiteral("10");
    form.amountText = QStringLiteral("125 000,50");
    form.dueDateText = QStringLiteral("15.06.2020");
    form.endDateText = QStringLiteral("31.12.2040");
    page.applyForm(form);
    auto* grid = page.findChild<CalcGridView*>(QStringLiteral("grdUrokZProdleni1"));
    page.resize(1200, 800);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.addClaim();
        if (repaint) {
            QApplication::processEvents();
            grid->repaint();
        }
        state.PauseTiming();
        if (calc.claims().dataRowCount() != rows + 1)
            state.SkipWithError("claim refused");
        emit grid->deleteRequested(rows + 1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["claim_items"] = double(page.form().claimNumbers.size());
    check(messages);
}

void BM_AddClaimOnPage(benchmark::State& state)
{
    addClaimOnPage(state, false);
}
BENCHMARK(BM_AddClaimOnPage)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AddClaimOnPageWithRepaint(benchmark::State& state)
{
    addClaimOnPage(state, true);
}
BENCHMARK(BM_AddClaimOnPageWithRepaint)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A matter of 100 claims and 100 payments on the page: a payment's "Přidat"
// until the statement and the claims' interest are current and shown (the
// memo `mVypocet` written, the claims' grid repainted). No "Vypočítat".
void BM_FreshStatementAfterPayment(benchmark::State& state)
{
    const int rows = int(state.range(0));
    FilledInterestPage filled(rows, rows);
    Calculation& calc = filled.calc;
    RecordingMessages& messages = filled.messages;
    InterestPage& page = filled.page;
    InterestForm form = page.form();
    setMiddlePayment(form, rows);
    page.applyForm(form);
    auto* grid = page.findChild<CalcGridView*>(QStringLiteral("grdUrokZProdleni1"));
    auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("mVypocet"));
    page.resize(1200, 800);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.addPayment();
        QApplication::processEvents();
        grid->repaint();
        state.PauseTiming();
        if (calc.isStatementStale() || !memo->toPlainText().contains(QStringLiteral("1 234,56")))
            state.SkipWithError("statement not shown");
        emit page.findChild<CalcGridView*>(QStringLiteral("grdUrokZProdleni2"))->deleteRequested(rows / 2 + 2);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["memo_lines"] = double(calc.statement.count(QLatin1Char('\n')) + 1);
    check(messages);
}
BENCHMARK(BM_FreshStatementAfterPayment)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
