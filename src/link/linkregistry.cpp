/*
 * Builds the list once, on first call, from the page table. It keeps the table's order and skips
 * pages that have no law-link table.
 */
#include "link/linkregistry.h"

#include "pages/pagetable.h"

namespace linkregistry {

const QList<PageLinks>& pages()
{
    static const QList<PageLinks> list = [] {
        QList<PageLinks> rows;
        for (const PageDescriptor* page : ::pages::table())
            if (page->lawLinks)
                rows.append({page->caption, page->lawLinks});
        return rows;
    }();
    return list;
}

} // namespace linkregistry
