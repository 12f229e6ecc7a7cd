/*
 * Describes the deadline page for the page table: its caption, the help pages of its "Lhůtník" and
 * "Délka lhůty" sub-pages, its law links, and the calculation texts it stores and restores.
 */
#include "deadlines/deadlinespagedescriptor.h"

#include "deadlines/lawlinks.h"

namespace deadlines {

namespace {

// Both deadlines as typed and the period's two days.
QList<QString*> storedInputs(Calculation& calc)
{
    QList<QString*> texts;
    for (Calculation::DeadlineTexts& d : calc.deadlines)
        texts << &d.kind << &d.count << &d.event << &d.name << &d.suspensionFrom << &d.suspensionTo
              << &d.suspensionName;
    // Each deadline contributes its seven texts in a fixed order, and the period's start and end
    // follow all of them.
    return texts << &calc.periodStart << &calc.periodEnd;
}

} // namespace

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Lhůtník",
        .texts = &storedInputs,
        .help = {{9, "lhutnik.html", "Lhůtník"}, {10, "delka-lhuty.html", "Délka lhůty"}},
        .lawLinks = &lawLinks,
    };
    return page;
}

} // namespace deadlines
