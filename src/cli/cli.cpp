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

namespace {

const QString kLead = QStringLiteral("Použití: ");

// The forms of `usage`, one a line, each after the program's name; the
// first after `lead`, the others under it.
QString formsText(const QString& usage, const QString& lead, const QString& program)
{
    QStringList lines;
    const QString indent(lead.size(), QLatin1Char(' '));
    for (const QString& form : usage.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << (lines.isEmpty() ? lead : indent) + program + form.trimmed();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

QString usageText(const QString& usage)
{
    return formsText(usage, kLead, QStringLiteral("tolarius-cli [--program-folder SLOŽKA] "));
}

QString programUsage()
{
    QString text = formsText(QStringLiteral("[--program-folder SLOŽKA] PŘÍKAZ …\n--version\n--help\nPŘÍKAZ --help"),
                             kLead, QStringLiteral("tolarius-cli "));
    text += QStringLiteral("\nPříkazy:\n");
    const QString indent(kLead.size(), QLatin1Char(' '));
    for (const CliCommand& c : CliRegistrar::all())
        text += formsText(c.usage, indent, QString());
    text += QStringLiteral("\n--program-folder SLOŽKA: soubory programu (sazby, ceny, nastavení) se čtou ze složky "
                           "SLOŽKA místo té, kterou program najde sám.\nCo který příkaz dělá, vypíše "
                           "tolarius-cli PŘÍKAZ --help.\n");
    return text;
}

QString commandHelp(const CliCommand& command)
{
    QString text = usageText(command.usage);
    if (!command.help.isEmpty())
        text += QLatin1Char('\n') + command.help.trimmed() + QLatin1Char('\n');
    return text;
}

int usageError(CliContext& ctx, const QString& usage)
{
    ctx.err << usageText(usage);
    ctx.err.flush();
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
    ctx.err << QStringLiteral("Pozice %1 je kategorie: tlačítko „Přidat“ je pro ni neaktivní, vyberte položku pod ní.")
                   .arg(position)
            << Qt::endl;
    return Refused;
}

} // namespace cli
