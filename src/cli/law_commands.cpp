// `tolarius-cli law`: the dated tables the calculators follow, as the page
// "Právní stav" lists them.
#include "cli/cli.h"
#include "interest/ratefiles.h"
#include "interest/ratetable.h"
#include "shell/appsettings.h"
#include "law/lawtables.h"

namespace {

const QString kUsage = QStringLiteral("law");

int runLaw(CliContext& ctx)
{
    if (!ctx.args.isEmpty())
        return cli::usageError(ctx, kUsage);
    for (const QString& line : legalstate::lawTablesText())
        ctx.out << line << '\n';
    // The rate table's marked rows, from the table the window reads.
    cli::PrintingMessages messages(ctx.err);
    AppSettings settings;
    settings.setMessages(&messages);
    settings.locate(ctx.programFolder);
    try {
        const interest::RateTable rates = interest::LoadRateTable(ctx.programFolder, settings.userFolder());
        for (const QString& line : legalstate::lawTableText(interest::rateMarksTable(rates)))
            ctx.out << line << '\n';
    } catch (const codelist::Error& e) {
        ctx.err << e.message() << '\n';
    }
    return cli::Ok;
}

const CliRegistrar regLaw{
    {QStringLiteral("law"), kUsage, &runLaw,
     QStringLiteral("Vypíše pravidla, která se mění podle data, jako stránka Nastavení › Právní stav: u každého "
                    "pravidla jeho období (od kdy platí, hodnota, předpis a míra ověření) a nakonec označené "
                    "řádky tabulky sazeb ČNB, kterou program používá.")}};

} // namespace
