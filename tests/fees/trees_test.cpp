#include "fees/feetrees.h"

#include "testsupport.h"

namespace {

TEST(FeeTrees, SizesAndOutlines)
{
    EXPECT_EQ(fees::tariffTree().size(), 68); // 37 of 2006, then the matters added since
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
        {&fees::tariffTree(), 14, "1.2.7.1", 25000, "bez návrhu na náhradu nemajetkové újmy <B>(§9/3 d)</B>"},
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
    // Two texts were cut inside their provision: they end in an ellipsis and
    // the provision whole.
    EXPECT_TRUE(fees::tariffTree().plainText(4).endsWith(QString::fromUtf8("z uplatňování … (§9a/1 a)")));
    EXPECT_TRUE(fees::tariffTree().plainText(12).endsWith(QString::fromUtf8("zdravotních důvodů … (§9/5)")));
}

TEST(FeeTrees, DescriptionsJoinTheAncestorsAndKeepMarkup)
{
    EXPECT_EQ(fees::tariffTree().description(2),
              QStringLiteral("civilní věci - penězi ocenitelné plnění - dle hodnoty věci <B>(§7)</B>"));
    const QString d14 = fees::tariffTree().description(14);
    const QStringList parts = d14.split(QStringLiteral(" - "));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts.at(2), fees::tariffTree().node(13).text);
    EXPECT_TRUE(fees::tariffTree().description(12).endsWith(QStringLiteral("<B>(§9/5)</B>")));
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
        {1, {37, 38, 39, 40, 41}},              // 1.1 penězi ocenitelné plnění
        {6, {42, 43, 44, 45, 46, 47}},          // 1.2 penězi neocenitelné plnění
        {29, {48, 49, 50, 51, 52, 53, 54, 55}}, // 4 správní řízení
        {16, {56, 61}},                         // 2 trestní řízení: the injured party from 2025
        {56, {57, 58, 59, 60}},
        {61, {62, 63, 64, 65}},
        {33, {66, 67}}, // 5 ústavní stížnosti
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        const QList<int> children = tree.children(c.parent);
        ASSERT_GE(children.size(), c.lastChildren.size());
        EXPECT_EQ(children.mid(children.size() - c.lastChildren.size()), c.lastChildren);
    }
    EXPECT_EQ(tree.node(41).outline, QStringLiteral("1.1.9"));
    EXPECT_EQ(tree.node(47).outline, QStringLiteral("1.2.13"));
    EXPECT_EQ(tree.node(55).outline, QStringLiteral("4.11"));
    EXPECT_EQ(tree.node(65).outline, QStringLiteral("2.4.4"));
    EXPECT_EQ(tree.node(67).outline, QStringLiteral("5.4"));
    EXPECT_EQ(tree.node(36).outline, QStringLiteral("6")); // the old tree is untouched
    for (int p = 0; p < tree.size(); ++p)
        if (fees::tariffMatterAt(p)->addedLater()) {
            EXPECT_GE(p, 37) << p;                                                // after the tree of 2006
            EXPECT_LE(tree.node(p).text.size(), ChoiceTree::kMaxTextLength) << p; // none is cut
        }
}

// The code of every node is its path in the tree as the tree is shown: the
// 1-based place among its siblings of each node from the root down. A code
// that disagreed would key a value to another node than the one the user sees.
TEST(FeeTrees, CodesAreThePathsOfTheNodes)
{
    for (const ChoiceTree* tree : {&fees::tariffTree(), &fees::flatTree(), &fees::lostTimeTree()}) {
        QStringList seen;
        for (int p = 0; p < tree->size(); ++p) {
            QStringList path;
            for (int n = p; n >= 0; n = tree->node(n).parent)
                path.prepend(QString::number(tree->children(tree->node(n).parent).indexOf(n) + 1));
            const QString code = path.join(QLatin1Char('.'));
            EXPECT_EQ(tree->node(p).outline, code) << p;
            EXPECT_FALSE(seen.contains(code)) << code.toStdString();
            seen << code;
            EXPECT_EQ(fees::positionOfCode(*tree, code), p);
        }
        EXPECT_EQ(fees::positionOfCode(*tree, QStringLiteral("9.9.9")), -1);
    }
}

// The mark of a node, not its value, makes it a category; the listed value
// of an item is its value under the tariff of 1 September 2006 (or on the
// first day of a matter added since).
TEST(FeeTrees, NodesCarryTheirMarkAndListedValue)
{
    const ChoiceTree& tariff = fees::tariffTree();
    ASSERT_EQ(fees::tariffMatters().size(), tariff.size());
    for (int p = 0; p < tariff.size(); ++p) {
        const fees::TariffMatter& m = fees::tariffMatters().at(p);
        EXPECT_EQ(QString::fromUtf8(m.code), tariff.node(p).outline);
        EXPECT_EQ(m.isCategory(), tariff.isCategory(p)) << p;
        EXPECT_EQ(m.isCategory(), m.values.rows().isEmpty() && !m.change) << p; // an item has a value
    }
    const ChoiceTree& flat = fees::flatTree();
    ASSERT_EQ(fees::flatProceedings().size(), flat.size());
    for (int p = 0; p < flat.size(); ++p) {
        const fees::FlatProceeding& f = fees::flatProceedings().at(p);
        EXPECT_EQ(f.isCategory(), flat.isCategory(p)) << p;
        EXPECT_EQ(f.kind == fees::FlatKind::Fixed, !f.values.rows().isEmpty()) << p;
        if (f.kind == fees::FlatKind::Fixed) {
            EXPECT_EQ(flat.node(p).value, fees::flatValueAt(p, QDate(2006, 9, 1))) << p;
        }
    }
    EXPECT_EQ(fees::flatProceedingAt(35)->kind, fees::FlatKind::CashExpenses);
    EXPECT_EQ(fees::flatProceedingAt(31)->kind, fees::FlatKind::HalfScale);
    EXPECT_EQ(fees::flatProceedingAt(36), nullptr);
    EXPECT_EQ(fees::tariffMatterAt(-1), nullptr);
    EXPECT_EQ(fees::lostTimeItemAt(0)->kind, fees::LostTimeKind::TravelTime);
}

TEST(TariffValueTable, ValueForTheDateOfTheAct)
{
    const QDate before{2006, 8, 31};
    const QDate from{2006, 9, 1};
    enum class Tree { Tariff, Flat };
    struct Case {
        Tree tree;
        int position;
        const char* code;
        int before;
        int from;
    };
    const Case cases[] = {
        {Tree::Tariff, 3, "1.1.2", 10000, 25000},
        {Tree::Tariff, 4, "1.1.3", 30000, 50000},
        {Tree::Tariff, 7, "1.2.1", 500, 1000},
        {Tree::Tariff, 12, "1.2.6", 0, 500},
        {Tree::Tariff, 18, "2.1.1", 500, 500},
        {Tree::Tariff, 30, "4.1", 1000, 5000},
        {Tree::Tariff, 36, "6", 1000, 5000},
        {Tree::Flat, 2, "1.1.1", 12500, 25000},
        {Tree::Flat, 4, "1.1.3", 0, 15000},
        {Tree::Flat, 16, "1.5.3", 3800, 6000},
        {Tree::Flat, 26, "3.3.1", 750, 1000},
        {Tree::Flat, 34, "5.2", 2500, 4000},
        {Tree::Flat, 35, "6", 0, 0}, // "hotové výdaje" has no value of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ChoiceTree& tree = c.tree == Tree::Tariff ? fees::tariffTree() : fees::flatTree();
        ASSERT_EQ(fees::positionOfCode(tree, QString::fromUtf8(c.code)), c.position);
        const auto valueAt = c.tree == Tree::Tariff ? &fees::tariffValueAt : &fees::flatValueAt;
        EXPECT_EQ(valueAt(c.position, before), c.before);
        EXPECT_EQ(valueAt(c.position, from), c.from);
    }
}

} // namespace
