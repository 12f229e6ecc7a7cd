#include "cli/cli.h"
#include "shell/codelist.h"

namespace {

const QString kUsage = QStringLiteral("codelist SOUBOR");

// `codelist FILE`: the rows of a code-list file as the reader sees them, one
// line a row, cells separated by a tab, a line break inside a cell shown as
// the two characters \n.
int runCodeList(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, kUsage);
    codelist::Rows rows;
    try {
        rows = codelist::load(ctx.args.first());
    } catch (const codelist::Error& e) {
        ctx.err << e.message() << Qt::endl;
        return cli::Refused;
    }
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (QString cell : row) {
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
            cell.replace(u'\r', QStringLiteral("\\n"));
            cell.replace(u'\n', QStringLiteral("\\n"));
            cells << cell;
        }
        ctx.out << cells.join(u'\t') << '\n';
    }
    return cli::Ok;
}

const CliRegistrar reg{
    {QStringLiteral("codelist"), kUsage, &runCodeList,
     QStringLiteral("Přečte číselník (soubor jako 2t.csv, cars.csv, phm.csv nebo amortizace.csv) tak, jak jej čte "
                    "program, a vypíše jeho řádky: jeden řádek souboru na řádek, buňky oddělené tabulátorem, "
                    "konec řádku uvnitř buňky jako \\n. Soubor, který program přečíst nemůže, odmítne s důvodem.")}};

} // namespace
