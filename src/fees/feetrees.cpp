#include "fees/feetrees.h"

#include "fees/feedates.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

#include <algorithm>

namespace fees {

namespace {

using lawmarks::kUnverified;
using lawmarks::kVerified;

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

constexpr TariffValueRule typedAtLeast(int minimum)
{
    return TariffValueRule{0, 0, minimum};
}

constexpr int kNonPecuniaryCap = 500000; // § 9a, § 10b(4), (5)

const QDate k2013{2013, 1, 1};
const QDate k2014{2014, 1, 1};
const QDate k2025{2025, 1, 1};
// The finding 4/2026 Sb. annulled part of § 9(7) on the day it was
// promulgated; the decree's consolidated wording with it applies from then.
const QDate kFinding4of2026{2026, 1, 15};

// A matter whose tariff value is the same rule on every day.
DatedRule<TariffValueRule> always(const TariffValueRule& rule)
{
    return {{QDate(), rule, "vyhl. 177/1996 Sb."}};
}

// A matter of the tree of 2006: its value before `TariffChangeDate` and from
// then on.
DatedRule<TariffValueRule> since1996(int before, int from)
{
    return {{QDate(), fixed(before), "vyhl. 177/1996 Sb."},
            {TariffChangeDate, fixed(from), "vyhl. 177/1996 Sb. (znění od 1. 9. 2006)"}};
}

// A proceeding of the flat-fee decree: its value before `TariffChangeDate`
// and from then on.
DatedRule<int> since1996Flat(int before, int from)
{
    return {{QDate(), before, "vyhl. 484/2000 Sb."},
            {TariffChangeDate, from, "vyhl. 484/2000 Sb. (znění od 1. 9. 2006)"}};
}

// The changes of the tariff after 2006, each named once; the matters point at
// the change that set their value.
struct TariffChanges {
    // The matters of the tree of 2006.
    const TariffValueChange s9_1{"§ 9 odst. 1",
                                 {{k2013, fixed(10000), AT2013 ", § 9 odst. 1 (čl. I bod 5)", kVerified},
                                  {k2025, fixed(30000), AT2025 ", § 9 odst. 1 (čl. I bod 3)", kVerified}}};

    const TariffValueChange s9_2{"§ 9 odst. 2",
                                 {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 (čl. I bod 6)", kVerified},
                                  {k2025, fixed(10000), AT2025 ", § 9 odst. 2 (čl. I bod 4)", kVerified}}};

    const TariffValueChange socialSecurity{"§ 9 odst. 2, od 1. 1. 2025 § 10b odst. 1 (sociální zabezpečení)",
                                           {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 (čl. I bod 6)", kVerified},
                                            {k2025, fixed(18000), AT2025 ", § 10b odst. 1 (čl. I body 4 a 20)",
                                             kVerified}}};

    const TariffValueChange complaintOfAChild{
        "§ 9 odst. 2, od 1. 1. 2025 § 9 odst. 6 věta druhá (ústavní stížnost)",
        {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 a odst. 4 písm. e) (čl. I body 6 a 8)", kVerified},
         {k2025, fixed(30000), AT2025 ", § 9 odst. 6 věta druhá (čl. I bod 8)", kVerified}}};

    const TariffValueChange s9_3{"§ 9 odst. 3",
                                 {{k2013, fixed(35000), AT2013 ", § 9 odst. 3 (čl. I bod 7)", kVerified},
                                  {k2025, fixed(65000), AT2025 ", § 9 odst. 3 (čl. I bod 5)", kVerified}}};

    const TariffValueChange s9_4a{"§ 9 odst. 4 písm. a), od 1. 1. 2025 § 9a odst. 1 písm. a)",
                                  {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. a) (čl. I bod 8)", kVerified},
                                   {k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. a) (čl. I bod 9)",
                                    kVerified}}};

    const TariffValueChange administrativeCourt{
        "§ 9 odst. 4 písm. d), od 1. 1. 2025 § 9 odst. 5 (soudní řád správní)",
        {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. d) (čl. I bod 8)", kVerified},
         {k2025, fixed(88000), AT2025 ", § 9 odst. 5 (čl. I bod 8)", kVerified}}};

    const TariffValueChange constitutionalComplaint{
        "§ 9 odst. 4 písm. e), od 1. 1. 2025 § 9 odst. 6 (ústavní stížnost)",
        {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. e) (čl. I bod 8)", kVerified},
         {k2025, fixed(128000), AT2025 ", § 9 odst. 6 (čl. I bod 8)", kVerified}}};

    const TariffValueChange absentPartyGuardian{"§ 9 odst. 5 (opatrovník)",
                                                {{k2013, fixed(1000), AT2013 ", § 9 odst. 5 (čl. I bod 9)",
                                                  kVerified}}};

    const TariffValueChange administrativeProceedings{"§ 10 odst. 1, od 1. 1. 2025 § 10b odst. 1 (správní řízení)",
                                                      {{k2025, fixed(18000),
                                                        AT2025 ", § 10b odst. 1 (čl. I body 10 a 20)", kVerified}}};

    const TariffValueChange closedSession{"§ 10 odst. 2, od 1. 1. 2025 § 10 odst. 1 (neveřejné zasedání)",
                                          {{k2025, fixed(1000), AT2025 ", § 10 odst. 1 (čl. I body 10 a 11)",
                                            kVerified}}};

    const TariffValueChange s10_3a{"§ 10 odst. 3 písm. a), od 1. 1. 2025 § 10 odst. 2 písm. a)",
                                   {{k2013, fixed(5000), AT2013 ", § 10 odst. 3 písm. a) (čl. I bod 10)", kVerified},
                                    {k2025, fixed(10000), AT2025 ", § 10 odst. 2 písm. a) (čl. I bod 13)", kVerified}}};

    // The wording of § 10a before 2025, which tied the juvenile cases to
    // § 10(3), is not in the texts read: its 2013 row is not verified.
    const TariffValueChange juvenileA{
        "§ 10a s § 10 odst. 3 písm. a), od 1. 1. 2025 § 10a s § 10 odst. 2 písm. a)",
        {{k2013, fixed(5000), AT2013 ", § 10 odst. 3 písm. a) (čl. I bod 10); znění § 10a neověřeno", kUnverified},
         {k2025, fixed(10000), AT2025 ", § 10a a § 10 odst. 2 písm. a) (čl. I body 13 a 19)", kVerified}}};

    const TariffValueChange s10_3b{"§ 10 odst. 3 písm. b) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. b) a § 10a",
                                   {{k2025, fixed(40000), AT2025 ", § 10 odst. 2 písm. b) a § 10a (čl. I body 14 a 19)",
                                     kVerified}}};

    const TariffValueChange s10_3c{"§ 10 odst. 3 písm. c) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. c) a § 10a",
                                   {{k2025, fixed(75000), AT2025 ", § 10 odst. 2 písm. c) a § 10a (čl. I body 15 a 19)",
                                     kVerified}}};

    const TariffValueChange s10_3d{"§ 10 odst. 3 písm. d) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. d) a § 10a",
                                   {{k2025, fixed(113000),
                                     AT2025 ", § 10 odst. 2 písm. d) a § 10a (čl. I body 16 a 19)", kVerified}}};

    // The matters added to the tree; each has no value before its first row.
    const TariffValueChange s9a_1bc{"§ 9a odst. 1 písm. b), c)",
                                    {{k2025, typedUpTo(kNonPecuniaryCap),
                                      AT2025 ", § 9a odst. 1 písm. b), c) (čl. I bod 9)", kVerified}}};

    const TariffValueChange s9a_3{"§ 9a odst. 3",
                                  {{k2025, typedUpTo(0), AT2025 ", § 9a odst. 3 (čl. I bod 9)", kVerified}}};

    const TariffValueChange s9a_1d{"§ 9a odst. 1 písm. d)",
                                   {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. d) (čl. I bod 9)",
                                     kVerified}}};

    const TariffValueChange s9a_2a{"§ 9a odst. 2 písm. a)",
                                   {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 2 písm. a) (čl. I bod 9)",
                                     kVerified}}};

    const TariffValueChange s9a_2b{"§ 9a odst. 2 písm. b)",
                                   {{k2025, fixed(30000), AT2025 ", § 9a odst. 2 písm. b) (čl. I bod 9)", kVerified}}};

    const TariffValueChange s9_4b{"§ 9 odst. 4 písm. b), od 1. 1. 2025 § 9 odst. 4 písm. a)",
                                  {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. b) (čl. I bod 8)", kVerified},
                                   {k2025, fixed(113000), AT2025 ", § 9 odst. 4 písm. a) (čl. I bod 7)", kVerified}}};

    const TariffValueChange s9_4c{"§ 9 odst. 4 písm. c), od 1. 1. 2025 § 9 odst. 4 písm. b)",
                                  {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. c) (čl. I bod 8)", kVerified},
                                   {k2025, fixed(113000), AT2025 ", § 9 odst. 4 písm. b) (čl. I bod 7)", kVerified}}};

    const TariffValueChange s9_3f{"§ 9 odst. 3 písm. f)",
                                  {{k2025, fixed(65000), AT2025 ", § 9 odst. 3 písm. f) (čl. I body 5 a 6)",
                                    kVerified}}};

    const TariffValueChange adultMaintenance{"§ 9 odst. 2 (výživné zletilých dětí)",
                                             {{k2025, fixed(10000), AT2025 ", § 9 odst. 2 (čl. I bod 4)", kVerified}}};

    const TariffValueChange liquidationGuardian{"§ 9 odst. 7 (zrušení a likvidace právnické osoby)",
                                                {{k2025, fixed(5000), AT2025 ", § 9 odst. 7 (čl. I bod 8)",
                                                  kVerified}}};

    const TariffValueChange s9_7{
        "§ 9 odst. 7, od 15. 1. 2026 § 9 odst. 2",
        {{k2025, fixed(5000), AT2025 ", § 9 odst. 7 (čl. I bod 8)", kVerified},
         {kFinding4of2026, fixed(10000),
          "nález ÚS 4/2026 Sb. (část § 9 odst. 7 zrušena dnem vyhlášení); vyhl. 177/1996 Sb., § 9 odst. 2",
          kVerified}}};

    const TariffValueChange s10b_2a{"§ 10b odst. 2 písm. a)",
                                    {{k2025, fixed(10000), AT2025 ", § 10b odst. 2 písm. a) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_2b{"§ 10b odst. 2 písm. b)",
                                    {{k2025, fixed(40000), AT2025 ", § 10b odst. 2 písm. b) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_2c{"§ 10b odst. 2 písm. c)",
                                    {{k2025, fixed(75000), AT2025 ", § 10b odst. 2 písm. c) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_4a{"§ 10b odst. 4 písm. a)",
                                    {{k2025, typedUpTo(kNonPecuniaryCap),
                                      AT2025 ", § 10b odst. 4 písm. a) (čl. I bod 20)", kVerified}}};

    const TariffValueChange s10b_4b{"§ 10b odst. 4 písm. b)",
                                    {{k2025, fixed(75000), AT2025 ", § 10b odst. 4 písm. b) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_5a{"§ 10b odst. 5 písm. a)",
                                    {{k2025, typedUpTo(kNonPecuniaryCap),
                                      AT2025 ", § 10b odst. 5 písm. a) (čl. I bod 20)", kVerified}}};

    const TariffValueChange s10b_5b{"§ 10b odst. 5 písm. b)",
                                    {{k2025, fixed(113000), AT2025 ", § 10b odst. 5 písm. b) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange partFive{"§ 9 odst. 4 písm. d), od 1. 1. 2025 § 9 odst. 5 (část pátá o. s. ř.)",
                                     {{k2014, fixed(50000), AT2014 ", § 9 odst. 4 písm. d) (čl. I bod 8)", kVerified},
                                      {k2025, fixed(88000), AT2025 ", § 9 odst. 5 (čl. I bod 8)", kVerified}}};

    QList<const TariffValueChange*> listing() const
    {
        return {&s9_1,
                &s9_2,
                &socialSecurity,
                &complaintOfAChild,
                &s9_3,
                &s9_4a,
                &administrativeCourt,
                &constitutionalComplaint,
                &absentPartyGuardian,
                &administrativeProceedings,
                &closedSession,
                &s10_3a,
                &juvenileA,
                &s10_3b,
                &s10_3c,
                &s10_3d,
                &s9a_1bc,
                &s9a_3,
                &s9a_1d,
                &s9a_2a,
                &s9a_2b,
                &s9_4b,
                &s9_4c,
                &s9_3f,
                &adultMaintenance,
                &liquidationGuardian,
                &s9_7,
                &s10b_2a,
                &s10b_2b,
                &s10b_2c,
                &s10b_4a,
                &s10b_4b,
                &s10b_5a,
                &s10b_5b,
                &partFive};
    }
};

#undef AT2013
#undef AT2014
#undef AT2025

const TariffChanges& tariffChanges()
{
    static const TariffChanges changes;
    return changes;
}

template <typename Node>
ChoiceTree choiceTreeOf(const QList<Node>& nodes, int (*listedValue)(const Node&))
{
    QList<ChoiceTree::Entry> entries;
    entries.reserve(nodes.size());
    for (const Node& n : nodes)
        entries.append({n.code, n.text, n.isCategory() ? -1 : listedValue(n)});
    return ChoiceTree(entries);
}

template <typename Node>
const Node* nodeAt(const QList<Node>& nodes, int position)
{
    return position >= 0 && position < nodes.size() ? &nodes.at(position) : nullptr;
}

std::optional<TariffValueSource> sourceOf(const TariffMatter& matter, const QDate& actDate)
{
    if (matter.isCategory())
        return std::nullopt;
    if (matter.change) {
        if (const auto* row = matter.change->values.rowAt(actDate))
            return TariffValueSource{row->value, matter.change, row};
    }
    if (const auto* row = matter.values.rowAt(actDate))
        return TariffValueSource{row->value};
    return std::nullopt; // an added matter before its first day
}

QDate firstDayOf(const TariffMatter& matter)
{
    if (!matter.addedLater() || !matter.change || matter.change->values.rows().isEmpty())
        return QDate();
    return matter.change->values.rows().constFirst().from;
}

// The day whose value the tree lists beside a matter: `TariffChangeDate`
// for the tree of 2006, the first day of an added matter.
QDate listedDay(const TariffMatter& matter)
{
    return matter.addedLater() ? firstDayOf(matter) : TariffChangeDate;
}

// The value `tolarius-cli tree` lists: the fixed value on the listed day, 0
// for a typed amount.
int listedTariffValue(const TariffMatter& matter)
{
    const auto source = sourceOf(matter, listedDay(matter));
    return source && !source->rule.typed() ? source->rule.value : 0;
}

int listedFlatValue(const FlatProceeding& proceeding)
{
    return proceeding.kind == FlatKind::Fixed ? proceeding.values.valueAt(TariffChangeDate, 0) : 0;
}

int listedLostTimeValue(const LostTimeItem&)
{
    return 0;
}

} // namespace

int positionOfCode(const ChoiceTree& tree, const QString& code)
{
    for (int pos = 0; pos < tree.size(); ++pos)
        if (tree.node(pos).outline == code)
            return pos;
    return -1;
}

const QList<TariffMatter>& tariffMatters()
{
    // The matters of the per-act computation (`cbTreeOA`) in the order of
    // their positions. The matters added after 2006 follow the tree of 2006,
    // so that the positions of the older ones keep their meaning.
    const TariffChanges& changes = tariffChanges();
    static const QList<TariffMatter> matters{
        {"1", "civilní věci", NodeMark::Category},
        {"1.1", "penězi ocenitelné plnění", NodeMark::Category},
        {"1.1.1", "dle hodnoty věci <B>(§7)</B>", NodeMark::Item, always(typedUpTo(0)), nullptr},
        {"1.1.2", "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/3 c)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.1.3",
         "ve věcech osobnostních práv, ve věcech ochrany proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, a ve věcech vyplývajících z uplatňování práv a pov. <B>(§9/4)<",
         NodeMark::Item, since1996(30000, 50000), &changes.s9_4a},
        {"1.1.4",
         "zastupování poškozeného v trestním řízení ve věci náhrady škody, jež byla poškozenému způsobena trestným činem <B>(§10/5)</B>",
         NodeMark::Item, always(typedAtLeast(10000)), nullptr},
        {"1.2", "penězi neocenitelné plnění", NodeMark::Category},
        {"1.2.1",
         "ve věcech péče o nezletilé, osvojení, pěstounské péče, způsobilosti k právním úkonům, přípustnosti převzetí nebo držení v ústavu zdravotnické péče, ve věcech opatrovnických, věcech prohlášení za mrtvého <B>(§9/2)</B>",
         NodeMark::Item, since1996(500, 1000), &changes.s9_2},
        {"1.2.2", "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního úkonu <B>(§9/3 a)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.2.3", "žalob na projev vůle směřující ke vzniku, změně nebo zániku právního úkonu <B>(§9/3 b)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.2.4", "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/5 c)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.2.5", "nájmů nebytových prostor, staveb a pozemků <B>(§9/5 e)</B>", NodeMark::Item, since1996(10000, 25000),
         &changes.s9_3},
        {"1.2.6",
         "při výkonu funkce opatrovníka ustanoveného soudem účastníku řízení, jehož pobyt není znám, jemuž se nepodařilo doručit na známou adresu v cizině, který byl stižen duševní poruchou nebo z jiných zdravotních důvodů se nemůže nikoliv jen po přechodnou dobu <",
         NodeMark::Item, since1996(0, 500), &changes.absentPartyGuardian, &annulledTariffItem()},
        {"1.2.7",
         "ve věcech osobnostních práv, ve věcech ochrany proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, a ve věcech vyplývajících z uplatňování práv a povinností pod",
         NodeMark::Category},
        {"1.2.7.1", "bez návrhu na náhradu nemajetkové újmy <B>(§9/5 d)</B>", NodeMark::Item, since1996(10000, 25000),
         &changes.s9_3},
        {"1.2.7.2", "s návrhem na náhradu nemajetkové újmy <B>(§9/4)</B>", NodeMark::Item, since1996(30000, 50000),
         &changes.s9_4a},
        {"2", "trestní řízení", NodeMark::Category},
        {"2.1", "obhajoba v trestním řízení", NodeMark::Category},
        {"2.1.1", "ve věcech, ve kterých soud prvního stupně rozhoduje v neveřejném zasedání <B>(§10/2)</B>",
         NodeMark::Item, since1996(500, 500), &changes.closedSession},
        {"2.1.2",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice nepřevyšuje 1 rok <B>(§10/3 a)</B>",
         NodeMark::Item, since1996(1000, 1000), &changes.s10_3a},
        {"2.1.3",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let <B>(§10/3 b)</B>",
         NodeMark::Item, since1996(10000, 10000), &changes.s10_3b},
        {"2.1.4",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let <B>(§10/3 c)</B>",
         NodeMark::Item, since1996(30000, 30000), &changes.s10_3c},
        {"2.1.5",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody převyšující 10 let anebo za který lze uložit výjimečný trest <B>(§10/3 d)</B>",
         NodeMark::Item, since1996(50000, 50000), &changes.s10_3d},
        {"2.2",
         "zastupování poškozeného v trestním řízení ve věci náhrady škody, jež byla poškozenému způsobena trestným činem <B>(§10/5)</B>",
         NodeMark::Item, always(typedAtLeast(10000)), nullptr},
        {"3", "soudnictví ve věcech mládeže", NodeMark::Category},
        {"3.1",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice nepřevyšuje 1 rok <B>(§10/3 a)</B>",
         NodeMark::Item, since1996(1000, 1000), &changes.juvenileA},
        {"3.2",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let <B>(§10/3 b)</B>",
         NodeMark::Item, since1996(10000, 10000), &changes.s10_3b},
        {"3.3",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let <B>(§10/3 c)</B>",
         NodeMark::Item, since1996(30000, 30000), &changes.s10_3c},
        {"3.4",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody převyšující 10 let anebo za který lze uložit výjimečný trest <B>(§10/3 c)</B>",
         NodeMark::Item, since1996(50000, 50000), &changes.s10_3d},
        {"4", "správní řízení", NodeMark::Category},
        {"4.1",
         "zastupování ve správním řízení, včetně řízení o přestupcích nebo o jiných správních deliktech <B>(§10/1)</B>",
         NodeMark::Item, since1996(1000, 5000), &changes.administrativeProceedings},
        {"4.2",
         "ve věcech nároků fyzických osob v oblasti sociálního zabezpečení, důchodového, nemocenského a všeobecného zdravotního pojištění <B>(§9/2)</B>",
         NodeMark::Item, since1996(500, 1000), &changes.socialSecurity},
        {"4.3",
         "ve věcech žalob, kasačních stížností a dalších právních věcí projednávaných podle soudního řádu správního <B>(§9/3 f)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.administrativeCourt},
        {"5", "ústavní stížnosti", NodeMark::Category},
        {"5.1",
         "ve věcech péče o nezletilé, osvojení, pěstounské péče, způsobilosti k právním úkonům, přípustnosti převzetí nebo držení v ústavu zdravotnické péče, ve věcech opatrovnických, věcech prohlášení za mrtvého a ve věcech nároků fyzických osob v oblasti sociální",
         NodeMark::Item, since1996(500, 1000), &changes.complaintOfAChild},
        {"5.2", "ostatní <B>(§9/3 g)</B>", NodeMark::Item, since1996(10000, 25000), &changes.constitutionalComplaint},
        {"6", "ostatní - nelze-li tarifní hodnotu určit <B>(§9/1)</B>", NodeMark::Item, since1996(1000, 5000),
         &changes.s9_1},
        {"1.1.5",
         "duševní vlastnictví nebo nekalá soutěž s návrhem na náhradu nemajetkové újmy nebo na přiměřené zadostiučinění - výše plnění, nejvýše 500 000 Kč <B>(§9a/1 b, c)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_1bc},
        {"1.1.6",
         "duševní vlastnictví nebo nekalá soutěž s návrhem na náhradu nemajetkové újmy nebo na přiměřené zadostiučinění ve vztazích mezi podnikateli z podnikatelské činnosti - výše plnění <B>(§9a/3)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_3},
        {"1.1.7",
         "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního jednání, jde-li o obchodní závod, nemovitou věc nebo právo z duševního vlastnictví ocenitelné v penězích - cena, nejvýše 500 000 Kč <B>(§9a/1 d)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_1d},
        {"1.1.8",
         "přiměřené zadostiučinění za nemajetkovou újmu způsobenou při výkonu veřejné moci, byla-li přiznána náhrada v penězích - přiznaná náhrada, nejvýše 500 000 Kč <B>(§9a/2 a)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_2a},
        {"1.1.9",
         "přiměřené zadostiučinění za nemajetkovou újmu způsobenou při výkonu veřejné moci v ostatních případech <B>(§9a/2 b)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_2b},
        {"1.2.8",
         "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního jednání, jde-li o obchodní závod, nemovitou věc nebo právo z průmyslového nebo jiného duševního vlastnictví <B>(§9/4 a)</B>",
         NodeMark::Item,
         {},
         &changes.s9_4b},
        {"1.2.9",
         "věci rozhodované v řízení v otázkách svěřenských fondů, obchodních společností, družstev a jiných právnických osob a věci rozhodované v insolvenčním nebo obdobném řízení <B>(§9/4 b)</B>",
         NodeMark::Item,
         {},
         &changes.s9_4c},
        {"1.2.10",
         "nekalá soutěž bez návrhu na přiměřené zadostiučinění <B>(§9/3 f)</B>",
         NodeMark::Item,
         {},
         &changes.s9_3f},
        {"1.2.11", "výživné zletilých dětí <B>(§9/2)</B>", NodeMark::Item, {}, &changes.adultMaintenance},
        {"1.2.12",
         "výkon funkce ustanoveného opatrovníka ve věcech zrušení a likvidace právnické osoby <B>(§9/7)</B>",
         NodeMark::Item,
         {},
         &changes.liquidationGuardian},
        {"1.2.13",
         "výkon funkce ustanoveného opatrovníka ve věcech podpůrných opatření, svéprávnosti, nezvěstnosti a smrti, přivolení k zásahu do integrity, převzetí nebo držení ve zdravotním ústavu <B>(§9/7, od 15. 1. 2026 §9/2)</B>",
         NodeMark::Item,
         {},
         &changes.s9_7},
        {"4.4",
         "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nejvýše 1 000 000 Kč <B>(§10b/2 a)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_2a},
        {"4.5",
         "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nad 1 000 000 Kč a nejvýše 10 000 000 Kč <B>(§10b/2 b)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_2b},
        {"4.6",
         "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nad 10 000 000 Kč <B>(§10b/2 c)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_2c},
        {"4.7",
         "zastupování při správě daní - výše plnění, nejvýše 500 000 Kč <B>(§10b/4 a)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_4a},
        {"4.8",
         "zastupování při správě daní, nelze-li hodnotu vyjádřit v penězích <B>(§10b/4 b)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_4b},
        {"4.9",
         "žaloby, kasační stížnosti a další věci podle soudního řádu správního proti rozhodnutí správce daně - výše plnění, nejvýše 500 000 Kč <B>(§10b/5 a)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_5a},
        {"4.10",
         "žaloby, kasační stížnosti a další věci podle soudního řádu správního proti rozhodnutí správce daně, nelze-li hodnotu vyjádřit v penězích <B>(§10b/5 b)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_5b},
        {"4.11",
         "věci projednávané podle části páté občanského soudního řádu <B>(§9/5)</B>",
         NodeMark::Item,
         {},
         &changes.partFive},
    };
    return matters;
}

const TariffMatter* tariffMatterAt(int position)
{
    return nodeAt(tariffMatters(), position);
}

const ChoiceTree& tariffTree()
{
    static const ChoiceTree tree = choiceTreeOf(tariffMatters(), &listedTariffValue);
    return tree;
}

const QList<FlatProceeding>& flatProceedings()
{
    // The proceedings of the flat-rate computation (`cbTreeOA2`).
    static const QList<FlatProceeding> proceedings{
        {"1", "nalézací řízení - I. stupeň", FlatKind::Category},
        {"1.1", "určení, zda tu právní vztah nebo právo je či není", FlatKind::Category},
        {"1.1.1", "právní vztah nebo právo k podniku <B>(§5 a)</B>", FlatKind::Fixed, since1996Flat(12500, 25000)},
        {"1.1.2", "právní vztah nebo právo k nemovitosti <B>(§5 b)</B>", FlatKind::Fixed, since1996Flat(10000, 20000)},
        {"1.1.3", "právní vztah nebo právo z průmyslového a jiného duš. vlastnictví <B>(§5 c)</B>", FlatKind::Fixed,
         since1996Flat(0, 15000)},
        {"1.1.4", "ostatní případy <B>(§5 d)</B>", FlatKind::Fixed, since1996Flat(6200, 10000)},
        {"1.2",
         "osobnostní práva, ochrana proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, věci vyplývajících z uplatňování práv a povinností podle právních předpisů o ochran",
         FlatKind::Category},
        {"1.2.1", "je-li požadována náhrada nemajetkové újmy <B>(§6/1 a)</B>", FlatKind::Fixed,
         since1996Flat(12500, 25000)},
        {"1.2.2", "v ostatních případech <B>(§6/1 b)</B>", FlatKind::Fixed, since1996Flat(6200, 15000)},
        {"1.3",
         "zrušení a vypořádání podílového spoluvlastnictví a vypořádání společného jmění nebo jiného majetku manželů <B>(§4)</B>",
         FlatKind::Scale},
        {"1.4",
         "ostatní věci, v nichž je předmětem řízení zaplacení peněžité částky nebo jiné penězi ocenitelné plnění <B>(§3/1)</B>",
         FlatKind::Scale},
        {"1.5", "ostatní věci, v nichž je předmětem řízení penězi neocenitelné plnění", FlatKind::Category},
        {"1.5.1", "věci upravené zákonem o rodině", FlatKind::Category},
        {"1.5.1.1",
         "řízení o rozvodu manželství, určení neplatnosti manželství a určení, zda tu manželství je či není, řízení o určení a popření otcovství <B>(§7 a)</B>",
         FlatKind::Fixed, since1996Flat(3200, 5000)},
        {"1.5.1.2", "ostatní věci <B>(§7 b)</B>", FlatKind::Fixed, since1996Flat(1000, 1500)},
        {"1.5.2", "věci pracovní <B>(§7 c)</B>", FlatKind::Fixed, since1996Flat(5000, 7500)},
        {"1.5.3",
         "nájem nebo vyklizení nemovitostí, bytů a nebytových prostor a určení, že povinnost k vyklizení bytu není vázána na zajištění bytové náhrady, popřípadě je-li vázána na zajištění jiné bytové náhrady <B>(§7 d)</B>",
         FlatKind::Fixed, since1996Flat(3800, 6000)},
        {"1.5.4", "nahrazení projevu vůle <B>(§7 e)</B>", FlatKind::Fixed, since1996Flat(6200, 8000)},
        {"1.5.5", "práva k věcem cizím <B>(§7 f)</B>", FlatKind::Fixed, since1996Flat(5000, 7500)},
        {"1.5.6",
         "rozhodovaných v řízení o některých otázkách obchodních společností, družstev a jiných právnických osob <B>(§7 g)</B>",
         FlatKind::Fixed, since1996Flat(10000, 15000)},
        {"1.5.7", "ostatní případy <B>(§8)</B>", FlatKind::Fixed, since1996Flat(6200, 9000)},
        {"2", "předběžné opatření <B>(§9)</B>", FlatKind::Fixed, since1996Flat(1200, 2000)},
        {"3", "opravné prostředky", FlatKind::Category},
        {"3.1", "obnova řízení <B>(§10/1)</B>", FlatKind::Fixed, since1996Flat(4500, 7000)},
        {"3.2", "zmatečnost <B>(§10/2)</B>", FlatKind::Fixed, since1996Flat(6200, 8000)},
        {"3.3", "odvolání, dovolání", FlatKind::Category},
        {"3.3.1",
         "je-li předmětem řízení pouze rozhodnutí o náhradě nákladů řízení, o lhůtě k plnění, o předběžné vykonatelnosti, o příslušenství pohledávky nebo rozhodnutí procesní povahy <B>(§14/3 a §15)</B>",
         FlatKind::Fixed, since1996Flat(750, 1000)},
        {"3.3.2", "ostatní případy <B>(§10/3)</B>", FlatKind::Scale},
        {"4", "řízení ve věcech, o nichž bylo rozhodnuto jiným orgánem <B>(§11)</B>", FlatKind::Fixed,
         since1996Flat(3500, 5000)},
        {"5", "výkon rozhodnutí nebo exekuce", FlatKind::Category},
        {"5.1", "nařízení výkonu rozhodnutí", FlatKind::Category},
        {"5.1.1", "o vymožení peněžité částky <B>(§12/1 a) 1.)</B>", FlatKind::HalfScale},
        {"5.1.2", "o vyklizení <B>(§12/1 a) 2.)</B>", FlatKind::Fixed, since1996Flat(2500, 4000)},
        {"5.1.3", "o splnění jiné povinnosti <B>(§12/1 a) 3.)</B>", FlatKind::Fixed, since1996Flat(1500, 2500)},
        {"5.2", "provádění nebo zastavení výkonu rozhodnutí <B>(§12/1 b)</B>", FlatKind::Fixed,
         since1996Flat(2500, 4000)},
        {"6", "hotové výdaje", FlatKind::CashExpenses},
    };
    return proceedings;
}

const FlatProceeding* flatProceedingAt(int position)
{
    return nodeAt(flatProceedings(), position);
}

const ChoiceTree& flatTree()
{
    static const ChoiceTree tree = choiceTreeOf(flatProceedings(), &listedFlatValue);
    return tree;
}

int flatValueAt(int position, const QDate& actDate)
{
    const FlatProceeding* proceeding = flatProceedingAt(position);
    if (!proceeding || proceeding->kind != FlatKind::Fixed)
        return 0;
    return proceeding->values.valueAt(actDate, 0);
}

const QList<LostTimeItem>& lostTimeItems()
{
    // The kinds of compensation for lost time (`cbTreeNahrada`); the first
    // and the third text are held cut at 255 characters.
    static const QList<LostTimeItem> items{
        {"1",
         "při úkonech prováděných v místě, které není sídlem nebo bydlištěm advokáta, za čas strávený cestou do tohoto místa a zpět a za čas promeškaný v důsledku zpoždění zahájení jednání před soudem nebo jiným orgánem, jestliže toto zpoždění činí více než 30 minu",
         LostTimeKind::TravelTime},
        {"2",
         "za účast při jednání, které bylo odročeno bez projednání věci, a za dostavení se k jednání, které se nekonalo, aniž byl o tom advokát včas předem vyrozuměn",
         LostTimeKind::AdjournedHearing},
        {"3",
         "za účast při jednání, které bylo odročeno bez projednání věci z důvodů spočívajících na straně klienta advokáta, které byly advokátovi známy nejméně dva dny před termínem jednání, a za dostavení se k jednání, které se nekonalo z důvodů spočívajících na st",
         LostTimeKind::AdjournedForTheClient},
    };
    return items;
}

const LostTimeItem* lostTimeItemAt(int position)
{
    return nodeAt(lostTimeItems(), position);
}

const ChoiceTree& lostTimeTree()
{
    static const ChoiceTree tree = choiceTreeOf(lostTimeItems(), &listedLostTimeValue);
    return tree;
}

const QList<const TariffValueChange*>& tariffValueChanges()
{
    static const QList<const TariffValueChange*> listing = tariffChanges().listing();
    return listing;
}

QList<int> tariffPositionsOf(const TariffValueChange& change)
{
    QList<int> positions;
    const QList<TariffMatter>& matters = tariffMatters();
    for (int pos = 0; pos < matters.size(); ++pos)
        if (matters.at(pos).change == &change)
            positions << pos;
    return positions;
}

std::optional<TariffValueSource> tariffValueSourceAt(int position, const QDate& actDate)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter ? sourceOf(*matter, actDate) : std::nullopt;
}

int tariffValueAt(int position, const QDate& actDate)
{
    const auto source = tariffValueSourceAt(position, actDate);
    return source && !source->rule.typed() ? source->rule.value : 0;
}

QDate tariffMatterFirstDay(int position)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter ? firstDayOf(*matter) : QDate();
}

bool tariffMatterTakesAmount(int position, const QDate& actDate)
{
    const TariffMatter* matter = tariffMatterAt(position);
    if (!matter)
        return false;
    const auto source = sourceOf(*matter, actDate.isValid() ? actDate : listedDay(*matter));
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
        {QDate(2021, 12, 8), true,
         "nález ÚS 443/2021 Sb. (den vyhlášení 8. 12. 2021 podle nálezu ÚS 4/2026 Sb., bod 6)", "VERIFIED"},
    };
    return rule;
}

bool tariffItemAnnulled(int position, const QDate& actDate)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter && matter->annulled && matter->annulled->valueAt(actDate, false);
}

QString annulledTariffItemWarning()
{
    return QString::fromUtf8("Tarifní hodnotu opatrovníka nepřítomného účastníka (§ 9 odst. 5) zrušil Ústavní soud; "
                             "pro úkony od 8. 12. 2021 ji nelze použít. Nic nebylo přidáno.");
}

} // namespace fees
