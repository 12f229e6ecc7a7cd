#pragma once
// The built-in choice trees that `tolarius-cli tree NAME` can print. Each page
// that owns a tree registers it under a short name from its own command file:
//
//   static const CliTreeRegistrar regTariff{"tariff", &fees::tariffTree};
//
// The command "tree" itself lives in tree_commands.cpp and prints one node a
// line: position, outline code, node value and text, tab-separated.
//
// Where a command takes a node of a tree, it takes either its position as
// "tree" lists it or its outline code: a text with a dot is a code ("1.1.2");
// a root's code is written with a dot after it ("6."), so that a bare number
// keeps meaning a position as it always did.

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

namespace cli {

// Reads a node of `tree` given as a position (counted from `offset`, as
// cli::readPosition) or as an outline code; an empty text chooses nothing
// (position -1). False for a position outside the tree and an unknown code.
bool readTreeChoice(const QString& text, const ChoiceTree& tree, int& position, int offset = 0);

// Whether `text` is written as an outline code rather than a position.
bool isOutlineCode(const QString& text);

} // namespace cli

struct CliTreeRegistrar {
    CliTreeRegistrar(const QString& name, CliTreeAccessor tree) { registerCliTree(name, tree); }
};
