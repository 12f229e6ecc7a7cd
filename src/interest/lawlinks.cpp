#include "interest/lawlinks.h"

namespace interest {

const QList<LawLink>& lawLinks()
{
    // "§ 326 zákoníku práce" points to the labour code's document (as the
    // travel page's "§157 zákoníku práce" does), as a whole: the section's
    // own part number in the information system is not known.
    static const QList<LawLink> list = {
        {"lnkProdleni1", "§ 521 občanského zákoníku", 288, 1640},
        {"lnkProdleni2", "§ 517, odst.2 občanského zákoníku,", 288, 1630},
        {"lnkProdleni3", "§ 1, 142/1994 Sb.", 293, 6},
        {"lnkProdleni4", "§ 330 obchodního zákoníku", 285, 1799},
        {"lnkProdleni5", "§ 369/1 obchodního zákoníku", 285, 1925},
        {"lnkProdleni6", "§ 326 zákoníku práce", 13986, 0},
        {"lnkProdleni7", "33/2010 Sb.", 18585, 0},
    };
    return list;
}

} // namespace interest
