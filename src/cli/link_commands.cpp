#include "cli/cli.h"
#include "link/linkregistry.h"

namespace {

const QString kUsage = QStringLiteral("links [STRÁNKA]");

// `links [PAGE]`: every link label of every page's "Související předpisy"
// (or of the page with that caption), one line a label:
// PAGE, caption, document, part, public address, separated by tabs.
int runLinks(CliContext& ctx)
{
    if (ctx.args.size() > 1)
        return cli::usageError(ctx, kUsage);
    const QString wanted = ctx.args.value(0);
    bool found = wanted.isEmpty();
    for (const linkregistry::PageLinks& row : linkregistry::pages()) {
        const QString page = QString::fromUtf8(row.page);
        if (!wanted.isEmpty() && page != wanted)
            continue;
        found = true;
        for (const LawLink& link : row.links()) {
            ctx.out << page << '\t' << lawLinkCaption(link) << '\t' << link.document << '\t' << link.part << '\t'
                    << QString::fromUtf8(link.address) << '\n';
        }
    }
    if (!found) {
        ctx.err << QStringLiteral("Stránka „%1“ nemá související předpisy.").arg(wanted) << Qt::endl;
        return cli::Refused;
    }
    return cli::Ok;
}

const CliRegistrar reg{
    {QStringLiteral("links"), kUsage, &runLinks,
     QStringLiteral("Vypíše odkazy záložek „Související předpisy“ všech stránek, nebo jen stránky s názvem "
                    "STRÁNKA (například „Prodlení“): na každém řádku stránku, text odkazu, číslo dokumentu a části "
                    "v systému Juravix a veřejnou adresu předpisu, oddělené tabulátorem.")}};

} // namespace
