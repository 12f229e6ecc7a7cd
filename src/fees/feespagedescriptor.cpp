#include "fees/feespagedescriptor.h"

#include "fees/feedates.h"
#include "fees/lawlinks.h"

namespace fees {

const PageDescriptor& pageDescriptor()
{
    static const PageDescriptor page{
        .caption = "Odměna a náhrady advokáta",
        .grids = {Calculation::TariffFees, Calculation::FlatFees, Calculation::LostTime},
        .texts = [](Calculation& c) { return QList<QString*>{&c.noteFees}; },
        .reportItems = {{Calculation::ReportTariff, "Odměna advokáta - tarifní"},
                        {Calculation::ReportFlat, "Odměna advokáta - paušální"},
                        {Calculation::ReportLostTime, "Odměna advokáta - náhrada za zmeškaný čas"}},
        .help = {{4, "tarifni-vypocet.html", "Tarifní výpočet"},
                 {5, "pausalni-vypocet.html", "Paušální výpočet"},
                 {14, "promeskany-cas.html", "Náhrada za promeškaný čas"}},
        .lawLinks = &lawLinks,
        .lawTables = &lawTables,
    };
    return page;
}

} // namespace fees
