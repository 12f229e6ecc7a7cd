#include "courtfees/schedules.h"

// The texts are the schedules' own, without trailing blanks and tabs (they
// would show in the grid rows and saved documents). Three long texts of the
// proceedings schedule are held cut at 255 characters (positions 55, 64, 65):
// the cut is part of the text the grid rows and saved documents carry.
// Each line ends with the node's position. The values are those of the
// first schedule; the later wordings are rows in scheduleversions.cpp. Nodes
// added later stand at the end of the list, so that the positions of the
// older ones keep their meaning; their outline codes put each at the end of
// its branch in the tree.

namespace courtfees {

const ChoiceTree& proceedingsSchedule()
{
    static const ChoiceTree tree{
        {"1", "návrh na zahájení občanského soudního řízení v prvním stupni", -1}, // 0
        {"1.1", "rodinné věci", -1},                                               // 1
        {"1.1.1",
         "návrh na zahájení řízení o určení výživného, včetně jeho zvýšení, jakož i o snížení nebo zrušení včetně jeho zvýšení, jakož i o snížení nebo zrušení výživného, jehož předmětem je peněžité plnění",
         0}, // 2: 1 % of A, at least 300, at most 10 000
        {"1.1.2",
         "návrh na uznání cizích rozhodnutí v manželských věcech a ve věcech určení (zjištění nebo popření) rodičovství",
         1000},                                                               // 3
        {"1.2", "obchodní věci", -1},                                         // 4
        {"1.2.1", "řízení ve věcech obchodního rejstříku", -1},               // 5
        {"1.2.1.1", "první zápis podnikatele do obchodního rejstříku", 5000}, // 6
        {"1.2.1.2", "výmaz podnikatele", 3000},                               // 7
        {"1.2.1.3", "změny nebo doplnění zápisu u podnikatele", 1000},        // 8
        {"1.2.2", "návrh na vyhlášení moratoria", 50000},                     // 9
        {"1.2.3", "návrh na zahájení řízení v incidenčních sporech", 1000},   // 10
        {"1.3",
         "o vypořádání společného jmění manželů (bezpodílového spoluvlastnictví manželů) nebo o zrušení a vypořádání podílového spoluvlastnictví",
         0},                                                // 11: 1 000 + 3 000 × real estates + 10 000 × enterprises
        {"1.4", "o úschově za účelem splnění závazku", -1}, // 12
        {"1.4.1", "předmětem úschovy jsou peníze nebo cenné papíry se jmenovitou hodnotou",
         0},                                                                       // 13: 1 % of A, at least 200
        {"1.4.2", "předmětem úschovy jsou movité věci", 0},                        // 14: 500 × count
        {"1.4.3", "předmětem úschovy jsou cenné papíry bez jmenovité hodnoty", 0}, // 15: 100 × count
        {"1.5", "o umoření listiny nebo listin", 350},                             // 16
        {"1.6", "ve věci výkonu rozhodnutí", -1},                                  // 17
        {"1.6.1",
         "druhé a další nařízení výkonu rozhodnutí na základě téhož vykonatelného rozhodnutí proti témuž účastníku",
         -1},                                             // 18
        {"1.6.1.1", "je-li vymáháno peněžité plnění", 0}, // 19: 2 % of A, at most 50 000, then halved, at least 300
        {"1.6.1.2", "v ostatních případech", 500},        // 20
        {"1.6.2", "odklad výkonu rozhodnutí", 0},         // 21
        {"1.6.3", "zastavení výkonu rozhodnutí", -1},     // 22
        {"1.6.3.1", "proto, že po vydání rozhodnutí zaniklo právo jím přiznané", 1000}, // 23
        {"1.6.3.2", "ostatní", 0},                                                      // 24
        {"1.6.4", "v ostatních případech", -1},                                         // 25
        {"1.6.4.1", "je-li vymáháno peněžité plnění", 0}, // 26: 2 % of A, at least 300, at most 50 000
        {"1.6.4.2", "v ostatních případech", 1000},       // 27
        {"1.7", "ve věci exekuce", -1},                   // 28
        {"1.7.1", "zastavení exekuce proto, že po vydání rozhodnutí zaniklo právo jím přiznané", 1000}, // 29
        {"1.7.2", "v ostatních případech", 0},                                                          // 30
        {"1.8", "ostatní", -1},                                                                         // 31
        {"1.8.1", "předmětem je peněžité plnění", 0},    // 32: 4 % of A, at least 600
        {"1.8.2", "předmětem není peněžité plnění", -1}, // 33
        {"1.8.2.1", "nemovitost,podnik nebo jeho každá org.složka",
         0}, // 34: 3 000 × real estates + 10 000 × enterprises
        {"1.8.2.2", "v ostatních případech, není-li dále stanoveno jinak", 1000}, // 35
        {"2", "činnost soudu před zahájením řízení", -1},                         // 36
        {"2.1", "návrh na vydání předběžného opatření", 500},                     // 37
        {"2.2", "schválený smír uzavřený ve smírčím řízení", -1},                 // 38
        {"2.2.1", "předmětem je peněžité plnění", 0},      // 39: 2 % of A, at least 300, at most 20 000
        {"2.2.2", "předmětem není peněžité plnění", 1000}, // 40
        {"3", "správní věci v prvním stupni", -1},         // 41
        {"3.1", "za žalobu podanou ve věci, o níž dříve rozhodl jiný orgán než soud", -1},          // 42
        {"3.1.1", "předmětem je peněžité plnění do částky 20 000 Kč včetně", 1000},                 // 43
        {"3.1.2", "v ostatních případech", 2500},                                                   // 44
        {"3.2", "za žalobu nebo jiný návrh na zahájení řízení ve věcech správního soudnictví", -1}, // 45
        {"3.2.1", "proti rozhodnutí správního orgánu", 2000},                                       // 46
        {"3.2.2",
         "na určení, že návrh na registraci stanov (změny stanov) politické strany nebo politického hnutí nemá nedostatky",
         5000},                                                                       // 47
        {"3.2.3", "na znovuobnovení politické strany nebo politického hnutí", 10000}, // 48
        {"3.2.4", "o porušení povinnosti veřejných funkcionářů", 5000},               // 49
        {"3.2.5", "v ostatních případech", 1000},                                     // 50
        {"4", "opravné prostředky", -1},                                              // 51
        {"4.1", "za odvolání proti rozhodnutí soudu prvního stupně", -1},             // 52
        {"4.1.1", "kterým bylo rozhodováno jen o základu předmětu řízení", 0},        // 53
        {"4.1.2", "o určení výživného včetně jeho zvýšení a o snížení nebo zrušení výživného",
         0}, // 54: 300 if A is up to 30 000, else 1 % of A, at most 20 000
        {"4.1.3",
         "v dědické věci, o vypořádání společného jmění manželů (bezpodílového spoluvlastnictví manželů), o zrušení a vypořádání podílového spoluvlastnictví, v incidenčním sporu, o obnově řízení, o žalobě pro zmatečnost a o žalobě proti rozhodnutí orgánu veřejné sp",
         1000}, // 55
        {"4.1.4",
         "jen procesní povahy, zejména proti rozhodnutí o zastavení řízení, odmítnutí podání, kterým se zahajuje řízení, odmítnutí odporu či námitek, odmítnutí odvolání nebo proti rozhodnutí soudu o nákladech řízení",
         0},                                                                   // 56
        {"4.1.5", "ve věci samé - ostatní", -1},                               // 57
        {"4.1.5.1", "je-li předmětem řízení peněžité plnění", 0},              // 58: 4 % of A, at least 600
        {"4.1.5.2", "je-li předmětem řízení nemovitost", 0},                   // 59: 3 000 × count
        {"4.1.5.3", "je-li předmětem řízení podnik", 0},                       // 60: 10 000 × count
        {"4.1.5.4", "v ostatních případech", 1000},                            // 61
        {"4.2", "za dovolání proti rozhodnutí odvolacího soudu", -1},          // 62
        {"4.2.1", "kterým bylo rozhodováno jen o základu předmětu řízení", 0}, // 63
        {"4.2.2",
         "v dědické věci, o vypořádání společného jmění manželů (bezpodílového spoluvlastnictví manželů), o zrušení a vypořádání podílového spoluvlastnictví, v incidenčním sporu, o obnově řízení, o žalobě pro zmatečnost a o žalobě proti rozhodnutí orgánu veřejné sp",
         5000}, // 64
        {"4.2.3",
         "jen procesní povahy, zejména proti rozhodnutí, kterým bylo rozhodnuto o odvolání proti rozhodnutí soudu prvního stupně o zastavení řízení, odmítnutí podání, kterým se zahajuje řízení, odmítnutí odporu či námitek, odmítnutí odvolání nebo proti rozhodnutí..",
         0},                                                                              // 65
        {"4.2.4", "ve věci samé - ostatní", -1},                                          // 66
        {"4.2.4.1", "je-li předmětem peněžité plnění do částky 100 000 Kč včetně", 1000}, // 67
        {"4.2.4.2", "v ostatních případech", 5000},                                       // 68
        {"4.3", "za kasační stížnost", 3000},                                             // 69
        {"4.4", "za žalobu na obnovu řízení", 1000},                                      // 70
        {"4.5", "za žalobu pro zmatečnost", 1000},                                        // 71
        {"5", "návrh na vydání elektronického platebního rozkazu (od 1. 9. 2011)",
         0},                                                       // 72: 800 / 4 % of A; from 2013 400 / 800 / 4 %
        {"6", "návrh na zahájení řízení o rozvod manželství", -1}, // 73
        {"6.1", "jde-li o návrh na zahájení řízení o smluveném rozvodu manželství", 0}, // 74: 2 000 (from 1. 9. 2011)
        {"6.2", "v ostatních případech", 0}, // 75: 2 000 (from 1. 9. 2011); 5 000 from 1. 1. 2026
        // Items of the later schedules, each at the end of its branch.
        {"1.2.1.4", "zápis obchodní firmy řádně založené obchodní korporace před zápisem obchodní korporace",
         0},                                                            // 76: 11/1 d)
        {"1.2.4", "řízení ve věcech evidence skutečných majitelů", -1}, // 77: 11/2
        {"1.2.4.1",
         "zápis, nahrazení nebo výmaz údajů o skutečném majiteli obchodní korporace (kromě bytového a sociálního družstva)",
         0}, // 78
        {"1.2.4.2",
         "zápis, nahrazení nebo výmaz údajů o skutečném majiteli fundace, ústavu, svěřenského fondu nebo zahraničního svěřenského fondu",
         0},                                                                                              // 79
        {"1.2.4.3", "zápis, nahrazení nebo výmaz údajů o skutečném majiteli jiné osoby", 0},              // 80
        {"1.2.5", "preventivní restrukturalizace", -1},                                                   // 81: 9a
        {"1.2.5.1", "návrh na vyhlášení všeobecného moratoria", 0},                                       // 82
        {"1.2.5.2", "návrh na vyhlášení individuálního moratoria", 0},                                    // 83
        {"1.2.5.3", "návrh na potvrzení restrukturalizačního plánu", 0},                                  // 84
        {"1.2.5.4", "návrh na doručení písemnosti vyhláškou", 0},                                         // 85
        {"1.2.5.5", "návrh na doručení písemnosti v listinné podobě (za každý doručovaný stejnopis)", 0}, // 86: count
        {"1.8.3", "s návrhem na náhradu nemajetkové újmy v penězích", 0},                 // 87: 3, amount
        {"1.8.4", "o poddlužnické žalobě", 0},                                            // 88: 8
        {"1.8.5", "o náhradě škody nebo jiné újmy způsobené při výkonu veřejné moci", 0}, // 89: 8a
        {"1.8.6", "o zrušení rozhodčího nálezu", 0},                                      // 90: 17a
        {"1.8.7", "o zrušení rozhodnutí rozhodčí komise spolku", 0},                      // 91: 17b
        {"1.8.8", "ve věcech ochrany před diskriminací", 0},                              // 92: 40
        {"1.9", "hromadné občanské řízení soudní", -1},                                   // 93: 41
        {"1.9.1", "předmětem je peněžité plnění", 0},                                     // 94: amount
        {"1.9.2", "předmětem není peněžité plnění, nebo řízení o ochraně kolektivních zájmů spotřebitelů", 0}, // 95
        {"2.3", "schválená mediační dohoda uzavřená podle zákona o mediaci", 0},  // 96: 9/2
        {"3.3", "návrh na přiznání odkladného účinku ve správním soudnictví", 0}, // 97: 20
        {"4.1.6", "v řízení o rozvod manželství", 0},                             // 98: 22/10
        {"4.1.7",
         "ve věcech nezletilého dítěte (výživa, péče, styk, předání mezi rodiči, věci pro dítě významné, určení zastupujícího rodiče)",
         0}, // 99: 22/5
        {"4.1.8", "dražitele proti usnesení o příklepu nebo navrhovatele předražku proti usnesení o předražku",
         0}, // 100: 22/12, amount
    };
    return tree;
}

const ChoiceTree& actsSchedule()
{
    static const ChoiceTree tree{
        {"1", "Za návrh na přikázání věci jinému soudu z důvodu vhodnosti", 300},        // 0
        {"2", "Za pomoc soudu před nařízením výkonu rozhodnutí", 200},                   // 1
        {"3", "Za dožádání rozhodců v rozhodčím řízení o provedení úkonu soudem", 1000}, // 2
        {"4", "Za sepsání podání do protokolu, jestliže to umožňuje občanský soudní řád nebo soudní řád správní",
         1000},                                                                                   // 3
        {"5", "Za vystavení úředního vysvědčení o skutečnostech známých ze soudních spisů", 100}, // 4
        {"6",
         "Za vyhotovení stejnopisu, opisu, kopie nebo fotokopie listin, protokolů, příloh, záznamů, rejstříků, evidencí, knih a jiných částí spisů vedených soudem včetně pořízených výpisů z nich",
         -1},                                                                                       // 5
        {"6.1", "v jazyce českém nebo slovenském - bez ověření za každou i započatou stránku", 50}, // 6: 50 × count
        {"6.1.1", "kopie pořízené na kopírovacích strojích nebo prostřednictvím počítače", 15},     // 7: 15 × count
        {"6.2", "v jazyce českém nebo slovenském - s ověřením za každou i započatou stránku", 70},  // 8: 70 × count
        {"6.2.1", "kopie pořízené na kopírovacích strojích nebo prostřednictvím počítače", 35},     // 9: 35 × count
        {"6.3", "v cizím jazyce  - bez ověření za každou i započatou stránku", 60},                 // 10: 60 × count
        {"6.3.1", "kopie pořízené na kopírovacích strojích nebo prostřednictvím počítače", 15},     // 11: 15 × count
        {"6.4", "v cizím jazyce s ověřením za každou i započatou stránku", 100},                    // 12: 100 × count
        {"6.4.1", "kopie pořízené na kopírovacích strojích nebo prostřednictvím počítače", 35},     // 13: 35 × count
        {"7", "Za ověření listiny", -1},                                                            // 14
        {"7.1", "v českém nebo slovenském jazyce", 20},                                             // 15: 20 × count
        {"7.2", "v cizím jazyce", 50},                                                              // 16: 50 × count
        {"8", "Za ověření podpisu na listině nebo jejím stejnopisu za každý podpis", 30},           // 17
        {"9", "Za zaslání soudních spisů k jinému soudu, aby do nich žadatel nahlédl", 200},        // 18
        {"10", "Za jmenování soudním znalcem nebo tlumočníkem včetně zapsání do seznamu soudních znalců a tlumočníků",
         300},                                                               // 19
        {"11", "Za rozšíření jmenování o každý další obor nebo jazyk", 100}, // 20
        {"12", "Za oznámení údajů ze seznamu soudních znalců a tlumočníků týkající se jednoho znalce nebo tlumočníka",
         50},                                                          // 21
        {"13", "Za sepsání movitých věcí soudním vykonavatelem", 500}, // 22
        {"14",
         "Za úhrn úkonů potřebných k protestaci směnky nebo jiného rubopisem převoditelného cenného papíru, za každý protestovaný papír",
         1000},                                                                                                 // 23
        {"15", "Za vyhotovení opisu nebo výpisu z protestní listiny nebo z knihy protestů", 200},               // 24
        {"16", "Za žádost o povolení posečkání poplatku nebo o povolení zaplacení poplatku ve splátkách", 200}, // 25
        {"17", "Za žádost o prominutí nedoplatku na poplatku", 200},                                            // 26
        // Items of the later schedules.
        {"18", "Za vydání osvědčení či potvrzení podle právních předpisů Evropské unie", 0}, // 27: 29/1
        {"19", "Za vydání, změnu nebo zrušení evropského dědického osvědčení", 0},           // 28: 29/2
        {"20",
         "Za poskytnutí kopie elektronických dat, které jsou součástí spisu, na trvalém nosiči dat, za každý nosič",
         0}, // 29: 31, count
        {"21", "Za přepis zvukového nebo zvukově obrazového záznamu ve formě protokolu za každou i započatou stránku",
         0}, // 30: 32, count
        {"22", "Za oznámení o výhradě práva dovolat se neúčinnosti právního jednání podle občanského zákoníku",
         0}, // 31: 38
    };
    return tree;
}

} // namespace courtfees
