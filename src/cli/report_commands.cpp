// The printed reports on the command line: `report FILE [--interest] --pdf
// OUT` opens the calculation document FILE as the window does and writes its
// main report (with --interest the interest report) as PDF, without a display;
// --xlsx, --csv and --odt write the preview's exports instead, the same bytes
// as its "Exportovat".
#include "cli/cli.h"
#include "document/document.h"
#include "interest/ratetable.h"
#include "reports/reportdata.h"
#include "reports/reportexport.h"
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/codelist.h"
#include "shell/czech.h"
#include "summary/summary.h"

namespace {

const QString kReportUsage = QStringLiteral(
    "report SOUBOR [--interest] --pdf VÝSTUP | --xlsx VÝSTUP | --csv VÝSTUP | --odt VÝSTUP");

// The output options and what they write; exactly one is given.
const struct {
    const char* option;
    std::optional<report::ExportFormat> format; // none: the PDF
} kOutputs[] = {
    {"pdf", std::nullopt},
    {"xlsx", report::ExportFormat::Xlsx},
    {"csv", report::ExportFormat::Csv},
    {"odt", report::ExportFormat::Odt},
};

int runReport(CliContext& ctx)
{
    QStringList args = ctx.args;
    const bool interestReport = args.removeAll(QStringLiteral("--interest")) > 0;
    QStringList positional;
    QMap<QString, QString> options;
    QStringList known;
    for (const auto& o : kOutputs)
        known << QString::fromLatin1(o.option);
    if (!cli::parseOptions(args, known, positional, options) || positional.size() != 1 || options.size() != 1)
        return cli::usageError(ctx, kReportUsage);
    const QString out = options.first();
    std::optional<report::ExportFormat> format;
    for (const auto& o : kOutputs)
        if (options.contains(QString::fromLatin1(o.option)))
            format = o.format;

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
        extras.summaryRows = summary::reportRows(summary::computeSummary(calc, accounts, settings.vatPayer()));
    }
    const report::LaidOutReport laid = interestReport ? report::interestReport(calc)
                                                      : report::mainReport(calc, settings.vatPayer(),
                                                                           settings.useAmortisation(), extras);
    if (!laid.refusal.isEmpty()) {
        ctx.err << laid.refusal << Qt::endl;
        return cli::Refused;
    }
    if (laid.isEmpty()) {
        ctx.err << QString::fromUtf8(report::kNothingToPrint) << Qt::endl;
        return cli::Refused;
    }
    QString reason;
    const bool written = format ? report::writeExport(*format, laid, out, &reason)
                                : report::writePdf(laid, out, &reason);
    if (!written) {
        ctx.err << report::cannotSaveMessage(out, reason) << Qt::endl;
        return cli::Refused;
    }
    // What was written, and its size: the PDF's sheets, an export's lists.
    if (format)
        ctx.out << QStringLiteral("Export uložen do „%1“, počet tabulek: %2").arg(out).arg(laid.tables.size())
                << Qt::endl;
    else
        ctx.out << QStringLiteral("Sestava uložena do „%1“, počet stran: %2").arg(out).arg(laid.pages.size())
                << Qt::endl;
    return cli::Ok;
}

const CliRegistrar reg{
    {QStringLiteral("report"), kReportUsage, &runReport,
     QStringLiteral("Otevře dokument výpočtu SOUBOR jako okno a uloží jeho hlavní sestavu (s --interest sestavu "
                    "úroků z prodlení) do souboru VÝSTUP, bez obrazovky. Nakonec řekne, kam sestavu uložil a kolik "
                    "má stran, u exportu kolik tabulek.\n\n"
                    "  --pdf VÝSTUP   sestava jako PDF\n"
                    "  --xlsx VÝSTUP  sešit Excel, jako „Exportovat“ v náhledu\n"
                    "  --csv VÝSTUP   text CSV, jako „Exportovat“ v náhledu\n"
                    "  --odt VÝSTUP   textový dokument ODF, jako „Exportovat“ v náhledu")}};

} // namespace
