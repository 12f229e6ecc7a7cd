/*
 * Tests small rules of the program frame that need no window. The save question is driven through
 * RecordingMessages, which records each dialog shown and hands back a queued answer. This lets
 * each answer's effect on the calculation's modified flag, on the save callback and on whether the
 * caller goes on be checked. Further tests pin the default answer of an unanswered dialog per kind
 * and the shortened version text. They also cover the ChoiceTree built from numbered rows, and
 * DatedRule's choice of the newest row not dated after a given date.
 */
#include "shell/calculation.h"
#include "shell/choicetree.h"
#include "shell/datedrule.h"
#include "shell/helptopics.h"
#include "shell/messages.h"
#include "shell/savequestion.h"
#include "shell/versioninfo.h"
#include "testsupport.h"

namespace {

// Each row gives the queued answer, whether the save callback clears the modified flag, and the
// expected outcome. Answering yes with a save that leaves the flag set must stop the caller and
// keep the data modified. Answering no goes on without saving and leaves the flag cleared. Cancel
// stops and keeps the flag.
TEST(SaveQuestion, EveryAnswerDoesWhatTheUserMeant)
{
    struct Case {
        int answer;
        bool saveClearsFlag;
        bool goesOn;
        bool modifiedAfter;
        bool saved;
    } cases[] = {
        {msg::IdYes, true, true, false, true},
        {msg::IdYes, false, false, true, true}, // the file choice was cancelled
        {msg::IdNo, false, true, false, false},
        {msg::IdCancel, false, false, true, false},
    };
    for (const auto& c : cases) {
        Calculation calc;
        calc.setModified(true);
        RecordingMessages m;
        m.queueAnswer(c.answer);
        bool saved = false;
        const bool goesOn = askToSaveChanges(calc, m, [&] {
            saved = true;
            if (c.saveClearsFlag)
                calc.setModified(false);
        });
        EXPECT_EQ(goesOn, c.goesOn) << c.answer;
        EXPECT_EQ(calc.isModified(), c.modifiedAfter) << c.answer;
        EXPECT_EQ(saved, c.saved) << c.answer;
        // Exactly one dialog is shown per question, with the fixed text, caption and kind 35.
        ASSERT_EQ(m.entries().size(), 1);
        EXPECT_EQ(m.entries()[0].text, "Chcete uložit data?");
        EXPECT_EQ(m.entries()[0].caption, "Dotaz");
        EXPECT_EQ(m.entries()[0].kind, 35);
    }
}

TEST(SaveQuestion, NothingIsAskedWithoutChanges)
{
    Calculation calc;
    RecordingMessages m;
    // Without changes no dialog is recorded and the callback is never called, so passing nullptr
    // is allowed.
    EXPECT_TRUE(askToSaveChanges(calc, m, nullptr));
    EXPECT_TRUE(m.isEmpty());
}

TEST(Messages, UnansweredDialogsGiveTheRightMostButton)
{
    // These pin the default answer for each kind value shown. The warning helper records kind 48
    // together with its caption.
    EXPECT_EQ(defaultAnswerForKind(48), msg::IdOk);
    EXPECT_EQ(defaultAnswerForKind(35), msg::IdCancel);
    EXPECT_EQ(defaultAnswerForKind(5), msg::IdCancel);
    EXPECT_EQ(defaultAnswerForKind(0x2), msg::IdIgnore);
    EXPECT_EQ(defaultAnswerForKind(0x4), msg::IdNo);
    RecordingMessages m;
    m.warning("x");
    EXPECT_EQ(m.entries()[0].caption, "Upozornění");
    EXPECT_EQ(m.entries()[0].kind, 48);
}

TEST(VersionText, DropsTheSixthAndSeventhCharacters)
{
    EXPECT_EQ(versionText("1.2.3.0"), "1.2.3");
    EXPECT_EQ(versionText(""), "");
    EXPECT_EQ(versionText("1.2"), "1.2");
    EXPECT_FALSE(programVersionText().isEmpty());
}

// Rows are given in pre-order as dotted number, text and value. A node's parent follows from its
// number, so "1.1.1" hangs under "1.1" at index 1, and top-level nodes get -1. A value of -1 marks
// a category.
TEST(ChoiceTree, PreOrderPositionsParentsAndDescriptions)
{
    const ChoiceTree t{
        {"1", "civilní věci ", -1},
        {"1.1", " penězi ocenitelné plnění", -1},
        {"1.1.1", "dle hodnoty věci <B>(§7)</B>", 0},
        {"2", "ostatní <B>(§9/1)</B>", 5000},
    };
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t.node(2).parent, 1);
    EXPECT_EQ(t.node(3).parent, -1);
    EXPECT_TRUE(t.isCategory(0));
    EXPECT_EQ(t.children(-1), QList<int>({0, 3}));
    // The description joins the texts of the node and its ancestors, trimmed, with " - " and keeps
    // the markup. plainText strips the markup from the node's own text only.
    EXPECT_EQ(t.description(2), "civilní věci - penězi ocenitelné plnění - dle hodnoty věci <B>(§7)</B>");
    EXPECT_EQ(t.plainText(2), "dle hodnoty věci (§7)");
}

// 250 letters plus the tagged tail exceed 255 characters. The text is cut at 255 even inside a
// tag, leaving " <B>(" at the end. stripMarkup drops an unclosed '<' tail together with the blank
// before it.
TEST(ChoiceTree, TextsAreCutAt255CharactersWhereverTheCutFalls)
{
    const std::string longText = std::string(250, 'a') + " <B>(§9)</B>";
    const ChoiceTree t{{"1", longText.c_str(), 0}};
    EXPECT_EQ(t.node(0).text.size(), 255);
    EXPECT_TRUE(t.node(0).text.endsWith(" <B>("));
    EXPECT_EQ(ChoiceTree::stripMarkup("abc <"), "abc");
    EXPECT_EQ(ChoiceTree::stripMarkup("abc <B>(§4)</B>"), "abc (§4)");
}

// A row with a null date applies before the first dated row. valueAt returns the given fallback
// only when no row applies. at() returns nullopt for a date one day before the only row.
TEST(DatedRule, TheNewestRowNotAfterTheDateApplies)
{
    const DatedRule<int> vat{{QDate(), 19}, {QDate(2010, 1, 1), 20}, {QDate(2013, 1, 1), 21}};
    EXPECT_EQ(vat.valueAt(QDate(2009, 12, 31), 0), 19);
    EXPECT_EQ(vat.valueAt(QDate(2010, 1, 1), 0), 20);
    EXPECT_EQ(vat.valueAt(QDate(2026, 1, 1), 0), 21);
    const DatedRule<int> later{{QDate(2006, 9, 1), 1}};
    EXPECT_EQ(later.at(QDate(2006, 8, 31)), std::nullopt);
}

} // namespace
