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

TEST(ChoiceTree, SearchFindsEveryTypedWordWithOrWithoutDiacritics)
{
    const ChoiceTree tree{
        {"1", "Návrh na zahájení řízení", -1},
        {"1.1", "žaloba o zaplacení <B>(pol. 1)</B>", 0},
        {"1.2", "Žaloba na určení", 0},
        {"2", "Odvolání", -1},
        {"2.1", "odvolání proti rozsudku o žalobě", 0},
        {"2.2", "dovolání <B>(§ 241)</B> <FONT", 0},
    };
    const struct {
        const char* typed;
        QList<int> found;
    } cases[] = {
        {"zaloba", {1, 2}},        // no diacritics typed, any case
        {"žaloba", {1, 2}},        // with them
        {"ZAPLAC zalob", {1}},     // every word, in any order
        {"  odvolání   ", {3, 4}}, // blanks around do not count
        {"volani", {3, 4, 5}},     // a part of a word
        {"pol. 1", {1}},           // markup is no part of the text
        {"b>", {}},                // nor are its tags
        {"241", {5}},
        {"font", {}}, // nor a tag cut off at the end
        {"xyz", {}},
        {"", {0, 1, 2, 3, 4, 5}}, // no words: everything
    };
    for (const auto& c : cases)
        EXPECT_EQ(tree.search(QString::fromUtf8(c.typed)), c.found) << c.typed;
}
