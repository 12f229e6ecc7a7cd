/*
 * Collects every page's descriptor in the order of the page list. The macro expansion declares
 * each page's pageDescriptor in its namespace, table builds the list once on first call, and
 * withCaption searches it.
 */
#include "pages/pagetable.h"

#include "pages/pagelist.h"

#define TOLARIUS_DECLARE_DESCRIPTOR(p)                                                                                 \
    namespace p {                                                                                                      \
    const PageDescriptor& pageDescriptor();                                                                            \
    }
TOLARIUS_PAGES(TOLARIUS_DECLARE_DESCRIPTOR)
#undef TOLARIUS_DECLARE_DESCRIPTOR

namespace pages {

const QList<const PageDescriptor*>& table()
{
#define TOLARIUS_DESCRIPTOR(p) &p::pageDescriptor(),
    static const QList<const PageDescriptor*> list{TOLARIUS_PAGES(TOLARIUS_DESCRIPTOR)};
#undef TOLARIUS_DESCRIPTOR
    return list;
}

const PageDescriptor* withCaption(const QString& caption)
{
    // Linear search: the first page whose UTF-8 caption equals caption wins.
    for (const PageDescriptor* page : table())
        if (QString::fromUtf8(page->caption) == caption)
            return page;
    return nullptr;
}

} // namespace pages
