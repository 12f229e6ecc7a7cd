#include "fees/feetrees.h"

#include "testsupport.h"

namespace {

using fees::FeeTree;

TEST(FeeTrees, SizesAndOutlines)
{
    EXPECT_EQ(fees::tariffTree().size(), 56); // 37 of 2006, then the matters added since
    EXPECT_EQ(fees::flatTree().size(), 36);
    EXPECT_EQ(fees::lostTimeTree().size(), 3);

    struct Case {
        const ChoiceTree* tree;
        int position;
        const char* outline;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {&fees::tariffTree(), 0, "1", -1, "civilní věci"},
        {&fees::tariffTree(), 2, "1.1.1", 0, "dle hodnoty věci <B>(§7)</B>"},
        {&fees::tariffTree(), 3, "1.1.2", 25000,
         "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/3 c)</B>"},
        {&fees::tariffTree(), 12, "1.2.6", 500, nullptr},
        {&fees::tariffTree(), 14, "1.2.7.1", 25000, "bez návrhu na náhradu nemajetkové újmy <B>(§9/5 d)</B>"},
        {&fees::tariffTree(), 16, "2", -1, "trestní řízení"},
        {&fees::tariffTree(), 23, "2.2", 0, nullptr},
        {&fees::tariffTree(), 36, "6", 5000, "ostatní - nelze-li tarifní hodnotu určit <B>(§9/1)</B>"},
        {&fees::flatTree(), 0, "1", -1, "nalézací řízení - I. stupeň"},
        {&fees::flatTree(), 4, "1.1.3", 15000, nullptr},
        {&fees::flatTree(), 13, "1.5.1.1", 5000, nullptr},
        {&fees::flatTree(), 21, "2", 2000, "předběžné opatření <B>(§9)</B>"},
        {&fees::flatTree(), 31, "5.1.1", 0, "o vymožení peněžité částky <B>(§12/1 a) 1.)</B>"},
        {&fees::flatTree(), 35, "6", 0, "hotové výdaje"},
        {&fees::lostTimeTree(), 1, "2", 0,
         "za účast při jednání, které bylo odročeno bez projednání věci, a za dostavení se k jednání, "
         "které se nekonalo, aniž byl o tom advokát včas předem vyrozuměn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outline << " at " << c.position);
        const ChoiceNode& n = c.tree->node(c.position);
        EXPECT_EQ(n.outline, QString::fromUtf8(c.outline));
        EXPECT_EQ(n.value, c.value);
        if (c.text) {
            EXPECT_EQ(n.text, QString::fromUtf8(c.text));
        }
    }
}

TEST(FeeTrees, LongTextsAreHeldCut)
{
    struct Case {
        const ChoiceTree* tree;
        int position;
        int length;
        const char* ending;
    };
    const Case cases[] = {
        {&fees::tariffTree(), 4, 255, "a pov. <B>(§9/4)<"},
        {&fees::tariffTree(), 12, 255, "nemůže nikoliv jen po přechodnou dobu <"},
        {&fees::tariffTree(), 13, 254, "z uplatňování práv a povinností pod"},
        {&fees::tariffTree(), 34, 255, "v oblasti sociální"},
        {&fees::flatTree(), 6, 255, "podle právních předpisů o ochran"},
        {&fees::lostTimeTree(), 0, 255, "jestliže toto zpoždění činí více než 30 minu"},
        {&fees::lostTimeTree(), 2, 255, "které se nekonalo z důvodů spočívajících na st"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const QString text = c.tree->node(c.position).text;
        EXPECT_EQ(text.size(), c.length);
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.ending))) << text.toStdString();
    }
    // The cut tag goes from the combo box text with what follows it.
    EXPECT_TRUE(fees::tariffTree().plainText(4).endsWith(QStringLiteral("a pov. (§9/4)")));
    EXPECT_TRUE(fees::tariffTree().plainText(12).endsWith(QStringLiteral("po přechodnou dobu")));
}

TEST(FeeTrees, DescriptionsJoinTheAncestorsAndKeepMarkup)
{
    EXPECT_EQ(fees::tariffTree().description(2),
              QStringLiteral("civilní věci - penězi ocenitelné plnění - dle hodnoty věci <B>(§7)</B>"));
    const QString d14 = fees::tariffTree().description(14);
    const QStringList parts = d14.split(QStringLiteral(" - "));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts.at(2), fees::tariffTree().node(13).text);
    EXPECT_TRUE(fees::tariffTree().description(12).endsWith(QStringLiteral(" <")));
    EXPECT_EQ(fees::flatTree().description(31),
              QStringLiteral("výkon rozhodnutí nebo exekuce - nařízení výkonu rozhodnutí - "
                             "o vymožení peněžité částky <B>(§12/1 a) 1.)</B>"));
}

TEST(FeeTrees, AddedMattersCloseTheirBranchesAndKeepTheOldPositions)
{
    const ChoiceTree& tree = fees::tariffTree();
    struct Case {
        int parent;
        QList<int> lastChildren; // the added ones, in order, after the old ones
    };
    const Case cases[] = {
        {1, {37, 38, 39, 40, 41}},          // 1.1 penězi ocenitelné plnění
        {6, {42, 43, 44, 45, 46, 47}},      // 1.2 penězi neocenitelné plnění
        {29, {48, 49, 50, 51, 52, 53, 54, 55}}, // 4 správní řízení
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        const QList<int> children = tree.children(c.parent);
        ASSERT_GT(children.size(), c.lastChildren.size());
        EXPECT_EQ(children.mid(children.size() - c.lastChildren.size()), c.lastChildren);
    }
    EXPECT_EQ(tree.node(41).outline, QStringLiteral("1.1.9"));
    EXPECT_EQ(tree.node(47).outline, QStringLiteral("1.2.13"));
    EXPECT_EQ(tree.node(55).outline, QStringLiteral("4.11"));
    EXPECT_EQ(tree.node(36).outline, QStringLiteral("6")); // the old tree is untouched
    for (int p = fees::kFirstAddedTariffPosition; p < tree.size(); ++p)
        EXPECT_LE(tree.node(p).text.size(), ChoiceTree::kMaxTextLength) << p; // none is cut
}

TEST(TariffValueTable, AgreesWithTheTrees)
{
    const auto& table = fees::TariffValueTable();
    ASSERT_EQ(table.size(), 72u);
    struct Tree {
        FeeTree id;
        const ChoiceTree* tree;
    };
    for (const Tree& t : {Tree{FeeTree::Tariff, &fees::tariffTree()}, Tree{FeeTree::Flat, &fees::flatTree()}}) {
        for (int p = 0; p < t.tree->size(); ++p) {
            SCOPED_TRACE(p);
            const int index = fees::tariffValueIndex(t.id, p);
            if ((t.id == FeeTree::Flat && p == fees::pos::CashExpenses)
                || (t.id == FeeTree::Tariff && p >= fees::kFirstAddedTariffPosition)) {
                EXPECT_EQ(index, -1);
                continue;
            }
            ASSERT_GE(index, 0);
            const int nodeValue = t.tree->node(p).value;
            const fees::TariffValue& v = table[size_t(index)];
            if (nodeValue > 0) {
                EXPECT_EQ(v.valueFrom, nodeValue);
            } else if (nodeValue == 0) {
                EXPECT_EQ(v.valueFrom, 0);
                EXPECT_EQ(v.valueBefore, 0);
            } else if (t.id == FeeTree::Tariff && (p == 16 || p == 17)) {
                EXPECT_EQ(v.valueFrom, 0); // never filled
                EXPECT_EQ(v.valueBefore, 0);
            } else {
                EXPECT_EQ(v.valueFrom, -1);
                EXPECT_EQ(v.valueBefore, -1);
            }
        }
    }
    EXPECT_EQ(fees::tariffValueIndex(FeeTree::Flat, 0), 37);
    EXPECT_EQ(fees::tariffValueIndex(FeeTree::Flat, 34), 71);
}

TEST(TariffValueTable, ValueForTheDateOfTheAct)
{
    const QDate before{2006, 8, 31};
    const QDate from{2006, 9, 1};
    struct Case {
        FeeTree tree;
        int position;
        int before;
        int from;
    };
    const Case cases[] = {
        {FeeTree::Tariff, 3, 10000, 25000},   {FeeTree::Tariff, 4, 30000, 50000},
        {FeeTree::Tariff, 7, 500, 1000},      {FeeTree::Tariff, 12, 0, 500},
        {FeeTree::Tariff, 18, 500, 500},      {FeeTree::Tariff, 30, 1000, 5000},
        {FeeTree::Tariff, 36, 1000, 5000},    {FeeTree::Flat, 2, 12500, 25000},
        {FeeTree::Flat, 4, 0, 15000},         {FeeTree::Flat, 16, 3800, 6000},
        {FeeTree::Flat, 26, 750, 1000},       {FeeTree::Flat, 34, 2500, 4000},
        {FeeTree::Flat, 35, 0, 0},            // "hotové výdaje" has no entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(fees::TariffValueFor(c.tree, c.position, before), c.before);
        EXPECT_EQ(fees::TariffValueFor(c.tree, c.position, from), c.from);
    }
}

} // namespace
