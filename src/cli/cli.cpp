#include "cli/cli.h"

#include "shell/calcgrid.h"
#include "shell/choicetree.h"
#include "shell/czech.h"

#include <QMap>

namespace {
QList<CliCommand>& registry()
{
    static QList<CliCommand> commands;
    return commands;
}
} // namespace

CliRegistrar::CliRegistrar(CliCommand command)
{
    registry().append(std::move(command));
}

const QList<CliCommand>& CliRegistrar::all()
{
    return registry();
}

namespace cli {

int usageError(CliContext& ctx, const QString& usage)
{
    ctx.err << "usage: tolarius-cli [--program-folder DIR] " << usage << Qt::endl;
    return Usage;
}

PrintingMessages::PrintingMessages(QTextStream& err)
{
    setEcho([&err](const Entry& e) { err << e.text << Qt::endl; });
}

bool readPosition(const QString& text, const ChoiceTree& tree, int& position, int offset)
{
    if (text.isEmpty()) {
        position = -1;
        return true;
    }
    // Compared as read, before any arithmetic or narrowing: a huge or very
    // negative number must neither overflow nor wrap onto a real position.
    const auto value = cz::tryParseInteger(text);
    if (!value || *value < offset || *value - offset >= tree.size())
        return false;
    position = int(*value - offset);
    return true;
}

int printRow(CliContext& ctx, const CalcGrid& grid, int row, int lastColumn)
{
    QStringList cells;
    for (int col = 1; col <= lastColumn; ++col)
        cells << grid.cell(row, col);
    ctx.out << cells.join(QLatin1Char('\t')) << '\n';
    return Ok;
}

int printOutcome(CliContext& ctx, const pageadd::Outcome& outcome, const CalcGrid& grid, int lastColumn)
{
    if (!outcome.added)
        return Refused;
    return printRow(ctx, grid, outcome.row, lastColumn);
}

int categoryChosen(CliContext& ctx, int position)
{
    ctx.err << QStringLiteral("position %1 is a category: \"Přidat\" is disabled").arg(position) << Qt::endl;
    return Refused;
}

} // namespace cli
