#include "deadlines/lawlinks.h"

namespace deadlines {

const QList<LawLink>& lawLinks()
{
    // The counting of time of the Civil Code of 2012 (§ 605–607) is the rule
    // the deadlines in months and years follow; its reference in the
    // information system is not known, so the link hands over none (0, 0)
    // and opens the public text. The same holds for the Tax Code of 2009,
    // which replaced the law on the administration of taxes.
    static const QList<LawLink> list = {
        {"lnkLhutnik1", "odst. 1 a 2 § 57 občanského soudního řádu", 299, 272,
         "https://www.e-sbirka.cz/sb/1963/99#par_57"},
        {"lnkLhutnik2", "odst.1 až 3 § 60 trestního řádu", 2556, 380, "https://www.e-sbirka.cz/sb/1961/141#par_60"},
        {"lnkLhutnik3", "odst. 5 § 39 zákona č. 137/06 Sb., o veřejných zakázkách", 13887, 496,
         "https://www.e-sbirka.cz/sb/2006/137#par_39", true},
        {"lnkLhutnik4", "odst. 7 § 41 zákona o veřejných zakázkách", 13887, 530,
         "https://www.e-sbirka.cz/sb/2006/137#par_41", true},
        {"lnkLhutnik5", "odst. 6 až 8 § 14 zákona č. 337/92 Sb., o správě daní a poplatků", 162, 173,
         "https://www.e-sbirka.cz/sb/1992/337#par_14", true},
        {"lnkLhutnik6", "písm. a) až c) odst. 1 § 40 zákona č. 500/2004 Sb., správní řád", 10973, 315,
         "https://www.e-sbirka.cz/sb/2004/500#par_40"},
        {"lnkLhutnik7", "§ 122 zákona č. 40/1964 Sb., občanského zákoníku", 288, 459,
         "https://www.e-sbirka.cz/sb/1964/40#par_122", true},
        {"lnkLhutnik8", "odst. 1 § 119 zákona č. 412/05 Sb., o ochraně utajovaných skutečností", 13167, 1305,
         "https://www.e-sbirka.cz/sb/2005/412#par_119"},
        {"lnkLhutnik9", "odst. 1 až 3 § 40 zákona č. 150/02 Sb., soudní řád správní", 7297, 252,
         "https://www.e-sbirka.cz/sb/2002/150#par_40"},
        {"lnkLhutnik10", "odst. 1 až 3 § 266 zákona č. 65/1965 Sb., zákoník práce", 854, 2069,
         "https://www.e-sbirka.cz/sb/1965/65#par_266", true},
        {"lnkLhutnik11", "§ 605 až 607 zákona č. 89/2012 Sb., občanského zákoníku (počítání času)", 0, 0,
         "https://www.e-sbirka.cz/sb/2012/89#par_605"},
        {"lnkLhutnik12", "§ 33 zákona č. 280/2009 Sb., daňového řádu", 0, 0,
         "https://www.e-sbirka.cz/sb/2009/280#par_33"},
    };
    return list;
}

} // namespace deadlines
