#include "fees/feetrees.h"

#include "fees/feedates.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

#include <algorithm>

namespace fees {

const ChoiceTree& tariffTree()
{
    // The matters of the per-act computation (`cbTreeOA`); comments give
    // the positions.
    static const ChoiceTree tree{
        {"1", "civilní věci", -1}, // 0
        {"1.1", "penězi ocenitelné plnění", -1}, // 1
        {"1.1.1", "dle hodnoty věci <B>(§7)</B>", 0}, // 2
        {"1.1.2", "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/3 c)</B>", 25000}, // 3
        {"1.1.3", "ve věcech osobnostních práv, ve věcech ochrany proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, a ve věcech vyplývajících z uplatňování práv a pov. <B>(§9/4)<", 50000}, // 4
        {"1.1.4", "zastupování poškozeného v trestním řízení ve věci náhrady škody, jež byla poškozenému způsobena trestným činem <B>(§10/5)</B>", 0}, // 5
        {"1.2", "penězi neocenitelné plnění", -1}, // 6
        {"1.2.1", "ve věcech péče o nezletilé, osvojení, pěstounské péče, způsobilosti k právním úkonům, přípustnosti převzetí nebo držení v ústavu zdravotnické péče, ve věcech opatrovnických, věcech prohlášení za mrtvého <B>(§9/2)</B>", 1000}, // 7
        {"1.2.2", "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního úkonu <B>(§9/3 a)</B>", 25000}, // 8
        {"1.2.3", "žalob na projev vůle směřující ke vzniku, změně nebo zániku právního úkonu <B>(§9/3 b)</B>", 25000}, // 9
        {"1.2.4", "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/5 c)</B>", 25000}, // 10
        {"1.2.5", "nájmů nebytových prostor, staveb a pozemků <B>(§9/5 e)</B>", 25000}, // 11
        {"1.2.6", "při výkonu funkce opatrovníka ustanoveného soudem účastníku řízení, jehož pobyt není znám, jemuž se nepodařilo doručit na známou adresu v cizině, který byl stižen duševní poruchou nebo z jiných zdravotních důvodů se nemůže nikoliv jen po přechodnou dobu <", 500}, // 12
        {"1.2.7", "ve věcech osobnostních práv, ve věcech ochrany proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, a ve věcech vyplývajících z uplatňování práv a povinností pod", -1}, // 13
        {"1.2.7.1", "bez návrhu na náhradu nemajetkové újmy <B>(§9/5 d)</B>", 25000}, // 14
        {"1.2.7.2", "s návrhem na náhradu nemajetkové újmy <B>(§9/4)</B>", 50000}, // 15
        {"2", "trestní řízení", -1}, // 16
        {"2.1", "obhajoba v trestním řízení", -1}, // 17
        {"2.1.1", "ve věcech, ve kterých soud prvního stupně rozhoduje v neveřejném zasedání <B>(§10/2)</B>", 500}, // 18
        {"2.1.2", "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice nepřevyšuje 1 rok <B>(§10/3 a)</B>", 1000}, // 19
        {"2.1.3", "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let <B>(§10/3 b)</B>", 10000}, // 20
        {"2.1.4", "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let <B>(§10/3 c)</B>", 30000}, // 21
        {"2.1.5", "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody převyšující 10 let anebo za který lze uložit výjimečný trest <B>(§10/3 d)</B>", 50000}, // 22
        {"2.2", "zastupování poškozeného v trestním řízení ve věci náhrady škody, jež byla poškozenému způsobena trestným činem <B>(§10/5)</B>", 0}, // 23
        {"3", "soudnictví ve věcech mládeže", -1}, // 24
        {"3.1", "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice nepřevyšuje 1 rok <B>(§10/3 a)</B>", 1000}, // 25
        {"3.2", "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let <B>(§10/3 b)</B>", 10000}, // 26
        {"3.3", "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let <B>(§10/3 c)</B>", 30000}, // 27
        {"3.4", "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody převyšující 10 let anebo za který lze uložit výjimečný trest <B>(§10/3 c)</B>", 50000}, // 28
        {"4", "správní řízení", -1}, // 29
        {"4.1", "zastupování ve správním řízení, včetně řízení o přestupcích nebo o jiných správních deliktech <B>(§10/1)</B>", 5000}, // 30
        {"4.2", "ve věcech nároků fyzických osob v oblasti sociálního zabezpečení, důchodového, nemocenského a všeobecného zdravotního pojištění <B>(§9/2)</B>", 1000}, // 31
        {"4.3", "ve věcech žalob, kasačních stížností a dalších právních věcí projednávaných podle soudního řádu správního <B>(§9/3 f)</B>", 25000}, // 32
        {"5", "ústavní stížnosti", -1}, // 33
        {"5.1", "ve věcech péče o nezletilé, osvojení, pěstounské péče, způsobilosti k právním úkonům, přípustnosti převzetí nebo držení v ústavu zdravotnické péče, ve věcech opatrovnických, věcech prohlášení za mrtvého a ve věcech nároků fyzických osob v oblasti sociální", 1000}, // 34
        {"5.2", "ostatní <B>(§9/3 g)</B>", 25000}, // 35
        {"6", "ostatní - nelze-li tarifní hodnotu určit <B>(§9/1)</B>", 5000}, // 36
        // Matters added after 2006, appended so that the positions above keep
        // their meaning; their outline numbers put them at the end of their
        // branch.
        {"1.1.5", "duševní vlastnictví nebo nekalá soutěž s návrhem na náhradu nemajetkové újmy nebo na přiměřené zadostiučinění - výše plnění, nejvýše 500 000 Kč <B>(§9a/1 b, c)</B>", 0}, // 37
        {"1.1.6", "duševní vlastnictví nebo nekalá soutěž s návrhem na náhradu nemajetkové újmy nebo na přiměřené zadostiučinění ve vztazích mezi podnikateli z podnikatelské činnosti - výše plnění <B>(§9a/3)</B>", 0}, // 38
        {"1.1.7", "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního jednání, jde-li o obchodní závod, nemovitou věc nebo právo z duševního vlastnictví ocenitelné v penězích - cena, nejvýše 500 000 Kč <B>(§9a/1 d)</B>", 0}, // 39
        {"1.1.8", "přiměřené zadostiučinění za nemajetkovou újmu způsobenou při výkonu veřejné moci, byla-li přiznána náhrada v penězích - přiznaná náhrada, nejvýše 500 000 Kč <B>(§9a/2 a)</B>", 0}, // 40
        {"1.1.9", "přiměřené zadostiučinění za nemajetkovou újmu způsobenou při výkonu veřejné moci v ostatních případech <B>(§9a/2 b)</B>", 30000}, // 41
        {"1.2.8", "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního jednání, jde-li o obchodní závod, nemovitou věc nebo právo z průmyslového nebo jiného duševního vlastnictví <B>(§9/4 a)</B>", 50000}, // 42
        {"1.2.9", "věci rozhodované v řízení v otázkách svěřenských fondů, obchodních společností, družstev a jiných právnických osob a věci rozhodované v insolvenčním nebo obdobném řízení <B>(§9/4 b)</B>", 50000}, // 43
        {"1.2.10", "nekalá soutěž bez návrhu na přiměřené zadostiučinění <B>(§9/3 f)</B>", 65000}, // 44
        {"1.2.11", "výživné zletilých dětí <B>(§9/2)</B>", 10000}, // 45
        {"1.2.12", "výkon funkce ustanoveného opatrovníka ve věcech zrušení a likvidace právnické osoby <B>(§9/7)</B>", 5000}, // 46
        {"1.2.13", "výkon funkce ustanoveného opatrovníka ve věcech podpůrných opatření, svéprávnosti, nezvěstnosti a smrti, přivolení k zásahu do integrity, převzetí nebo držení ve zdravotním ústavu <B>(§9/7, od 15. 1. 2026 §9/2)</B>", 5000}, // 47
        {"4.4", "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nejvýše 1 000 000 Kč <B>(§10b/2 a)</B>", 10000}, // 48
        {"4.5", "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nad 1 000 000 Kč a nejvýše 10 000 000 Kč <B>(§10b/2 b)</B>", 40000}, // 49
        {"4.6", "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nad 10 000 000 Kč <B>(§10b/2 c)</B>", 75000}, // 50
        {"4.7", "zastupování při správě daní - výše plnění, nejvýše 500 000 Kč <B>(§10b/4 a)</B>", 0}, // 51
        {"4.8", "zastupování při správě daní, nelze-li hodnotu vyjádřit v penězích <B>(§10b/4 b)</B>", 75000}, // 52
        {"4.9", "žaloby, kasační stížnosti a další věci podle soudního řádu správního proti rozhodnutí správce daně - výše plnění, nejvýše 500 000 Kč <B>(§10b/5 a)</B>", 0}, // 53
        {"4.10", "žaloby, kasační stížnosti a další věci podle soudního řádu správního proti rozhodnutí správce daně, nelze-li hodnotu vyjádřit v penězích <B>(§10b/5 b)</B>", 113000}, // 54
        {"4.11", "věci projednávané podle části páté občanského soudního řádu <B>(§9/5)</B>", 50000}, // 55
    };
    return tree;
}

const ChoiceTree& flatTree()
{
    // The proceedings of the flat-rate computation (`cbTreeOA2`).
    static const ChoiceTree tree{
        {"1", "nalézací řízení - I. stupeň", -1}, // 0
        {"1.1", "určení, zda tu právní vztah nebo právo je či není", -1}, // 1
        {"1.1.1", "právní vztah nebo právo k podniku <B>(§5 a)</B>", 25000}, // 2
        {"1.1.2", "právní vztah nebo právo k nemovitosti <B>(§5 b)</B>", 20000}, // 3
        {"1.1.3", "právní vztah nebo právo z průmyslového a jiného duš. vlastnictví <B>(§5 c)</B>", 15000}, // 4
        {"1.1.4", "ostatní případy <B>(§5 d)</B>", 10000}, // 5
        {"1.2", "osobnostní práva, ochrana proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, věci vyplývajících z uplatňování práv a povinností podle právních předpisů o ochran", -1}, // 6
        {"1.2.1", "je-li požadována náhrada nemajetkové újmy <B>(§6/1 a)</B>", 25000}, // 7
        {"1.2.2", "v ostatních případech <B>(§6/1 b)</B>", 15000}, // 8
        {"1.3", "zrušení a vypořádání podílového spoluvlastnictví a vypořádání společného jmění nebo jiného majetku manželů <B>(§4)</B>", 0}, // 9
        {"1.4", "ostatní věci, v nichž je předmětem řízení zaplacení peněžité částky nebo jiné penězi ocenitelné plnění <B>(§3/1)</B>", 0}, // 10
        {"1.5", "ostatní věci, v nichž je předmětem řízení penězi neocenitelné plnění", -1}, // 11
        {"1.5.1", "věci upravené zákonem o rodině", -1}, // 12
        {"1.5.1.1", "řízení o rozvodu manželství, určení neplatnosti manželství a určení, zda tu manželství je či není, řízení o určení a popření otcovství <B>(§7 a)</B>", 5000}, // 13
        {"1.5.1.2", "ostatní věci <B>(§7 b)</B>", 1500}, // 14
        {"1.5.2", "věci pracovní <B>(§7 c)</B>", 7500}, // 15
        {"1.5.3", "nájem nebo vyklizení nemovitostí, bytů a nebytových prostor a určení, že povinnost k vyklizení bytu není vázána na zajištění bytové náhrady, popřípadě je-li vázána na zajištění jiné bytové náhrady <B>(§7 d)</B>", 6000}, // 16
        {"1.5.4", "nahrazení projevu vůle <B>(§7 e)</B>", 8000}, // 17
        {"1.5.5", "práva k věcem cizím <B>(§7 f)</B>", 7500}, // 18
        {"1.5.6", "rozhodovaných v řízení o některých otázkách obchodních společností, družstev a jiných právnických osob <B>(§7 g)</B>", 15000}, // 19
        {"1.5.7", "ostatní případy <B>(§8)</B>", 9000}, // 20
        {"2", "předběžné opatření <B>(§9)</B>", 2000}, // 21
        {"3", "opravné prostředky", -1}, // 22
        {"3.1", "obnova řízení <B>(§10/1)</B>", 7000}, // 23
        {"3.2", "zmatečnost <B>(§10/2)</B>", 8000}, // 24
        {"3.3", "odvolání, dovolání", -1}, // 25
        {"3.3.1", "je-li předmětem řízení pouze rozhodnutí o náhradě nákladů řízení, o lhůtě k plnění, o předběžné vykonatelnosti, o příslušenství pohledávky nebo rozhodnutí procesní povahy <B>(§14/3 a §15)</B>", 1000}, // 26
        {"3.3.2", "ostatní případy <B>(§10/3)</B>", 0}, // 27
        {"4", "řízení ve věcech, o nichž bylo rozhodnuto jiným orgánem <B>(§11)</B>", 5000}, // 28
        {"5", "výkon rozhodnutí nebo exekuce", -1}, // 29
        {"5.1", "nařízení výkonu rozhodnutí", -1}, // 30
        {"5.1.1", "o vymožení peněžité částky <B>(§12/1 a) 1.)</B>", 0}, // 31
        {"5.1.2", "o vyklizení <B>(§12/1 a) 2.)</B>", 4000}, // 32
        {"5.1.3", "o splnění jiné povinnosti <B>(§12/1 a) 3.)</B>", 2500}, // 33
        {"5.2", "provádění nebo zastavení výkonu rozhodnutí <B>(§12/1 b)</B>", 4000}, // 34
        {"6", "hotové výdaje", 0}, // 35
    };
    return tree;
}

const ChoiceTree& lostTimeTree()
{
    // The kinds of compensation for lost time (`cbTreeNahrada`); the first
    // and the third text are held cut at 255 characters.
    static const ChoiceTree tree{
        {"1", "při úkonech prováděných v místě, které není sídlem nebo bydlištěm advokáta, za čas strávený cestou do tohoto místa a zpět a za čas promeškaný v důsledku zpoždění zahájení jednání před soudem nebo jiným orgánem, jestliže toto zpoždění činí více než 30 minu", 0},
        {"2", "za účast při jednání, které bylo odročeno bez projednání věci, a za dostavení se k jednání, které se nekonalo, aniž byl o tom advokát včas předem vyrozuměn", 0},
        {"3", "za účast při jednání, které bylo odročeno bez projednání věci z důvodů spočívajících na straně klienta advokáta, které byly advokátovi známy nejméně dva dny před termínem jednání, a za dostavení se k jednání, které se nekonalo z důvodů spočívajících na st", 0},
    };
    return tree;
}

const std::array<TariffValue, kTariffValueCount>& TariffValueTable()
{
    // Entries 0-36: positions of `cbTreeOA`; entries 37-71: positions 0-34 of
    // `cbTreeOA2`. Categories hold -1 (the two at 16 and 17 were never
    // filled); computed items hold 0. No computation reads either.
    static const std::array<TariffValue, kTariffValueCount> table{{
        // cbTreeOA
        {-1, -1}, // 0 category
        {-1, -1}, // 1 category
        {0, 0}, // 2 entered amount
        {25000, 10000}, // 3
        {50000, 30000}, // 4
        {0, 0}, // 5 entered amount, at least 10 000
        {-1, -1}, // 6 category
        {1000, 500}, // 7
        {25000, 10000}, // 8
        {25000, 10000}, // 9
        {25000, 10000}, // 10
        {25000, 10000}, // 11
        {500, 0}, // 12
        {-1, -1}, // 13 category
        {25000, 10000}, // 14
        {50000, 30000}, // 15
        {0, 0}, // 16 category, never filled
        {0, 0}, // 17 category, never filled
        {500, 500}, // 18
        {1000, 1000}, // 19
        {10000, 10000}, // 20
        {30000, 30000}, // 21
        {50000, 50000}, // 22
        {0, 0}, // 23 entered amount, at least 10 000
        {-1, -1}, // 24 category
        {1000, 1000}, // 25
        {10000, 10000}, // 26
        {30000, 30000}, // 27
        {50000, 50000}, // 28
        {-1, -1}, // 29 category
        {5000, 1000}, // 30
        {1000, 500}, // 31
        {25000, 10000}, // 32
        {-1, -1}, // 33 category
        {1000, 500}, // 34
        {25000, 10000}, // 35
        {5000, 1000}, // 36
        // cbTreeOA2
        {-1, -1}, // 0 category
        {-1, -1}, // 1 category
        {25000, 12500}, // 2
        {20000, 10000}, // 3
        {15000, 0}, // 4
        {10000, 6200}, // 5
        {-1, -1}, // 6 category
        {25000, 12500}, // 7
        {15000, 6200}, // 8
        {0, 0}, // 9 scale from entered amount
        {0, 0}, // 10 scale from entered amount
        {-1, -1}, // 11 category
        {-1, -1}, // 12 category
        {5000, 3200}, // 13
        {1500, 1000}, // 14
        {7500, 5000}, // 15
        {6000, 3800}, // 16
        {8000, 6200}, // 17
        {7500, 5000}, // 18
        {15000, 10000}, // 19
        {9000, 6200}, // 20
        {2000, 1200}, // 21
        {-1, -1}, // 22 category
        {7000, 4500}, // 23
        {8000, 6200}, // 24
        {-1, -1}, // 25 category
        {1000, 750}, // 26
        {0, 0}, // 27 scale from entered amount
        {5000, 3500}, // 28
        {-1, -1}, // 29 category
        {-1, -1}, // 30 category
        {0, 0}, // 31 half of the scale from entered amount
        {4000, 2500}, // 32
        {2500, 1500}, // 33
        {4000, 2500}, // 34
    }};
    return table;
}

int tariffValueIndex(FeeTree tree, int position)
{
    switch (tree) {
    case FeeTree::Tariff:
        return (position >= 0 && position < kFlatValueOffset) ? position : -1;
    case FeeTree::Flat: {
        const int index = kFlatValueOffset + position;
        return (position >= 0 && index < kTariffValueCount) ? index : -1;
    }
    }
    return -1;
}

int TariffValueFor(FeeTree tree, int position, const QDate& actDate)
{
    if (tree == FeeTree::Tariff) {
        const auto source = tariffValueSourceAt(position, actDate);
        return source && !source->rule.typed() ? source->rule.value : 0;
    }
    const int index = tariffValueIndex(tree, position);
    if (index < 0)
        return 0;
    const TariffValue& v = TariffValueTable()[size_t(index)];
    return v.*tariffPeriodAt(actDate).valueColumn;
}

namespace {

// The law of the rows below: the decree and the amendment that set the figure.
#define AT2013 "vyhl. 177/1996 Sb. ve znění vyhl. 486/2012 Sb."
#define AT2014 "vyhl. 177/1996 Sb. ve znění vyhl. 390/2013 Sb."
#define AT2025 "vyhl. 177/1996 Sb. ve znění vyhl. 258/2024 Sb."

constexpr TariffValueRule fixed(int value)
{
    return TariffValueRule{value, 0, 0};
}

constexpr TariffValueRule typedUpTo(int cap)
{
    return TariffValueRule{0, cap, 0};
}

constexpr int kNonPecuniaryCap = 500000; // § 9a, § 10b(4), (5)

const QDate k2013{2013, 1, 1};
const QDate k2014{2014, 1, 1};
const QDate k2025{2025, 1, 1};
// The finding 4/2026 Sb. annulled part of § 9(7) on the day it was
// promulgated; the decree's consolidated wording with it applies from then.
const QDate kFinding4of2026{2026, 1, 15};

} // namespace

const QList<TariffValueChange>& tariffValueChanges()
{
    const char* V = lawmarks::kVerified;
    const char* U = lawmarks::kUnverified;
    static const QList<TariffValueChange> changes{
        // The matters of the tree of 2006.
        {"§ 9 odst. 1", {36},
         {{k2013, fixed(10000), AT2013 ", § 9 odst. 1 (čl. I bod 5)", V},
          {k2025, fixed(30000), AT2025 ", § 9 odst. 1 (čl. I bod 3)", V}}},
        {"§ 9 odst. 2", {7},
         {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 (čl. I bod 6)", V},
          {k2025, fixed(10000), AT2025 ", § 9 odst. 2 (čl. I bod 4)", V}}},
        {"§ 9 odst. 2, od 1. 1. 2025 § 10b odst. 1 (sociální zabezpečení)", {31},
         {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 (čl. I bod 6)", V},
          {k2025, fixed(18000), AT2025 ", § 10b odst. 1 (čl. I body 4 a 20)", V}}},
        {"§ 9 odst. 2, od 1. 1. 2025 § 9 odst. 6 věta druhá (ústavní stížnost)", {34},
         {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 a odst. 4 písm. e) (čl. I body 6 a 8)", V},
          {k2025, fixed(30000), AT2025 ", § 9 odst. 6 věta druhá (čl. I bod 8)", V}}},
        {"§ 9 odst. 3", {3, 8, 9, 10, 11, 14},
         {{k2013, fixed(35000), AT2013 ", § 9 odst. 3 (čl. I bod 7)", V},
          {k2025, fixed(65000), AT2025 ", § 9 odst. 3 (čl. I bod 5)", V}}},
        {"§ 9 odst. 4 písm. a), od 1. 1. 2025 § 9a odst. 1 písm. a)", {4, 15},
         {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. a) (čl. I bod 8)", V},
          {k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. a) (čl. I bod 9)", V}}},
        {"§ 9 odst. 4 písm. d), od 1. 1. 2025 § 9 odst. 5 (soudní řád správní)", {32},
         {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. d) (čl. I bod 8)", V},
          {k2025, fixed(88000), AT2025 ", § 9 odst. 5 (čl. I bod 8)", V}}},
        {"§ 9 odst. 4 písm. e), od 1. 1. 2025 § 9 odst. 6 (ústavní stížnost)", {35},
         {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. e) (čl. I bod 8)", V},
          {k2025, fixed(128000), AT2025 ", § 9 odst. 6 (čl. I bod 8)", V}}},
        {"§ 9 odst. 5 (opatrovník)", {kAnnulledGuardianPosition},
         {{k2013, fixed(1000), AT2013 ", § 9 odst. 5 (čl. I bod 9)", V}}},
        {"§ 10 odst. 1, od 1. 1. 2025 § 10b odst. 1 (správní řízení)", {30},
         {{k2025, fixed(18000), AT2025 ", § 10b odst. 1 (čl. I body 10 a 20)", V}}},
        {"§ 10 odst. 2, od 1. 1. 2025 § 10 odst. 1 (neveřejné zasedání)", {18},
         {{k2025, fixed(1000), AT2025 ", § 10 odst. 1 (čl. I body 10 a 11)", V}}},
        {"§ 10 odst. 3 písm. a), od 1. 1. 2025 § 10 odst. 2 písm. a)", {19},
         {{k2013, fixed(5000), AT2013 ", § 10 odst. 3 písm. a) (čl. I bod 10)", V},
          {k2025, fixed(10000), AT2025 ", § 10 odst. 2 písm. a) (čl. I bod 13)", V}}},
        // The wording of § 10a before 2025, which tied the juvenile cases to
        // § 10(3), is not in the texts read: its 2013 row is not verified.
        {"§ 10a s § 10 odst. 3 písm. a), od 1. 1. 2025 § 10a s § 10 odst. 2 písm. a)", {25},
         {{k2013, fixed(5000), AT2013 ", § 10 odst. 3 písm. a) (čl. I bod 10); znění § 10a neověřeno", U},
          {k2025, fixed(10000), AT2025 ", § 10a a § 10 odst. 2 písm. a) (čl. I body 13 a 19)", V}}},
        {"§ 10 odst. 3 písm. b) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. b) a § 10a", {20, 26},
         {{k2025, fixed(40000), AT2025 ", § 10 odst. 2 písm. b) a § 10a (čl. I body 14 a 19)", V}}},
        {"§ 10 odst. 3 písm. c) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. c) a § 10a", {21, 27},
         {{k2025, fixed(75000), AT2025 ", § 10 odst. 2 písm. c) a § 10a (čl. I body 15 a 19)", V}}},
        {"§ 10 odst. 3 písm. d) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. d) a § 10a", {22, 28},
         {{k2025, fixed(113000), AT2025 ", § 10 odst. 2 písm. d) a § 10a (čl. I body 16 a 19)", V}}},
        // The matters added to the tree; each has no value before its first row.
        {"§ 9a odst. 1 písm. b), c)", {37},
         {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. b), c) (čl. I bod 9)", V}}},
        {"§ 9a odst. 3", {38}, {{k2025, typedUpTo(0), AT2025 ", § 9a odst. 3 (čl. I bod 9)", V}}},
        {"§ 9a odst. 1 písm. d)", {39},
         {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. d) (čl. I bod 9)", V}}},
        {"§ 9a odst. 2 písm. a)", {40},
         {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 2 písm. a) (čl. I bod 9)", V}}},
        {"§ 9a odst. 2 písm. b)", {41}, {{k2025, fixed(30000), AT2025 ", § 9a odst. 2 písm. b) (čl. I bod 9)", V}}},
        {"§ 9 odst. 4 písm. b), od 1. 1. 2025 § 9 odst. 4 písm. a)", {42},
         {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. b) (čl. I bod 8)", V},
          {k2025, fixed(113000), AT2025 ", § 9 odst. 4 písm. a) (čl. I bod 7)", V}}},
        {"§ 9 odst. 4 písm. c), od 1. 1. 2025 § 9 odst. 4 písm. b)", {43},
         {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. c) (čl. I bod 8)", V},
          {k2025, fixed(113000), AT2025 ", § 9 odst. 4 písm. b) (čl. I bod 7)", V}}},
        {"§ 9 odst. 3 písm. f)", {44}, {{k2025, fixed(65000), AT2025 ", § 9 odst. 3 písm. f) (čl. I body 5 a 6)", V}}},
        {"§ 9 odst. 2 (výživné zletilých dětí)", {45},
         {{k2025, fixed(10000), AT2025 ", § 9 odst. 2 (čl. I bod 4)", V}}},
        {"§ 9 odst. 7 (zrušení a likvidace právnické osoby)", {46},
         {{k2025, fixed(5000), AT2025 ", § 9 odst. 7 (čl. I bod 8)", V}}},
        {"§ 9 odst. 7, od 15. 1. 2026 § 9 odst. 2", {47},
         {{k2025, fixed(5000), AT2025 ", § 9 odst. 7 (čl. I bod 8)", V},
          {kFinding4of2026, fixed(10000),
           "nález ÚS 4/2026 Sb. (část § 9 odst. 7 zrušena dnem vyhlášení); vyhl. 177/1996 Sb., § 9 odst. 2", V}}},
        {"§ 10b odst. 2 písm. a)", {48}, {{k2025, fixed(10000), AT2025 ", § 10b odst. 2 písm. a) (čl. I bod 20)", V}}},
        {"§ 10b odst. 2 písm. b)", {49}, {{k2025, fixed(40000), AT2025 ", § 10b odst. 2 písm. b) (čl. I bod 20)", V}}},
        {"§ 10b odst. 2 písm. c)", {50}, {{k2025, fixed(75000), AT2025 ", § 10b odst. 2 písm. c) (čl. I bod 20)", V}}},
        {"§ 10b odst. 4 písm. a)", {51},
         {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 10b odst. 4 písm. a) (čl. I bod 20)", V}}},
        {"§ 10b odst. 4 písm. b)", {52}, {{k2025, fixed(75000), AT2025 ", § 10b odst. 4 písm. b) (čl. I bod 20)", V}}},
        {"§ 10b odst. 5 písm. a)", {53},
         {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 10b odst. 5 písm. a) (čl. I bod 20)", V}}},
        {"§ 10b odst. 5 písm. b)", {54},
         {{k2025, fixed(113000), AT2025 ", § 10b odst. 5 písm. b) (čl. I bod 20)", V}}},
        {"§ 9 odst. 4 písm. d), od 1. 1. 2025 § 9 odst. 5 (část pátá o. s. ř.)", {55},
         {{k2014, fixed(50000), AT2014 ", § 9 odst. 4 písm. d) (čl. I bod 8)", V},
          {k2025, fixed(88000), AT2025 ", § 9 odst. 5 (čl. I bod 8)", V}}},
    };
    return changes;
}

#undef AT2013
#undef AT2014
#undef AT2025

namespace {

const TariffValueChange* changeOf(int position)
{
    for (const TariffValueChange& c : tariffValueChanges())
        if (c.positions.contains(position))
            return &c;
    return nullptr;
}

} // namespace

std::optional<TariffValueSource> tariffValueSourceAt(int position, const QDate& actDate)
{
    if (!tariffTree().isValidPosition(position) || tariffTree().isCategory(position))
        return std::nullopt;
    if (position == pos::ByValue)
        return TariffValueSource{typedUpTo(0)};
    if (position == pos::DamagesCivil || position == pos::DamagesCriminal)
        return TariffValueSource{TariffValueRule{0, 0, 10000}};
    const TariffValueChange* change = changeOf(position);
    if (change) {
        if (const auto* row = change->values.rowAt(actDate))
            return TariffValueSource{row->value, change, row};
    }
    const int index = tariffValueIndex(FeeTree::Tariff, position);
    if (index < 0)
        return std::nullopt; // an added matter before its first day
    const TariffValue& v = TariffValueTable()[size_t(index)];
    return TariffValueSource{fixed(v.*tariffPeriodAt(actDate).valueColumn)};
}

QDate tariffMatterFirstDay(int position)
{
    if (position < kFirstAddedTariffPosition)
        return QDate();
    const TariffValueChange* change = changeOf(position);
    if (!change || change->values.rows().isEmpty())
        return QDate();
    return change->values.rows().constFirst().from;
}

bool tariffMatterTakesAmount(int position, const QDate& actDate)
{
    QDate date = actDate;
    if (!date.isValid())
        date = position >= kFirstAddedTariffPosition ? tariffMatterFirstDay(position) : TariffChangeDate;
    const auto source = tariffValueSourceAt(position, date);
    return source && source->rule.typed();
}

QString tariffMatterNotYetWarning(int position)
{
    return QString::fromUtf8("Položka „") + tariffTree().plainText(position).trimmed()
        + QString::fromUtf8("“ platí pro úkony od ") + cz::formatDate(tariffMatterFirstDay(position))
        + QString::fromUtf8("; pro dřívější úkon zvolte položku podle tehdejšího znění tarifu. Nic nebylo přidáno.");
}

double typedTariffValue(const TariffValueRule& rule, double amount)
{
    double v = amount;
    if (rule.minimum > 0)
        v = std::max(v, double(rule.minimum));
    if (rule.cap > 0)
        v = std::min(v, double(rule.cap));
    return v;
}

const DatedRule<bool>& annulledTariffItem()
{
    static const DatedRule<bool> rule{
        {QDate(), false, "vyhl. 177/1996 Sb., § 9 odst. 5"},
        // The finding annulled § 9(5) on the day it was promulgated; finding
        // 4/2026 Sb. (point 6) names that day: 8 December 2021.
        {QDate(2021, 12, 8), true, "nález ÚS 443/2021 Sb. (den vyhlášení 8. 12. 2021 podle nálezu ÚS 4/2026 Sb., bod 6)",
         "VERIFIED"},
    };
    return rule;
}

bool tariffItemAnnulled(int position, const QDate& actDate)
{
    return position == kAnnulledGuardianPosition && annulledTariffItem().valueAt(actDate, false);
}

QString annulledTariffItemWarning()
{
    return QString::fromUtf8("Tarifní hodnotu opatrovníka nepřítomného účastníka (§ 9 odst. 5) zrušil Ústavní soud; "
                             "pro úkony od 8. 12. 2021 ji nelze použít. Nic nebylo přidáno.");
}

} // namespace fees
