#include "cli/cli.h"
#include "shell/codelist.h"

namespace {

// `codelist FILE`: the rows of a code-list file as the reader sees them, one
// line a row, cells separated by a tab, a line break inside a cell shown as
// the two characters \n.
int runCodeList(CliContext& ctx)
{
    const QString usage = QStringLiteral("codelist FILE");
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, usage);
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

const CliRegistrar reg{{QStringLiteral("codelist"), QStringLiteral("codelist FILE"), &runCodeList}};

} // namespace
