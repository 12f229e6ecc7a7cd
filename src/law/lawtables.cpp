/*
 * Gathers the law tables of every page in the page table that supplies a lawTables function, in
 * table order. It renders them as text: each table's rule line, then one row per line, indented by
 * two spaces, with the fields separated by tabs.
 */
#include "law/lawtables.h"

#include "pages/pagetable.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

namespace legalstate {

QList<LawTable> allLawTables()
{
    QList<LawTable> tables;
    for (const PageDescriptor* page : pages::table())
        if (page->lawTables)
            tables += page->lawTables();
    return tables;
}

QString fromText(const QDate& from)
{
    // An invalid date marks a row that holds from the start and prints as "vždy".
    return from.isValid() ? cz::formatDate(from) : QString::fromUtf8("vždy");
}

QString markText(const QString& mark)
{
    return lawmarks::markText(mark);
}

QStringList lawTableText(const LawTable& t)
{
    QStringList lines{t.rule};
    for (const LawTableRow& r : t.rows)
        lines << QStringLiteral("  ") + fromText(r.from) + QStringLiteral("\t") + r.value + QStringLiteral("\t") + r.law
                     + QStringLiteral("\t") + markText(r.mark);
    return lines;
}

QStringList lawTablesText()
{
    QStringList lines;
    for (const LawTable& t : allLawTables())
        lines << lawTableText(t);
    return lines;
}

} // namespace legalstate
