#pragma once
// The command-line companion: `tolarius-cli [--program-folder SLOŽKA] PŘÍKAZ …`.
// Each command drives the same page logic as the window and prints grid rows
// and messages as UTF-8 text. A refused input or a failed read prints the
// program's message alone on stderr and ends with status 2; wrong usage prints
// the command's usage on stderr and ends with status 1. `--help` (alone or
// after a command) prints the usage, or the command's help, on stdout and
// ends with status 0. Everything it says is Czech, as the window is.
//
// Commands register themselves from their own file, the help beside them:
//   static const CliRegistrar reg{{"rate", "rate DATUM", &runRate, "Vypíše …"}};

#include "cli/cliargs.h"
#include "shell/addchecks.h"
#include "shell/messages.h"

class CalcGrid;
class ChoiceTree;

#include <QStringList>
#include <QTextStream>
#include <functional>

struct CliContext {
    QString programFolder; // with a trailing separator
    QStringList args;      // the command's arguments, the command name excluded
    QTextStream& out;
    QTextStream& err;
};

struct CliCommand {
    QString name;
    // e.g. "rate DATUM"; a command of several forms has one form a line.
    QString usage;
    std::function<int(CliContext&)> run; // returns the exit status
    // What `tolarius-cli PŘÍKAZ --help` says below the usage: what the
    // command does, its arguments and options, and what it prints.
    QString help = {};
};

class CliRegistrar {
public:
    explicit CliRegistrar(CliCommand command);
    static const QList<CliCommand>& all();
};

namespace cli {

enum Status { Ok = 0, Usage = 1, Refused = 2 };

// The user folder the window would find beside `ctx.programFolder` (where a
// rate table taken from the bank may live); empty when there is none.
QString userFolder(const CliContext& ctx);

// The usage of a command (its forms, each after "tolarius-cli
// [--program-folder SLOŽKA] "), led by "Použití: ".
QString usageText(const QString& usage);
// The whole program's usage: its forms and every command's.
QString programUsage();
// What `--help` after `command` prints: its usage and its help.
QString commandHelp(const CliCommand& command);

// Prints the command's usage on stderr and returns Usage.
int usageError(CliContext& ctx, const QString& usage);

// Messages that print each shown text alone on stderr, as the program's
// message, and remember that one was shown.
class PrintingMessages : public RecordingMessages {
public:
    explicit PrintingMessages(QTextStream& err);
};

// A position of `tree` as typed; an empty text chooses nothing (-1). `offset`
// is the number of the first item (the lost-time items count from 1).
bool readPosition(const QString& text, const ChoiceTree& tree, int& position, int offset = 0);

// Prints cells 1 … lastColumn of a grid row, tab-separated, and returns Ok.
int printRow(CliContext& ctx, const CalcGrid& grid, int row, int lastColumn);

// What a page's "Přidat" did: the row written to `grid` as printRow prints
// it, and Ok; a refusal, whose message the page logic has printed already,
// gives Refused.
int printOutcome(CliContext& ctx, const pageadd::Outcome& outcome, const CalcGrid& grid, int lastColumn);

// A category is chosen, so the page's "Přidat" is disabled: says so and
// returns Refused.
int categoryChosen(CliContext& ctx, int position);

} // namespace cli
