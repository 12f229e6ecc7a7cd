#pragma once
// The built-in choice trees that `tolarius-cli tree NAME` can print. Each page
// that owns a tree registers it under a short name from its own command file:
//
//   static const CliTreeRegistrar regTariff{"tariff", &fees::tariffTree};
//
// The command "tree" itself lives in tree_commands.cpp and prints one node a
// line: position, outline number, node value and text, tab-separated.

#include <QString>
#include <QStringList>

class ChoiceTree;

using CliTreeAccessor = const ChoiceTree& (*)();

// Registers `tree` under `name` (a later registration of the same name
// replaces the earlier one).
void registerCliTree(const QString& name, CliTreeAccessor tree);

// The tree registered under `name`; nullptr when there is none.
const ChoiceTree* cliTree(const QString& name);

// The registered names, in the order of registration.
QStringList cliTreeNames();

struct CliTreeRegistrar {
    CliTreeRegistrar(const QString& name, CliTreeAccessor tree) { registerCliTree(name, tree); }
};
