#pragma once
// Every page's "Související předpisy" table, by the page's caption in the
// page tree, in the tree's order, as the page table describes them.

#include "shell/lawlink.h"

#include <QList>

namespace linkregistry {

struct PageLinks {
    const char* page; // caption of the page (UTF-8)
    const QList<LawLink>& (*links)();
};

const QList<PageLinks>& pages();

} // namespace linkregistry
