#include "fees/lawlinks.h"

namespace fees {

const QList<LawLink>& lawLinks()
{
    // The flat-rate decree was annulled by the Constitutional Court (Pl. ÚS
    // 25/12, from 7.5.2013); it still serves costs of proceedings of its time.
    static const QList<LawLink> list = {
        {"lnkAdvokatniTarif", "vyhláška č. 177/1996 Sb., advokátní tarif", 936, 0,
         "https://www.e-sbirka.cz/sb/1996/177"},
        {"lnkPausalniVyhlaska", "vyhláška č. 484/2000 Sb. - paušální typ výpočtu odměny", 5648, 0,
         "https://www.e-sbirka.cz/sb/2000/484", true},
    };
    return list;
}

} // namespace fees
