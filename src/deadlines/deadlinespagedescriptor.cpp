#include "deadlines/deadlinespagedescriptor.h"

#include "deadlines/lawlinks.h"

namespace deadlines {

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Lhůtník",
        .help = {{9, "lhutnik.html", "Lhůtník"}, {10, "delka-lhuty.html", "Délka lhůty"}},
        .lawLinks = &lawLinks,
    };
    return page;
}

} // namespace deadlines
