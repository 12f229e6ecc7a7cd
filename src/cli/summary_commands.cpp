// The matter as one whole on the command line: `summary FILE` prints the cost
// summary of the calculation document FILE (one part a line: caption, amount,
// page, tab-separated); `petition FILE [--naklady]` prints the wording for
// the petition, with --naklady also the costs of the proceedings.
#include "cli/cli.h"
#include "document/document.h"
#include "interest/ratetable.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/codelist.h"
#include "shell/czech.h"
#include "summary/petition.h"
#include "summary/summary.h"

namespace {

const QString kSummaryUsage = QStringLiteral("summary SOUBOR");
const QString kPetitionUsage = QStringLiteral("petition SOUBOR [--naklady]");

// The document opened as the window opens it, and its summary with the VAT
// setting of the program folder. False (the reason printed) when it does not open.
bool openMatter(CliContext& ctx, const QString& path, Calculation& calc, summary::InterestAccounts& accounts,
                summary::Summary& sum)
{
    interest::RateTable rates; // a document opens with an empty table when the rates cannot be read
    try {
        rates = interest::LoadRateTable(ctx.programFolder, cli::userFolder(ctx));
    } catch (const codelist::Error&) {
    }
    cli::PrintingMessages messages(ctx.err);
    const document::OpenResult opened = document::open(path, calc, rates, messages);
    if (!opened.message().isEmpty())
        ctx.err << opened.message() << Qt::endl;
    if (!opened.opened)
        return false;
    AppSettings settings;
    settings.setMessages(&messages);
    settings.locate(ctx.programFolder);
    accounts = summary::readInterestAccounts(calc, rates);
    sum = summary::computeSummary(calc, accounts, settings.vatPayer());
    return true;
}

int runSummary(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kSummaryUsage);
    Calculation calc;
    summary::InterestAccounts accounts;
    summary::Summary sum;
    if (!openMatter(ctx, ctx.args.first(), calc, accounts, sum))
        return cli::Refused;
    if (!sum.refusal.isEmpty()) {
        ctx.err << sum.refusal << Qt::endl;
        return cli::Refused;
    }
    if (sum.isEmpty()) {
        ctx.err << summary::emptySummaryMessage() << Qt::endl;
        return cli::Refused;
    }
    for (const summary::SummaryPart& p : sum.parts)
        ctx.out << p.label << '\t' << cz::formatAmount(p.amount) << '\t' << p.page << '\n';
    return cli::Ok;
}

int runPetition(CliContext& ctx)
{
    QStringList args = ctx.args;
    const bool withCosts = args.removeAll(QStringLiteral("--naklady")) > 0;
    if (args.size() != 1)
        return cli::usageError(ctx, kPetitionUsage);
    Calculation calc;
    summary::InterestAccounts accounts;
    summary::Summary sum;
    if (!openMatter(ctx, args.first(), calc, accounts, sum))
        return cli::Refused;
    summary::PetitionOptions options;
    options.withCostsOfProceedings = withCosts;
    const summary::Petition petition = summary::composePetition(accounts, sum, options);
    if (!petition.refusal.isEmpty()) {
        ctx.err << petition.refusal << Qt::endl;
        return cli::Refused;
    }
    for (const QString& notice : petition.notices)
        ctx.err << notice << Qt::endl;
    ctx.out << petition.text << '\n';
    return cli::Ok;
}

const CliRegistrar regSummary{
    {QStringLiteral("summary"), kSummaryUsage, &runSummary,
     QStringLiteral("Vypíše souhrn nákladů věci z dokumentu výpočtu SOUBOR jako záložka „Souhrn“: na každém řádku "
                    "část, částku a stránku, ze které pochází, oddělené tabulátorem.")}};
const CliRegistrar regPetition{
    {QStringLiteral("petition"), kPetitionUsage, &runPetition,
     QStringLiteral("Vypíše návrh petitu pro věc z dokumentu výpočtu SOUBOR jako záložka „Souhrn“; upozornění "
                    "k němu jdou na chybový výstup.\n\n"
                    "  --naklady  i s náhradou nákladů řízení (zaškrtnutí „včetně nákladů řízení“)")}};

} // namespace
