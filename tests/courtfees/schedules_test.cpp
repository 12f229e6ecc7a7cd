// The two court-fee schedules: their shape, the texts as held, the values and
// the descriptions the grid rows carry.
#include "courtfees/schedules.h"
#include "courtfees/scheduleversions.h"

#include "testsupport.h"

#include <QList>

using namespace courtfees;

namespace {

QList<int> categoriesOf(const ChoiceTree& tree)
{
    QList<int> out;
    for (int p = 0; p < tree.size(); ++p)
        if (tree.isCategory(p))
            out << p;
    return out;
}

} // namespace

TEST(CourtFeeSchedules, ProceedingsHaveTheirPositionsAndCategories)
{
    const ChoiceTree& t = proceedingsSchedule();
    // The nodes from 72 on were added after the first schedule, at the end.
    ASSERT_EQ(t.size(), 101);
    EXPECT_EQ(kFirstScheduleProceedingsNodes, 72);
    EXPECT_EQ(categoriesOf(t), (QList<int>{0,  1,  4,  5,  12, 17, 18, 22, 25, 28, 31, 33, 36,
                                           38, 41, 42, 45, 51, 52, 57, 62, 66, 73, 77, 81, 93}));
    struct Spot {
        int pos;
        const char* outline;
        int value;
        const char* text;
    };
    const Spot spots[] = {
        {0, "1", -1, "návrh na zahájení občanského soudního řízení v prvním stupni"},
        {6, "1.2.1.1", 5000, "první zápis podnikatele do obchodního rejstříku"},
        {9, "1.2.2", 50000, "návrh na vyhlášení moratoria"},
        {11, "1.3", 0,
         "o vypořádání společného jmění manželů (bezpodílového spoluvlastnictví manželů) nebo "
         "o zrušení a vypořádání podílového spoluvlastnictví"},
        {16, "1.5", 350, "o umoření listiny nebo listin"},
        {19, "1.6.1.1", 0, "je-li vymáháno peněžité plnění"},
        {21, "1.6.2", 0, "odklad výkonu rozhodnutí"},
        {34, "1.8.2.1", 0, "nemovitost,podnik nebo jeho každá org.složka"},
        {44, "3.1.2", 2500, "v ostatních případech"},
        {48, "3.2.3", 10000, "na znovuobnovení politické strany nebo politického hnutí"},
        {60, "4.1.5.3", 0, "je-li předmětem řízení podnik"},
        {69, "4.3", 3000, "za kasační stížnost"},
        {71, "4.5", 1000, "za žalobu pro zmatečnost"},
        {82, "1.2.5.1", 0, "návrh na vyhlášení všeobecného moratoria"},
        {100, "4.1.8", 0, "dražitele proti usnesení o příklepu nebo navrhovatele předražku proti usnesení o předražku"},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.pos);
        EXPECT_EQ(t.node(s.pos).outline, QString::fromUtf8(s.outline));
        EXPECT_EQ(t.node(s.pos).value, s.value);
        EXPECT_EQ(t.node(s.pos).text, QString::fromUtf8(s.text));
    }
    // The duplicated phrase of the maintenance item is part of its text.
    EXPECT_TRUE(t.node(2).text.startsWith(QString::fromUtf8(
        "návrh na zahájení řízení o určení výživného, včetně jeho zvýšení, jakož i o snížení nebo zrušení "
        "včetně jeho zvýšení,")));
}

TEST(CourtFeeSchedules, ThreeProceedingsTextsAreHeldCutAt255)
{
    const ChoiceTree& t = proceedingsSchedule();
    for (int p = 0; p < t.size(); ++p) {
        SCOPED_TRACE(p);
        const bool cut = p == 55 || p == 64 || p == 65;
        EXPECT_EQ(t.node(p).text.size() == 255, cut);
    }
    EXPECT_TRUE(t.node(55).text.endsWith(QString::fromUtf8("o žalobě proti rozhodnutí orgánu veřejné sp")));
    EXPECT_EQ(t.node(55).text, t.node(64).text);
    EXPECT_TRUE(t.node(65).text.endsWith(QString::fromUtf8("odmítnutí odvolání nebo proti rozhodnutí..")));
}

TEST(CourtFeeSchedules, ActsHaveTheirPositionsAndValues)
{
    const ChoiceTree& t = actsSchedule();
    ASSERT_EQ(t.size(), 32);
    EXPECT_EQ(kFirstScheduleActsNodes, 27);
    EXPECT_EQ(categoriesOf(t), (QList<int>{5, 14}));
    // Items with children that are still items with a fee of their own.
    for (int p : {6, 8, 10, 12}) {
        EXPECT_FALSE(t.children(p).isEmpty()) << p;
        EXPECT_GT(t.node(p).value, 0) << p;
    }
    // The items added later have their fees in the dated versions only.
    const QList<int> values{300, 200, 1000, 1000, 100, -1, 50,  15,   70,  35,  60,  15, 100, 35, -1, 20,
                            50,  30,  200,  300,  100, 50, 500, 1000, 200, 200, 200, 0,  0,   0,  0,  0};
    for (int p = 0; p < t.size(); ++p)
        EXPECT_EQ(t.node(p).value, values.at(p)) << p;
    EXPECT_EQ(t.node(13).outline, QStringLiteral("6.4.1"));
    EXPECT_EQ(t.node(26).outline, QStringLiteral("17"));
    // The double blank is part of the text as held.
    EXPECT_EQ(t.node(10).text, QString::fromUtf8("v cizím jazyce  - bez ověření za každou i započatou stránku"));
}

TEST(CourtFeeSchedules, NoTextCarriesSurroundingBlanks)
{
    for (const ChoiceTree* t : {&proceedingsSchedule(), &actsSchedule()})
        for (int p = 0; p < t->size(); ++p)
            EXPECT_EQ(t->node(p).text, t->node(p).text.trimmed()) << p;
}

TEST(CourtFeeSchedules, DescriptionsJoinTheAncestors)
{
    EXPECT_EQ(proceedingsSchedule().description(19),
              QString::fromUtf8("návrh na zahájení občanského soudního řízení v prvním stupni - ve věci výkonu "
                                "rozhodnutí - druhé a další nařízení výkonu rozhodnutí na základě téhož "
                                "vykonatelného rozhodnutí proti témuž účastníku - je-li vymáháno peněžité plnění"));
    EXPECT_EQ(proceedingsSchedule().description(69), QString::fromUtf8("opravné prostředky - za kasační stížnost"));
    EXPECT_EQ(actsSchedule().description(7),
              QString::fromUtf8("Za vyhotovení stejnopisu, opisu, kopie nebo fotokopie listin, protokolů, příloh, "
                                "záznamů, rejstříků, evidencí, knih a jiných částí spisů vedených soudem včetně "
                                "pořízených výpisů z nich - v jazyce českém nebo slovenském - bez ověření za "
                                "každou i započatou stránku - kopie pořízené na kopírovacích strojích nebo "
                                "prostřednictvím počítače"));
    EXPECT_EQ(actsSchedule().description(17),
              QString::fromUtf8("Za ověření podpisu na listině nebo jejím stejnopisu za každý podpis"));
    // An item added later stands at the end of its branch.
    const ChoiceTree& p = proceedingsSchedule();
    EXPECT_EQ(p.description(91), QString::fromUtf8("návrh na zahájení občanského soudního řízení v prvním stupni - "
                                                   "ostatní - o zrušení rozhodnutí rozhodčí komise spolku"));
    EXPECT_EQ(p.children(31).last(), 92); // "1.8 ostatní" ends with item 40
    EXPECT_EQ(p.children(0).last(), 93);  // collective proceedings close the first branch
}

// A saved row is known again by its description: no two items share one.
TEST(CourtFeeSchedules, EveryItemHasADescriptionOfItsOwn)
{
    for (const ChoiceTree* t : {&proceedingsSchedule(), &actsSchedule()}) {
        QStringList descriptions;
        for (int p = 0; p < t->size(); ++p)
            if (!t->isCategory(p))
                descriptions << t->description(p);
        EXPECT_EQ(descriptions.removeDuplicates(), 0);
    }
}

// The dated versions are keyed by the outline codes of the nodes: each code
// is the node's path in its tree (the 1-based place among its siblings, root
// first), no two nodes share one, and every version names a node that exists
// and can be chosen.
TEST(Schedules, VersionsNameTheirNodesByOutlineCode)
{
    const struct {
        const ChoiceTree* tree;
        const QList<NodeVersion>* versions;
    } schedules[] = {{&proceedingsSchedule(), &proceedingsVersions()}, {&actsSchedule(), &actsVersions()}};
    for (const auto& s : schedules) {
        QStringList codes;
        for (int p = 0; p < s.tree->size(); ++p) {
            QStringList path;
            for (int n = p; n >= 0; n = s.tree->node(n).parent)
                path.prepend(QString::number(s.tree->children(s.tree->node(n).parent).indexOf(n) + 1));
            EXPECT_EQ(s.tree->node(p).outline, path.join(QLatin1Char('.'))) << p;
            codes << s.tree->node(p).outline;
        }
        EXPECT_EQ(codes.removeDuplicates(), 0);
        for (const NodeVersion& v : *s.versions) {
            const int p = int(codes.indexOf(QString::fromUtf8(v.code)));
            EXPECT_GE(p, 0) << v.code;
            EXPECT_FALSE(s.tree->isCategory(p)) << v.code;
        }
    }
}
