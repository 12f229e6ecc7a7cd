// `tolarius-cli law`: the dated tables the calculators follow, as the page
// "Právní stav" lists them.
#include "cli/cli.h"
#include "shell/ui/lawtables.h"

namespace {

int runLaw(CliContext& ctx)
{
    if (!ctx.args.isEmpty())
        return cli::usageError(ctx, QStringLiteral("law"));
    for (const QString& line : legalstate::lawTablesText())
        ctx.out << line << '\n';
    return cli::Ok;
}

const CliRegistrar regLaw{{QStringLiteral("law"), QStringLiteral("law"), &runLaw}};

} // namespace
