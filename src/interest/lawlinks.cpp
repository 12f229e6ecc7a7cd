#include "interest/lawlinks.h"

namespace interest {

const QList<LawLink>& lawLinks()
{
    // "§ 326 zákoníku práce" points to the labour code's document (as the
    // travel page's "§157 zákoníku práce" does), as a whole: the section's
    // own part number in the information system is not known.
    // The laws of today (the Civil Code of 2012 and the government regulation
    // 351/2013) have no reference known in the information system: their
    // labels open the public text.
    static const QList<LawLink> list = {
        {"lnkProdleni1", "§ 521 občanského zákoníku", 288, 1640, "https://www.e-sbirka.cz/sb/1964/40#par_521", true},
        {"lnkProdleni2", "§ 517, odst.2 občanského zákoníku,", 288, 1630, "https://www.e-sbirka.cz/sb/1964/40#par_517",
         true},
        {"lnkProdleni3", "§ 1, 142/1994 Sb.", 293, 6, "https://www.e-sbirka.cz/sb/1994/142#par_1", true},
        {"lnkProdleni4", "§ 330 obchodního zákoníku", 285, 1799, "https://www.e-sbirka.cz/sb/1991/513#par_330", true},
        {"lnkProdleni5", "§ 369/1 obchodního zákoníku", 285, 1925, "https://www.e-sbirka.cz/sb/1991/513#par_369", true},
        {"lnkProdleni6", "§ 326 zákoníku práce", 13986, 0, "https://www.e-sbirka.cz/sb/2006/262#par_326"},
        {"lnkProdleni7", "33/2010 Sb.", 18585, 0, "https://www.e-sbirka.cz/sb/2010/33", true},
        {"lnkProdleni8", "§ 1970 zákona č. 89/2012 Sb., občanského zákoníku", 0, 0,
         "https://www.e-sbirka.cz/sb/2012/89#par_1970"},
        {"lnkProdleni9", "nařízení vlády č. 351/2013 Sb., o výši úroků z prodlení", 0, 0,
         "https://www.e-sbirka.cz/sb/2013/351"},
    };
    return list;
}

} // namespace interest
