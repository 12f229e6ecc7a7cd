// The printed reports on the command line: `report FILE [--interest] --pdf
// OUT` opens the calculation document FILE as the window does and writes its
// main report (with --interest the interest report) as PDF, without a display.
#include "cli/cli.h"
#include "document/document.h"
#include "interest/ratetable.h"
#include "reports/reportdata.h"
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/codelist.h"
#include "shell/czech.h"
#include "summary/summary.h"

namespace {

const QString kReportUsage = QStringLiteral("report FILE [--interest] --pdf OUT");

int runReport(CliContext& ctx)
{
    QStringList args = ctx.args;
    const bool interestReport = args.removeAll(QStringLiteral("--interest")) > 0;
    QStringList positional;
    QMap<QString, QString> options;
    if (!cli::parseOptions(args, {QStringLiteral("pdf")}, positional, options) || positional.size() != 1
        || !options.contains(QStringLiteral("pdf")))
        return cli::usageError(ctx, kReportUsage);

    interest::RateTable rates; // a document opens with an empty table when the rates cannot be read
    try {
        rates = interest::LoadRateTable(ctx.programFolder, cli::userFolder(ctx));
    } catch (const codelist::Error&) {
    }
    Calculation calc;
    cli::PrintingMessages messages(ctx.err);
    const document::OpenResult opened = document::open(positional.first(), calc, rates, messages);
    if (!opened.message().isEmpty())
        ctx.err << opened.message() << Qt::endl;
    if (!opened.opened)
        return cli::Refused;

    // The VAT and amortisation settings of the program folder, as the window reads them.
    AppSettings settings;
    settings.setMessages(&messages);
    settings.locate(ctx.programFolder);
    // The main report ends with the matter's summary, as in the window.
    report::MatterExtras extras;
    if (!interestReport) {
        const summary::InterestAccounts accounts = summary::readInterestAccounts(calc, rates);
        for (const summary::SummaryPart& p : summary::computeSummary(calc, accounts, settings.vatPayer()).parts)
            extras.summaryRows << QStringList{p.label, cz::formatAmount(p.amount), p.page};
    }
    const report::LaidOutReport laid = interestReport
        ? report::interestReport(calc)
        : report::mainReport(calc, settings.vatPayer(), settings.useAmortisation(), extras);
    if (!laid.refusal.isEmpty()) {
        ctx.err << laid.refusal << Qt::endl;
        return cli::Refused;
    }
    if (laid.isEmpty()) {
        ctx.err << QString::fromUtf8(report::kNothingToPrint) << Qt::endl;
        return cli::Refused;
    }
    const QString out = options.value(QStringLiteral("pdf"));
    QString reason;
    if (!report::writePdf(laid, out, &reason)) {
        ctx.err << report::cannotSaveMessage(out, reason) << Qt::endl;
        return cli::Refused;
    }
    ctx.out << laid.pages.size() << Qt::endl;
    return cli::Ok;
}

const CliRegistrar reg{{QStringLiteral("report"), kReportUsage, &runReport}};

} // namespace
