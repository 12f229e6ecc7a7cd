#include "travel/travelpagedescriptor.h"

#include "travel/lawlinks.h"

namespace travel {

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Cestovní náhrady",
        .grids = {Calculation::Travel, Calculation::ProvenFares},
        .texts = [](Calculation& c) { return QList<QString*>{&c.noteTravel}; },
        .reportItems = {{Calculation::ReportTravel, "Cestovní náhrady"},
                        {Calculation::ReportFares, "Prokázané jízdné"}},
        .help = {{7, "cestovni-nahrady.html", "Cestovní náhrady"}, {8, "ciselniky.html", "Číselníky"}},
        .lawLinks = &lawLinks,
    };
    return page;
}

} // namespace travel
