#include "courtfees/scheduleversions.h"

// Sources, as read in the Collection of Laws; the day each began to apply is
// the one its own article on force gives, counted from the day of its
// promulgation where it says so (the promulgation day as the Collection's
// index of that částka gives it):
// - 218/2011 Sb., Čl. I bod 20 replaced the whole schedule (the annex) from
//   1. 9. 2011 (Čl. VI: the first day of the second month after promulgation);
//   Čl. I bod 15: § 11 odst. 1 písm. m) exempted claims against the state.
// - 19/2012 Sb., Čl. III bod 1: item 17a (setting aside an arbitral award),
//   from 1. 4. 2012 (Čl. VI: the first day of the third month after
//   promulgation, částka 5/2012 of 17. 1. 2012).
// - 202/2012 Sb., § 37: item 9 bod 2 (approved mediation agreement), from
//   1. 9. 2012 (§ 39, promulgated 13. 6. 2012).
// - 396/2012 Sb., Čl. IX body 4, 5 and 8: the electronic payment order, the
//   enforcement item and item 22 bod 12 (appeal against a knock-down), from
//   1. 1. 2013 (Čl. XXXIV).
// - 293/2013 Sb., Čl. III body 29 and 34: item 17b; the item on the listing
//   of movables by a bailiff left the schedule and item 38 (notice of a
//   reservation) came in, from 1. 1. 2014 (Čl. VII).
// - 87/2015 Sb., Čl. I bod 17: item 11 bod 1 písm. d) (firm name before the
//   corporation), from 1. 5. 2015 (Čl. X).
// - 161/2016 Sb., Čl. I bod 4: item 29 bod 2 (European certificate of
//   succession), from 7. 6. 2016 (Čl. IV).
// - 258/2016 Sb., Čl. III: item 17a one fee of 3 000, from 1. 12. 2016
//   (Čl. XVI: the first day of the fourth month after promulgation).
// - 296/2017 Sb., Čl. V body 6, 13 to 15 and 17: claims against the state
//   charged (item 8a), extraordinary appeals (dovolání) and item 40
//   (discrimination); in force on the fifteenth day after promulgation
//   (Čl. XII), částka 103/2017: 30. 9. 2017.
// - 255/2019 Sb., Čl. III: item 36 (court experts and interpreters) repealed,
//   from 1. 1. 2021 (Čl. IX).
// - 527/2020 Sb., Čl. VIII bod 4: item 11 bod 2 (register of beneficial
//   owners), from the day the law 37/2021 Sb. came into force, 1. 6. 2021
//   (Čl. XXXVIII písm. c)).
// - 285/2023 Sb., Čl. III bod 1: item 9a (preventive restructuring), from the
//   day after promulgation (Čl. XIII), částka 134/2023 of 22. 9. 2023.
// - 180/2024 Sb., Čl. III bod 4: item 41 (collective proceedings), from
//   1. 7. 2024 (Čl. VI: the first day of the month after promulgation).
// - 268/2025 Sb., Čl. IV body 7 to 10: divorce (item 4a), maintenance
//   (item 7) and the appeals of item 22 body 5 and 10, from 1. 1. 2026.
// The consolidated wording of 1. 1. 2026 (zákon 549/1991 Sb.) was read
// against every row below: the newest row of each node is that wording.

namespace courtfees {

namespace {

constexpr const char* kVerified = "VERIFIED";

const QDate kArbitration2012{2012, 4, 1};
const QDate kMediation2012{2012, 9, 1};
const QDate kFirmName2015{2015, 5, 1};
const QDate kSuccessionCertificate2016{2016, 6, 7};
const QDate kArbitration2016{2016, 12, 1};
const QDate kCivilProcedure2017{2017, 9, 30};
const QDate kNoExpertsItem{2021, 1, 1};
const QDate kBeneficialOwners2021{2021, 6, 1};
const QDate kCollectiveProceedings2024{2024, 7, 1};

// Item 9a bod 1 is both the node "návrh na vyhlášení moratoria" and the
// first node of the restructuring branch.
constexpr const char* kGeneralMoratoriumText = "5 000 Kč";
constexpr const char* kGeneralMoratoriumLaw =
    "zák. 549/1991 Sb. ve znění zák. 285/2023 Sb. (čl. III bod 1), položka 9a bod 1";

} // namespace

const QList<NodeVersion>& proceedingsVersions()
{
    static const QList<NodeVersion> rows{
        // rodinné věci
        {"1.1.1", kSchedule2011, FeeRule::Maintenance2011, 0, "do 50 000 Kč: 500 Kč; nad: 1 %, nejvýše 15 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 7", kVerified, nullptr},
        {"1.1.1", kSchedule2026, FeeRule::Maintenance2026, 0,
         "do 50 000 Kč: 3 000 Kč; nad: 3 000 Kč + 1 % z částky nad 50 000 Kč, nejvýše 15 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 268/2025 Sb. (čl. IV bod 8), položka 7", kVerified, nullptr},
        {"1.1.2", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 10", kVerified, nullptr},
        // obchodní věci
        {"1.2.1.1", kSchedule2011, FeeRule::Fixed, 6000, "6 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 11 bod 1 písm. b)", kVerified,
         "První zápis akciové společnosti: 12 000 Kč (položka 11 bod 1 písm. a))."},
        {"1.2.1.2", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 11 bod 2; § 11 odst. 1", kVerified,
         "Poplatek se nevybírá: sazebník od 1. 9. 2011 výmaz nezpoplatňuje a řízení o výmazu z rejstříku "
         "je od poplatku osvobozeno (§ 11 odst. 1 zák. 549/1991 Sb.)."},
        {"1.2.1.3", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 11 bod 1 písm. c)", kVerified, nullptr},
        {"1.2.2", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., příloha", kVerified,
         "Poplatek se nevybírá: sazebník od 1. 9. 2011 návrh na vyhlášení moratoria neuvádí."},
        {"1.2.2", kRestructuring2023, FeeRule::Fixed, 5000, kGeneralMoratoriumText, kGeneralMoratoriumLaw, kVerified,
         "Všeobecné moratorium ve věcech preventivní restrukturalizace (položka 9a bod 1); individuální "
         "moratorium 1 000 Kč (položka 9a bod 2). Návrh na moratorium podle insolvenčního zákona sazebník "
         "neuvádí."},
        {"1.2.3", kSchedule2011, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 13 bod 1 písm. a)", kVerified,
         "Spor o pravost, výši nebo pořadí přihlášené pohledávky (položka 13 bod 1 písm. a)); "
         "incidenční spor o peněžité plnění: do 20 000 Kč 1 000 Kč, jinak 5 % (položka 12); "
         "ostatní nepeněžité: 2 000 Kč (položka 13 bod 1 písm. d))."},
        {"1.3", kSchedule2011, FeeRule::Coownership2011, 0,
         "2 000 Kč + 5 000 Kč za nemovitou věc + 15 000 Kč za obchodní závod",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 6", kVerified, nullptr},
        // úschova
        {"1.4.1", kSchedule2011, FeeRule::Deposit2011, 0, "do 25 000 Kč: 250 Kč; nad: 1 %",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 14 bod 1 písm. a), b)", kVerified, nullptr},
        {"1.4.2", kSchedule2011, FeeRule::PerUnit, 750, "750 Kč za každou movitou věc",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 14 bod 1 písm. c)", kVerified, nullptr},
        {"1.4.3", kSchedule2011, FeeRule::PerUnit, 150, "150 Kč za každý cenný papír",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 14 bod 1 písm. d)", kVerified, nullptr},
        {"1.5", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 15", kVerified, nullptr},
        // výkon rozhodnutí
        {"1.6.1.1", kSchedule2011, FeeRule::SecondEnforcement2011, 0,
         "polovina poplatku (do 25 000 Kč: 500 Kč; nad: 2 %, nejvýše 75 000 Kč), nejméně 500 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 2", kVerified, nullptr},
        {"1.6.1.1", kSchedule2013, FeeRule::SecondEnforcement2013, 0,
         "polovina poplatku podle stupnice položky 21 bodu 1 písm. a) až c), nejméně 500 Kč",
         "zák. 549/1991 Sb. ve znění zák. 396/2012 Sb. (čl. IX bod 5), položka 21 bod 2", kVerified, nullptr},
        {"1.6.1.2", kSchedule2011, FeeRule::Fixed, 750, "750 Kč (polovina z 1 500 Kč)",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 2 a bod 1 písm. c)", kVerified, nullptr},
        {"1.6.1.2", kSchedule2013, FeeRule::Fixed, 1000, "1 000 Kč (polovina z 2 000 Kč)",
         "zák. 549/1991 Sb. ve znění zák. 396/2012 Sb. (čl. IX bod 5), položka 21 bod 2 a bod 1 písm. e)", kVerified,
         nullptr},
        {"1.6.2", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 3", kVerified,
         "Za návrh na odklad výkonu rozhodnutí nebo exekuce se poplatek nevybere (položka 21 bod 3)."},
        {"1.6.3.1", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 3", kVerified,
         "Za návrh na zastavení výkonu rozhodnutí nebo exekuce se poplatek nevybere (položka 21 bod 3)."},
        {"1.6.3.2", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 3", kVerified,
         "Za návrh na zastavení výkonu rozhodnutí nebo exekuce se poplatek nevybere (položka 21 bod 3)."},
        {"1.6.4.1", kSchedule2011, FeeRule::Enforcement2011, 0, "do 25 000 Kč: 500 Kč; nad: 2 %, nejvýše 75 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 1 písm. a), b)", kVerified, nullptr},
        {"1.6.4.1", kSchedule2013, FeeRule::Enforcement2013, 0,
         "do 20 000 Kč: 1 000 Kč; do 40 000 000 Kč: 5 %; nad: 2 000 000 Kč + 1 % z částky nad 40 000 000 Kč "
         "(část nad 250 000 000 Kč se nepočítá)",
         "zák. 549/1991 Sb. ve znění zák. 396/2012 Sb. (čl. IX bod 5), položka 21 bod 1 písm. a) až c)", kVerified,
         nullptr},
        {"1.6.4.2", kSchedule2011, FeeRule::Fixed, 1500, "1 500 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 1 písm. c)", kVerified, nullptr},
        {"1.6.4.2", kSchedule2013, FeeRule::Fixed, 2000, "2 000 Kč (vyklizení: 3 000 Kč)",
         "zák. 549/1991 Sb. ve znění zák. 396/2012 Sb. (čl. IX bod 5), položka 21 bod 1 písm. e)", kVerified,
         "Výkon rozhodnutí vyklizením: 3 000 Kč (položka 21 bod 1 písm. d))."},
        // exekuce
        {"1.7.1", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 3", kVerified,
         "Za návrh na zastavení exekuce se poplatek nevybere (položka 21 bod 3)."},
        {"1.7.2", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 21 bod 3", kVerified,
         "Za návrh na zastavení nebo odklad exekuce se poplatek nevybere (položka 21 bod 3)."},
        // ostatní
        {"1.8.1", kSchedule2011, FeeRule::MoneyClaim2011, 0,
         "do 20 000 Kč: 1 000 Kč; do 40 000 000 Kč: 5 %; nad: 2 000 000 Kč + 1 % z částky nad 40 000 000 Kč "
         "(část nad 250 000 000 Kč se nepočítá)",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 1", kVerified, nullptr},
        {"1.8.2.1", kSchedule2011, FeeRule::RealEstates2011, 0,
         "5 000 Kč za nemovitou věc, 15 000 Kč za obchodní závod",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 4 bod 1 písm. a), b)", kVerified, nullptr},
        {"1.8.2.2", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 4 bod 1 písm. c)", kVerified, nullptr},
        // činnost soudu před zahájením řízení
        {"2.1", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 5", kVerified, nullptr},
        {"2.2.1", kSchedule2011, FeeRule::Settlement2011, 0, "do 25 000 Kč: 500 Kč; nad: 2 %, nejvýše 30 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 9 bod 1 písm. a), b)", kVerified, nullptr},
        {"2.2.2", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 9 bod 1 písm. c)", kVerified, nullptr},
        // správní věci
        {"3.1.1", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 1 písm. a)", kVerified, nullptr},
        {"3.1.2", kSchedule2011, FeeRule::Fixed, 3000, "3 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 1 písm. b)", kVerified, nullptr},
        {"3.2.1", kSchedule2011, FeeRule::Fixed, 3000, "3 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 2 písm. a)", kVerified, nullptr},
        {"3.2.2", kSchedule2011, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 2 písm. b)", kVerified, nullptr},
        {"3.2.3", kSchedule2011, FeeRule::Fixed, 15000, "15 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 2 písm. c)", kVerified, nullptr},
        {"3.2.4", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 2 písm. d)", kVerified,
         "Sazebník od 1. 9. 2011 tuto věc zvlášť neuvádí: poplatek za ostatní případy (položka 18 bod 2 písm. d))."},
        {"3.2.5", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 18 bod 2 písm. d)", kVerified, nullptr},
        // odvolání
        {"4.1.1", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 4", kVerified,
         "Poplatek za odvolání proti rozhodnutí jen o základu předmětu řízení se neplatí (položka 22 bod 4)."},
        {"4.1.2", kSchedule2011, FeeRule::Maintenance2011, 0,
         "podle položky 7: do 50 000 Kč: 500 Kč; nad: 1 %, "
         "nejvýše 15 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 5", kVerified, nullptr},
        {"4.1.2", kSchedule2026, FeeRule::Maintenance2026, 0,
         "podle položky 7: do 50 000 Kč: 3 000 Kč; nad: 3 000 Kč + 1 % z částky nad 50 000 Kč, nejvýše 15 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 268/2025 Sb. (čl. IV body 8 a 9), položka 22 bod 5", kVerified, nullptr},
        {"4.1.3", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 11 a položka 4 bod 1 písm. c)", kVerified,
         "Odvolání ve věci vypořádání společného jmění manželů a podílového spoluvlastnictví: podle položky 6 "
         "(položka 22 bod 10)."},
        {"4.1.4", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 13", kVerified,
         "Poplatek se nevybere za odvolání proti rozhodnutí jen procesní povahy (položka 22 bod 13; "
         "od 1. 1. 2013 bod 14, od 1. 7. 2024 bod 15)."},
        {"4.1.5.1", kSchedule2011, FeeRule::MoneyClaim2011, 0, "podle položky 1",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 1 písm. a)", kVerified, nullptr},
        {"4.1.5.2", kSchedule2011, FeeRule::PerUnit, 5000, "5 000 Kč za každou nemovitou věc",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 1 písm. b) a položka 4 bod 1 písm. a)",
         kVerified, nullptr},
        {"4.1.5.3", kSchedule2011, FeeRule::PerUnit, 15000, "15 000 Kč za každý obchodní závod",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 1 písm. b) a položka 4 bod 1 písm. b)",
         kVerified, nullptr},
        {"4.1.5.4", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 1 písm. b) a položka 4 bod 1 písm. c)",
         kVerified, nullptr},
        // dovolání
        {"4.2.1", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 23 bod 3", kVerified,
         "Poplatek za dovolání proti rozhodnutí jen o základu předmětu řízení se neplatí (položka 23 bod 3)."},
        {"4.2.1", kCivilProcedure2017, FeeRule::Fixed, 4000, "4 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V bod 15), položka 23 bod 3 a bod 2", kVerified, nullptr},
        {"4.2.2", kSchedule2011, FeeRule::Fixed, 10000, "10 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 23 bod 6 a bod 1 písm. d)", kVerified, nullptr},
        {"4.2.2", kCivilProcedure2017, FeeRule::Fixed, 14000, "14 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V bod 14), položka 23 bod 6 a bod 1 písm. d)", kVerified,
         nullptr},
        {"4.2.3", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 23 bod 2", kVerified, nullptr},
        {"4.2.3", kCivilProcedure2017, FeeRule::Fixed, 4000, "4 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V bod 14), položka 23 bod 2", kVerified, nullptr},
        {"4.2.4.1", kSchedule2011, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 23 bod 1 písm. a)", kVerified, nullptr},
        {"4.2.4.1", kCivilProcedure2017, FeeRule::Fixed, 7000, "7 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V bod 14), položka 23 bod 1 písm. a)", kVerified, nullptr},
        {"4.2.4.2", kSchedule2011, FeeRule::Fixed, 10000, "10 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 23 bod 1 písm. d)", kVerified,
         "Za každou nemovitou věc 10 000 Kč, za každý obchodní závod 20 000 Kč (položka 23 bod 1 písm. b), c))."},
        {"4.2.4.2", kCivilProcedure2017, FeeRule::Fixed, 14000, "14 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V bod 14), položka 23 bod 1 písm. d)", kVerified,
         "Za každou nemovitou věc 14 000 Kč, za každý obchodní závod 28 000 Kč (položka 23 bod 1 písm. b), c))."},
        // kasační stížnost, obnova, zmatečnost
        {"4.3", kSchedule2011, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 19", kVerified, nullptr},
        {"4.4", kSchedule2011, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 16", kVerified, nullptr},
        {"4.5", kSchedule2011, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 17", kVerified, nullptr},
        // elektronický platební rozkaz
        {"5", kSchedule2011, FeeRule::PaymentOrder2011, 0, "do 20 000 Kč: 800 Kč; nad: 4 %",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 2 bod 1", kVerified, nullptr},
        {"5", kSchedule2013, FeeRule::PaymentOrder2013, 0, "do 10 000 Kč: 400 Kč; do 20 000 Kč: 800 Kč; nad: 4 %",
         "zák. 549/1991 Sb. ve znění zák. 396/2012 Sb. (čl. IX bod 4), položka 2 bod 1", kVerified, nullptr},
        // rozvod manželství
        {"6.1", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 4 bod 6 a bod 1 písm. c)", kVerified, nullptr},
        {"6.1", kSchedule2026, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 268/2025 Sb. (čl. IV bod 7), položka 4a písm. a)", kVerified, nullptr},
        {"6.2", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 4 bod 6 a bod 1 písm. c)", kVerified, nullptr},
        {"6.2", kSchedule2026, FeeRule::Fixed, 5000, "5 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 268/2025 Sb. (čl. IV bod 7), položka 4a písm. b)", kVerified, nullptr},
        // veřejný rejstřík, evidence skutečných majitelů
        {"1.2.1.4", kFirmName2015, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 87/2015 Sb. (čl. I bod 17), položka 11 bod 1 písm. d)", kVerified, nullptr},
        {"1.2.4.1", kBeneficialOwners2021, FeeRule::Fixed, 4000, "4 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 527/2020 Sb. (čl. VIII bod 4), položka 11 bod 2 písm. a)", kVerified,
         nullptr},
        {"1.2.4.2", kBeneficialOwners2021, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 527/2020 Sb. (čl. VIII bod 4), položka 11 bod 2 písm. b)", kVerified,
         nullptr},
        {"1.2.4.3", kBeneficialOwners2021, FeeRule::Fixed, 500, "500 Kč",
         "zák. 549/1991 Sb. ve znění zák. 527/2020 Sb. (čl. VIII bod 4), položka 11 bod 2 písm. c)", kVerified,
         nullptr},
        // preventivní restrukturalizace
        {"1.2.5.1", kRestructuring2023, FeeRule::Fixed, 5000, kGeneralMoratoriumText, kGeneralMoratoriumLaw, kVerified,
         nullptr},
        {"1.2.5.2", kRestructuring2023, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 285/2023 Sb. (čl. III bod 1), položka 9a bod 2", kVerified, nullptr},
        {"1.2.5.3", kRestructuring2023, FeeRule::Fixed, 15000, "15 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 285/2023 Sb. (čl. III bod 1), položka 9a bod 3", kVerified, nullptr},
        {"1.2.5.4", kRestructuring2023, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 285/2023 Sb. (čl. III bod 1), položka 9a bod 4", kVerified, nullptr},
        {"1.2.5.5", kRestructuring2023, FeeRule::PerUnit, 1000, "1 000 Kč za každý doručovaný stejnopis",
         "zák. 549/1991 Sb. ve znění zák. 285/2023 Sb. (čl. III bod 1), položka 9a bod 5", kVerified, nullptr},
        // ostatní
        {"1.8.3", kSchedule2011, FeeRule::NonPecuniary2011, 0, "do 200 000 Kč: 2 000 Kč; nad: 1 %",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 3", kVerified, nullptr},
        {"1.8.4", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 8", kVerified, nullptr},
        {"1.8.5", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb. (čl. I bod 15), § 11 odst. 1 písm. m)", kVerified,
         "Poplatek se nevybírá: řízení o náhradě škody nebo jiné újmy způsobené při výkonu veřejné moci bylo do "
         "29. 9. 2017 od poplatku osvobozeno (§ 11 odst. 1 zák. 549/1991 Sb.)."},
        {"1.8.5", kCivilProcedure2017, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V body 6 a 13), položka 8a", kVerified, nullptr},
        {"1.8.6", kArbitration2012, FeeRule::Fixed, 3000, "3 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 19/2012 Sb. (čl. III bod 1), položka 17a písm. b)", kVerified,
         "Návrh na zrušení rozhodčího nálezu o peněžité plnění ze spotřebitelské smlouvy pro rozpor s předpisy "
         "na ochranu spotřebitele nebo s dobrými mravy: poplatek podle položky 1 (položka 17a písm. a))."},
        {"1.8.6", kArbitration2016, FeeRule::Fixed, 3000, "3 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 258/2016 Sb. (čl. III), položka 17a", kVerified, nullptr},
        {"1.8.7", kSchedule2014, FeeRule::Fixed, 3000, "3 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 293/2013 Sb. (čl. III bod 29), položka 17b", kVerified, nullptr},
        {"1.8.8", kCivilProcedure2017, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 296/2017 Sb. (čl. V bod 17), položka 40", kVerified, nullptr},
        // hromadné občanské řízení soudní
        {"1.9.1", kCollectiveProceedings2024, FeeRule::MoneyClaim2011, 0, "podle položky 1",
         "zák. 549/1991 Sb. ve znění zák. 180/2024 Sb. (čl. III bod 4), položka 41 bod 1", kVerified,
         "S návrhem na náhradu nemajetkové újmy v penězích se poplatek vybere podle položky 3; nelze-li jeho výši "
         "v době vzniku poplatkové povinnosti stanovit, 30 000 Kč (položka 41 bod 2)."},
        {"1.9.2", kCollectiveProceedings2024, FeeRule::Fixed, 30000, "30 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 180/2024 Sb. (čl. III bod 4), položka 41 bod 2", kVerified, nullptr},
        // činnost soudu před zahájením řízení, správní věci
        {"2.3", kMediation2012, FeeRule::Fixed, 500, "500 Kč (podle bodu 1 písm. a))",
         "zák. 549/1991 Sb. ve znění zák. 202/2012 Sb. (§ 37), položka 9 bod 2", kVerified, nullptr},
        {"3.3", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 20", kVerified, nullptr},
        // odvolání
        {"4.1.6", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč (podle položky 4 bodu 1 písm. c))",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 22 bod 1 písm. b) a položka 4 bod 6", kVerified,
         nullptr},
        {"4.1.6", kSchedule2026, FeeRule::Fixed, 5000, "5 000 Kč (podle položky 4a písm. b))",
         "zák. 549/1991 Sb. ve znění zák. 268/2025 Sb. (čl. IV bod 10), položka 22 bod 10", kVerified, nullptr},
        {"4.1.7", kSchedule2026, FeeRule::Fixed, 3000, "3 000 Kč (podle položky 7 písm. a))",
         "zák. 549/1991 Sb. ve znění zák. 268/2025 Sb. (čl. IV bod 9), položka 22 bod 5 věta druhá", kVerified,
         "Odvolání dítěte zastoupeného opatrovníkem nebo dítěte s plnou procesní způsobilostí je od poplatku "
         "osvobozeno (§ 11 odst. 3 zák. 549/1991 Sb.)."},
        {"4.1.8", kSchedule2013, FeeRule::Knockdown2013, 0, "do 250 000 Kč: 5 000 Kč; nad: 2 %, nejvýše 100 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 396/2012 Sb. (čl. IX bod 8), položka 22 bod 12", kVerified, nullptr},
    };
    return rows;
}

const QList<NodeVersion>& actsVersions()
{
    static const QList<NodeVersion> rows{
        {"1", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 24", kVerified, nullptr},
        {"2", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 25", kVerified,
         "Od poplatku je osvobozena pomoc soudu při vymáhání výživného pro nezletilé děti (§ 11 zák. 549/1991 Sb.)."},
        {"3", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 26", kVerified, nullptr},
        {"4", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 27", kVerified, nullptr},
        {"5", kSchedule2011, FeeRule::Fixed, 150, "150 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 28 bod 1", kVerified, nullptr},
        // Since 1. 9. 2011 the schedule charges a duplicate (stejnopis, opis) of a
        // decision or record and a copy per page, whatever the language.
        {"6.1", kSchedule2011, FeeRule::PerUnit, 70, "70 Kč za stránku stejnopisu (opisu)",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 1", kVerified, nullptr},
        {"6.1.1", kSchedule2011, FeeRule::PerUnit, 20, "20 Kč za stránku kopie",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 2", kVerified, nullptr},
        {"6.2", kSchedule2011, FeeRule::PerUnit, 70, "70 Kč za stránku stejnopisu (opisu)",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 1", kVerified, nullptr},
        {"6.2.1", kSchedule2011, FeeRule::PerUnit, 20, "20 Kč za stránku kopie",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 2", kVerified,
         "Ověření kopie se platí zvlášť: 30 Kč za stránku (položka 33)."},
        {"6.3", kSchedule2011, FeeRule::PerUnit, 70, "70 Kč za stránku stejnopisu (opisu)",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 1", kVerified, nullptr},
        {"6.3.1", kSchedule2011, FeeRule::PerUnit, 20, "20 Kč za stránku kopie",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 2", kVerified, nullptr},
        {"6.4", kSchedule2011, FeeRule::PerUnit, 70, "70 Kč za stránku stejnopisu (opisu)",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 1", kVerified, nullptr},
        {"6.4.1", kSchedule2011, FeeRule::PerUnit, 20, "20 Kč za stránku kopie",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 30 bod 2", kVerified,
         "Ověření kopie se platí zvlášť: 30 Kč za stránku (položka 33)."},
        {"7.1", kSchedule2011, FeeRule::PerUnit, 30, "30 Kč za stránku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 33", kVerified, nullptr},
        {"7.2", kSchedule2011, FeeRule::PerUnit, 30, "30 Kč za stránku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 33", kVerified, nullptr},
        {"8", kSchedule2011, FeeRule::Fixed, 30, "30 Kč", "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 34",
         kVerified, nullptr},
        {"9", kSchedule2011, FeeRule::Fixed, 500, "500 Kč", "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 35",
         kVerified, nullptr},
        {"10", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 36 bod 1", kVerified, nullptr},
        {"10", kNoExpertsItem, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 255/2019 Sb. (čl. III), položka 36 zrušena", kVerified,
         "Poplatek se nevybírá: položka 36 sazebníku byla od 1. 1. 2021 zrušena (zák. 255/2019 Sb.)."},
        {"11", kSchedule2011, FeeRule::Fixed, 500, "500 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 36 bod 2", kVerified, nullptr},
        {"11", kNoExpertsItem, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 255/2019 Sb. (čl. III), položka 36 zrušena", kVerified,
         "Poplatek se nevybírá: položka 36 sazebníku byla od 1. 1. 2021 zrušena (zák. 255/2019 Sb.)."},
        {"12", kSchedule2011, FeeRule::Fixed, 100, "100 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 36 bod 3", kVerified, nullptr},
        {"12", kNoExpertsItem, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 255/2019 Sb. (čl. III), položka 36 zrušena", kVerified,
         "Poplatek se nevybírá: položka 36 sazebníku byla od 1. 1. 2021 zrušena (zák. 255/2019 Sb.)."},
        {"13", kSchedule2011, FeeRule::Fixed, 1000, "1 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 37", kVerified,
         "Jen sepsání k zajištění nájemného; při provedení výkonu rozhodnutí se poplatek nevybírá (položka 37 bod 2)."},
        {"13", kSchedule2014, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 293/2013 Sb. (čl. III bod 34), položka 37", kVerified,
         "Poplatek se nevybírá: sazebník od 1. 1. 2014 sepsání movitých věcí neuvádí (zák. 293/2013 Sb.)."},
        {"14", kSchedule2011, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 38 bod 1 (od 1. 1. 2014 položka 37 bod 1)", kVerified,
         nullptr},
        {"15", kSchedule2011, FeeRule::Fixed, 300, "300 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 38 bod 2 (od 1. 1. 2014 položka 37 bod 2)", kVerified,
         nullptr},
        {"16", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., příloha", kVerified,
         "Poplatek se nevybírá: sazebník od 1. 9. 2011 tuto žádost neuvádí."},
        {"17", kSchedule2011, FeeRule::NoFee, 0, "bez poplatku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., příloha", kVerified,
         "Poplatek se nevybírá: sazebník od 1. 9. 2011 tuto žádost neuvádí."},
        {"18", kSchedule2011, FeeRule::Fixed, 300, "300 Kč",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 29 (od 7. 6. 2016 bod 1)", kVerified, nullptr},
        {"19", kSuccessionCertificate2016, FeeRule::Fixed, 500, "500 Kč",
         "zák. 549/1991 Sb. ve znění zák. 161/2016 Sb. (čl. I bod 4), položka 29 bod 2", kVerified, nullptr},
        {"20", kSchedule2011, FeeRule::PerUnit, 50, "50 Kč za každý nosič",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 31", kVerified, nullptr},
        {"21", kSchedule2011, FeeRule::PerUnit, 100, "100 Kč za stránku",
         "zák. 549/1991 Sb. ve znění zák. 218/2011 Sb., položka 32", kVerified, nullptr},
        {"22", kSchedule2014, FeeRule::Fixed, 2000, "2 000 Kč",
         "zák. 549/1991 Sb. ve znění zák. 293/2013 Sb. (čl. III bod 34), položka 38", kVerified, nullptr},
    };
    return rows;
}

const NodeVersion* versionAt(const QList<NodeVersion>& versions, const QString& code, const QDate& date)
{
    if (!date.isValid())
        return nullptr;
    const NodeVersion* best = nullptr;
    for (const NodeVersion& v : versions) {
        if (code != QLatin1String(v.code) || v.from > date)
            continue;
        if (!best || v.from > best->from)
            best = &v;
    }
    return best;
}

} // namespace courtfees
