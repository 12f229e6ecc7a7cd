#pragma once
// What the program knows of a calculator page apart from its widgets: its
// caption in the page tree, the grids and texts it keeps in the calculation,
// its items of the report check list, its help pages, its "Související
// předpisy" and its dated tables. Each page describes itself in its own core
// folder; the page table (`src/pages/pagelist.h`) lists them, and the window,
// the document, the reports, the link registry and the help read them there.
// The ground floor only defines the shape: it knows no page.

#include "shell/calculation.h"
#include "shell/datedrule.h"
#include "shell/lawlink.h"

#include <QList>
#include <QString>

struct PageHelp {
    int topic;         // the number F1 asks for
    const char* file;  // in the help folder beside the program
    const char* title; // UTF-8
};

struct PageReportItem {
    Calculation::ReportItem item;
    const char* caption; // in the check list `clbReports` (UTF-8)
};

struct PageDescriptor {
    const char* caption; // in the page tree (UTF-8)
    // The page's part of the first activation that the start needs before
    // the page is built (pages are built on their first show): false stops
    // the rest of the first activation, as a rate table that cannot be read
    // does. The page, once built, does its whole part and tells what it found.
    bool (*startCheck)(const QString& programFolder, const QString& userFolder) = nullptr;
    QList<Calculation::GridId> grids = {};
    // The calculation's texts the page keeps (its note, the statement, the
    // inputs it stores); the page's reset empties them, and so does opening a
    // document.
    QList<QString*> (*texts)(Calculation&) = nullptr;
    QList<PageReportItem> reportItems = {};
    // One a sub-page, in the sub-pages' order; a sub-page beyond them has no
    // topic of its own.
    QList<PageHelp> help = {};
    const QList<LawLink>& (*lawLinks)() = nullptr;
    QList<LawTable> (*lawTables)() = nullptr; // nullptr: the page has no dated table
    // A document was opened: what the page derives from its restored rows
    // and the document does not keep (the notes on their amounts).
    void (*rowsRestored)(Calculation&) = nullptr;
};

// The help topic of sub-page `subPage`; 0 where it has none of its own.
inline int subPageTopic(const PageDescriptor& page, int subPage)
{
    return subPage >= 0 && subPage < page.help.size() ? page.help[subPage].topic : 0;
}
