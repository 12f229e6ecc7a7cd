#pragma once
// Every dated table of the calculators, in the order the pages stand: what the
// page "Právní stav" and `tolarius-cli law` list. Header-only so that the
// command line, which has no widgets, reads the same list as the window.

#include "courtfees/feerules.h"
#include "fees/feedates.h"
#include "interest/statutoryrules.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

#include <QStringList>

namespace legalstate {

inline QList<LawTable> allLawTables()
{
    return interest::lawTables() + fees::lawTables() + courtfees::lawTables();
}

// A row's first day as listed: "od 1.1.2013", or "vždy" for the first row.
inline QString fromText(const QDate& from)
{
    return from.isValid() ? cz::formatDate(from) : QString::fromUtf8("vždy");
}

// A row's mark as listed, in Czech words.
inline QString markText(const QString& mark)
{
    return lawmarks::markText(mark);
}

// One table as text: the rule, then its rows as "od | hodnota | předpis | označení".
inline QStringList lawTableText(const LawTable& t)
{
    QStringList lines{t.rule};
    for (const LawTableRow& r : t.rows)
        lines << QStringLiteral("  ") + fromText(r.from) + QStringLiteral("\t") + r.value + QStringLiteral("\t") + r.law
                + QStringLiteral("\t") + markText(r.mark);
    return lines;
}

// The listing as text: each rule, then its rows as "od | hodnota | předpis | označení".
inline QStringList lawTablesText()
{
    QStringList lines;
    for (const LawTable& t : allLawTables())
        lines << lawTableText(t);
    return lines;
}

} // namespace legalstate
