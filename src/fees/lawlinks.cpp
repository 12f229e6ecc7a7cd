#include "fees/lawlinks.h"

namespace fees {

const QList<LawLink>& lawLinks()
{
    static const QList<LawLink> list = {
        {"lnkAdvokatniTarif", "vyhláška č. 177/1996 Sb., advokátní tarif", 936, 0},
        {"lnkPausalniVyhlaska", "vyhláška č. 484/2000 Sb. - paušální typ výpočtu odměny", 5648, 0},
    };
    return list;
}

} // namespace fees
