#include "travel/lawlinks.h"

namespace travel {

const QList<LawLink>& lawLinks()
{
    static const QList<LawLink> list = {
        {"lnkCestovniNahrady1", "§157 zákoníku práce", 13986, 1124},
        {"lnkCestovniNahrady3", "451/2008 Sb.", 16900, 0},
        {"lnkCestovniNahrady4", "462/2009 Sb.", 18353, 0},
        {"lnkCestovniNahrady5", "377/2010 Sb.", 20645, 0},
    };
    return list;
}

} // namespace travel
