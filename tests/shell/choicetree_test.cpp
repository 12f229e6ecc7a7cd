#include "shell/choicetree.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ChoiceTree, PositionsOutsideEitherEndGiveAnEmptyCategoryInEveryBuild)
{
    const ChoiceTree tree{{"1", "kořen", -1}, {"1.1", "list <B>(§1)</B>", 100}};
    for (int pos : {-1, 2, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(pos);
        EXPECT_FALSE(tree.isValidPosition(pos));
        EXPECT_TRUE(tree.isCategory(pos));
        EXPECT_EQ(tree.node(pos).text, QString());
        EXPECT_EQ(tree.plainText(pos), QString());
        EXPECT_EQ(tree.description(pos), QString());
    }
    EXPECT_EQ(tree.description(1), QString::fromUtf8("kořen - list <B>(§1)</B>"));
    EXPECT_FALSE(tree.isCategory(1));
}

} // namespace
