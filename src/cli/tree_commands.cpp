#include "cli/cli.h"
#include "cli/trees.h"
#include "shell/choicetree.h"

#include <QList>
#include <utility>

namespace {

// Function-local so that registrars in other files may run first.
QList<std::pair<QString, CliTreeAccessor>>& treeRegistry()
{
    static QList<std::pair<QString, CliTreeAccessor>> trees;
    return trees;
}

QString treeUsage()
{
    const QStringList names = cliTreeNames();
    return QStringLiteral("tree ") + (names.isEmpty() ? QStringLiteral("NÁZEV") : names.join(QLatin1Char('|')));
}

int runTree(CliContext& ctx)
{
    if (ctx.args.size() != 1)
        return cli::usageError(ctx, treeUsage());
    const ChoiceTree* tree = cliTree(ctx.args.first());
    if (!tree)
        return cli::usageError(ctx, treeUsage());
    for (int pos = 0; pos < tree->size(); ++pos) {
        const ChoiceNode& n = tree->node(pos);
        ctx.out << pos << '\t' << n.outline << '\t' << n.value << '\t' << n.text << '\n';
    }
    return cli::Ok;
}

const CliRegistrar reg{
    {QStringLiteral("tree"), QStringLiteral("tree NÁZEV"), &runTree,
     QStringLiteral("Vypíše vestavěný strom voleb stránky (tariff, flat, lost-time, proceedings, acts): na každém "
                    "řádku pořadí, kód osnovy, hodnotu položky (−1 kategorie, 0 počítaná nebo bez poplatku, jinak "
                    "pevná částka) a text, oddělené tabulátorem. Pořadí nebo kód osnovy pak berou příkazy, které "
                    "položku stromu vybírají.")}};

} // namespace

void registerCliTree(const QString& name, CliTreeAccessor tree)
{
    auto& trees = treeRegistry();
    for (auto& entry : trees) {
        if (entry.first == name) {
            entry.second = tree;
            return;
        }
    }
    trees.append({name, tree});
}

const ChoiceTree* cliTree(const QString& name)
{
    for (const auto& entry : treeRegistry())
        if (entry.first == name)
            return &entry.second();
    return nullptr;
}

bool cli::isOutlineCode(const QString& text)
{
    return text.contains(QLatin1Char('.'));
}

bool cli::readTreeChoice(const QString& text, const ChoiceTree& tree, int& position, int offset)
{
    if (!isOutlineCode(text))
        return readPosition(text, tree, position, offset);
    const QString code = text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
    for (int pos = 0; pos < tree.size(); ++pos) {
        if (tree.node(pos).outline == code) {
            position = pos;
            return true;
        }
    }
    return false;
}

QStringList cliTreeNames()
{
    QStringList names;
    for (const auto& entry : treeRegistry())
        names << entry.first;
    return names;
}
