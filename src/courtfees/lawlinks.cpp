#include "courtfees/lawlinks.h"

namespace courtfees {

const QList<LawLink>& lawLinks()
{
    static const QList<LawLink> list = {
        {"lnkSoudniPoplatky", "Soudní poplatky se řídí úpravou v zák. č. 549/91 Sb., o soudních poplatcích.", 309, 0,
         "https://www.e-sbirka.cz/sb/1991/549"},
    };
    return list;
}

} // namespace courtfees
