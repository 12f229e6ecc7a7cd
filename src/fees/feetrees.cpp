#include "fees/feetrees.h"

#include "fees/feedates.h"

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
    const int index = tariffValueIndex(tree, position);
    if (index < 0)
        return 0;
    if (tree == FeeTree::Tariff) {
        for (const TariffValueChange& c : tariffValueChanges())
            if (c.positions.contains(position))
                if (const auto v = c.values.at(actDate))
                    return *v;
    }
    const TariffValue& v = TariffValueTable()[size_t(index)];
    return v.*tariffPeriodAt(actDate).valueColumn;
}

const QList<TariffValueChange>& tariffValueChanges()
{
    static const QList<TariffValueChange> changes{
        {"§ 9 odst. 1", {36},
         {{QDate(2013, 1, 1), 10000, "vyhl. 177/1996 Sb.", "VERIFIED"},
          {QDate(2025, 1, 1), 30000, "vyhl. 177/1996 Sb.", "VERIFIED"}}},
        {"§ 9 odst. 2", {7, 31, 34},
         {{QDate(2013, 1, 1), 5000, "vyhl. 177/1996 Sb.", "VERIFIED"},
          {QDate(2025, 1, 1), 10000, "vyhl. 177/1996 Sb.", "VERIFIED"}}},
        {"§ 9 odst. 3", {3, 8, 9, 10, 11, 14, 32, 35},
         {{QDate(2013, 1, 1), 35000, "vyhl. 177/1996 Sb.", "UNVERIFIED"},
          {QDate(2025, 1, 1), 65000, "vyhl. 177/1996 Sb.", "VERIFIED"}}},
        {"§ 9 odst. 4", {4, 15},
         {{QDate(2013, 1, 1), 50000, "vyhl. 177/1996 Sb.", "SECONDARY"},
          {QDate(2025, 1, 1), 113000, "vyhl. 177/1996 Sb.", "SECONDARY"}}},
    };
    return changes;
}

const DatedRule<bool>& annulledTariffItem()
{
    static const DatedRule<bool> rule{
        {QDate(), false, "vyhl. 177/1996 Sb., § 9 odst. 5"},
        {QDate(2022, 1, 1), true, "nález ÚS 443/2021 Sb.", "VERIFIED"},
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
                             "pro úkony od 1. 1. 2022 ji nelze použít. Nic nebylo přidáno.");
}

} // namespace fees
