#include "interest/interestpagedescriptor.h"

#include "interest/lawlinks.h"
#include "interest/ratetable.h"
#include "interest/statutoryrules.h"

namespace interest {

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Prodlení",
        .startCheck =
            [](const QString& programFolder, const QString& userFolder) {
                try {
                    LoadRateTable(programFolder, userFolder);
                    return true;
                } catch (const codelist::Error&) {
                    return false;
                }
            },
        .grids = {Calculation::Claims, Calculation::Payments},
        .texts =
            [](Calculation& c) {
                return QList<QString*>{&c.noteInterest, &c.statement};
            },
        .help = {{2, "prodleni.html", "Soukromé právo - vnitrostátní"}, {3, "sazby-cnb.html", "Sazby ČNB"}},
        .lawLinks = &lawLinks,
        .lawTables = &lawTables,
    };
    return page;
}

} // namespace interest
