#pragma once
// Every dated table of the calculators, in the order of the page table: what the
// page "Právní stav" and `tolarius-cli law` list. A core library of its own so
// that the command line, which has no widgets, reads the same list as the window.

#include "shell/datedrule.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace legalstate {

QList<LawTable> allLawTables();

// A row's first day as listed: "od 1.1.2013", or "vždy" for the first row.
QString fromText(const QDate& from);

// A row's mark as listed, in Czech words.
QString markText(const QString& mark);

// One table as text: the rule, then its rows as "od | hodnota | předpis | označení".
QStringList lawTableText(const LawTable& t);

// The listing as text: each rule, then its rows.
QStringList lawTablesText();

} // namespace legalstate
