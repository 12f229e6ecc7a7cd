#include "courtfees/courtfeespagedescriptor.h"

#include "courtfees/courtfeeslogic.h"
#include "courtfees/feerules.h"
#include "courtfees/lawlinks.h"

namespace courtfees {

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Soudní poplatky",
        .grids = {Calculation::CourtProceedings, Calculation::CourtActs},
        .texts = [](Calculation& c) { return QList<QString*>{&c.noteCourtFees}; },
        .reportItems = {{Calculation::ReportProceedings, "Soudní poplatky - řízení"},
                        {Calculation::ReportActs, "Soudní poplatky - úkony"}},
        .help = {{6, "poplatky-rizeni.html", "Poplatky za řízení"}, {15, "poplatky-ukony.html", "Poplatky za úkony"}},
        .lawLinks = &lawLinks,
        .lawTables = &lawTables,
        .rowsRestored = &restoreRowNotes,
    };
    return page;
}

} // namespace courtfees
