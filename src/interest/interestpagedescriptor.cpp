#include "interest/interestpagedescriptor.h"

#include "interest/lawlinks.h"
#include "interest/ratefiles.h"
#include "shell/codelist.h"
#include "interest/statutoryrules.h"

namespace interest {

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Prodlení",
        .startCheck =
            [](const QString& programFolder, const QString& userFolder) {
                // What LoadRateTable refuses, without building the table.
                try {
                    codelist::loadOwn(rateFileToRead(programFolder, userFolder));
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
