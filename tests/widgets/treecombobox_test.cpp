/*
 * Drives TreeComboBox over small ChoiceTrees whose entries, listed in pre-order, are addressed by
 * position 0 to 4. A Fixture shows the box, records every positionChosen signal and sends
 * synthetic key and mouse events straight to chosen widgets. The recorded list shows that only
 * user choices are signalled: setCurrentPosition, clear and choose(-1) add nothing. Further tests
 * cover markup conversion, the drop-down's size and opening by keyboard, and choosing by click or
 * key. They also cover filtering the tree by typing into a search line.
 */
#include "shell/choicetree.h"
#include "testsupport.h"
#include "widgets/treecombobox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeView>

namespace {

// Function-local static, so the pointer handed to setTree stays valid for every test. It has two
// top-level categories, at positions 0 and 3, each with children after it.
const ChoiceTree& tree()
{
    static const ChoiceTree t{
        {"1", "Úkony právní služby <B>(§11)</B>", -1}, {"1.1", "převzetí a příprava zastoupení <B>(§11/1a)</B>", 0},
        {"1.2", "písemné podání ve věci samé", 0},     {"2", "Paušální náhrady <B>(§13)</B>", -1},
        {"2.1", "jedna cesta <B>(§13/3)", 300},
    };
    return t;
}

struct Fixture {
    Fixture()
    {
        box.setTree(&tree());
        box.resize(300, 24);
        box.show();
        // Every emitted position is appended, so tests check both which choices were signalled and
        // how many.
        QObject::connect(&box, &TreeComboBox::positionChosen, [this](int pos) { chosen << pos; });
    }
    // Sends only a press, and sends it synchronously to the given object regardless of focus.
    void key(QObject* target, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(target, &press);
    }
    // Follows indexBelow from the first row pos times; pos 3 steps past rows 0, 1 and 2 to reach
    // the second category. It is right only while every row is expanded and shown, since
    // indexBelow skips collapsed and hidden rows.
    QModelIndex indexOf(int pos) const
    {
        // the view's rows in pre-order are the positions
        QTreeView* v = box.dropDownView();
        QModelIndex i = v->model()->index(0, 0);
        for (int p = 0; p < pos; ++p)
            i = v->indexBelow(i);
        return i;
    }
    // The press and release go to the viewport, where an item view takes its mouse events, at the
    // centre of the row's rectangle. Both are sent, because a press alone does not finish a click.
    void click(const QModelIndex& index)
    {
        QWidget* vp = box.dropDownView()->viewport();
        const QPointF at = box.dropDownView()->visualRect(index).center();
        const QPointF global = vp->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    }

    TreeComboBox box;
    QList<int> chosen;
};

TEST(TreeComboBox, ChoosingShowsThePlainTextAndSignalsOnlyForTheUsersChoice)
{
    Fixture f;
    // A fresh box has no position and shows no text.
    EXPECT_EQ(f.box.currentPosition(), -1);
    EXPECT_EQ(f.box.text(), "");

    f.box.choose(1);
    EXPECT_EQ(f.box.currentPosition(), 1);
    // The <B> tags are removed from the text shown in the box.
    EXPECT_EQ(f.box.text(), "převzetí a příprava zastoupení (§11/1a)");
    EXPECT_EQ(f.chosen, QList<int>({1}));

    f.box.choose(4); // a tag cut off at the end is dropped from the box
    EXPECT_EQ(f.box.text(), "jedna cesta (§13/3)");

    f.box.setCurrentPosition(3);
    EXPECT_EQ(f.box.text(), "Paušální náhrady (§13)");
    f.box.clear();
    EXPECT_EQ(f.box.currentPosition(), -1);
    EXPECT_EQ(f.box.text(), "");
    f.box.choose(2);
    f.box.choose(-1);
    EXPECT_EQ(f.box.currentPosition(), -1);
    EXPECT_EQ(f.box.text(), "");
    // Only the three choose calls with a real position were signalled.
    EXPECT_EQ(f.chosen, QList<int>({1, 4, 2}));

    // Taking the tree away also empties the shown text.
    f.box.setTree(nullptr);
    EXPECT_EQ(f.box.text(), "");
}

TEST(TreeComboBox, MarkupBecomesBoldAndEverythingElseShowsAsWritten)
{
    // <B> becomes lowercase and <i> is kept, while other tags such as FONT are dropped and their
    // content kept. Stray &, < and > are escaped, and an unfinished tag at the end is escaped as
    // text.
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        {"Úkon <B>(§7)</B>", "Úkon <b>(§7)</b>"},
        {"a <b>b</b> <i>c</i>", "a <b>b</b> <i>c</i>"},
        {"x & y > z", "x &amp; y &gt; z"},
        {"<FONT color=red>t</FONT>", "t"},
        {"cut at <B", "cut at &lt;B"},
        {"cut <B>bold</", "cut <b>bold&lt;/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreeComboBox::markupToHtml(QString::fromUtf8(c.text)), QString::fromUtf8(c.html)) << c.text;
}

TEST(TreeComboBox, DropDownShowsTheWholeTreeAndAClickChooses)
{
    Fixture f;
    f.box.setCurrentPosition(2);
    f.box.showDropDown();
    ASSERT_TRUE(f.box.isDropDownVisible());
    // With no size set, the drop-down opens at 700 by 300.
    EXPECT_EQ(f.box.dropDown()->size(), QSize(700, 300));
    QTreeView* view = f.box.dropDownView();
    // The list's current row follows the position set before opening.
    EXPECT_EQ(view->currentIndex(), f.indexOf(2));
    // Every row is shown and both categories are expanded, which also keeps indexOf valid for this
    // view.
    for (int pos = 0; pos < tree().size(); ++pos)
        EXPECT_FALSE(view->isRowHidden(f.indexOf(pos).row(), f.indexOf(pos).parent())) << pos;
    EXPECT_TRUE(view->isExpanded(f.indexOf(0)));
    EXPECT_TRUE(view->isExpanded(f.indexOf(3)));

    f.click(f.indexOf(3)); // a category is chosen like any node
    EXPECT_FALSE(f.box.isDropDownVisible());
    EXPECT_EQ(f.chosen, QList<int>({3}));
    EXPECT_EQ(f.box.text(), "Paušální náhrady (§13)");
}

TEST(TreeComboBox, KeyboardOpensChoosesAndCloses)
{
    Fixture f;
    // The box's own line edit is where keys arrive while the box is closed.
    QLineEdit* edit = f.box.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } openers[] = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
    // Each opener is closed again with Escape sent to the list, and none of them chooses anything.
    for (const auto& o : openers) {
        f.key(edit, o.key, o.mods);
        EXPECT_TRUE(f.box.isDropDownVisible()) << o.key;
        f.key(f.box.dropDownView(), Qt::Key_Escape);
        EXPECT_FALSE(f.box.isDropDownVisible()) << o.key;
    }
    EXPECT_TRUE(f.chosen.isEmpty());
    // A plain Down on the closed box does not open it.
    f.key(edit, Qt::Key_Down);
    EXPECT_FALSE(f.box.isDropDownVisible());

    f.box.showDropDown();
    f.key(f.box.dropDownView(), Qt::Key_Down);
    f.key(f.box.dropDownView(), Qt::Key_Down);
    // The two Downs move the current row to position 2, and Return chooses it and closes the
    // drop-down.
    f.key(f.box.dropDownView(), Qt::Key_Return);
    EXPECT_FALSE(f.box.isDropDownVisible());
    EXPECT_EQ(f.chosen, QList<int>({2}));
    EXPECT_EQ(f.box.text(), "písemné podání ve věci samé");
}

TEST(TreeComboBox, DropDownSizeIsTheOneSet)
{
    Fixture f;
    f.box.setDropDownSize(QSize(400, 200));
    f.box.showDropDown();
    EXPECT_EQ(f.box.dropDown()->size(), QSize(400, 200));
}

// Second tree used for filtering: only positions 1 and 2 contain "žaloba", and position 4 alone
// contains "rozsudku".
const ChoiceTree& courtTree()
{
    static const ChoiceTree t{
        {"1", "Návrh na zahájení řízení", -1}, {"1.1", "žaloba o zaplacení <B>(pol. 1)</B>", 0},
        {"1.2", "žaloba na určení", 0},        {"2", "Odvolání", -1},
        {"2.1", "odvolání proti rozsudku", 0},
    };
    return t;
}

// The model's indexes in pre-order, hidden rows too: their positions.
void collect(const QAbstractItemModel* model, const QModelIndex& parent, QList<QModelIndex>& out)
{
    // Each appended index becomes the parent for its own children, giving pre-order. The model is
    // walked rather than the view, so hidden rows keep their positions while the tree is filtered.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        out << model->index(row, 0, parent);
        collect(model, out.last(), out);
    }
}

QModelIndex modelIndexOf(Fixture& f, int pos)
{
    QList<QModelIndex> all;
    collect(f.box.dropDownView()->model(), QModelIndex(), all);
    // value returns an invalid index when pos lies beyond the tree.
    return all.value(pos);
}

// What the drop-down shows: the positions of its rows that are not hidden.
QList<int> shownPositions(Fixture& f, int count)
{
    QList<int> shown;
    QTreeView* view = f.box.dropDownView();
    for (int pos = 0; pos < count; ++pos) {
        const QModelIndex index = modelIndexOf(f, pos);
        if (!view->isRowHidden(index.row(), index.parent()))
            shown << pos;
    }
    return shown;
}

// Each character is sent as a press with Key_unknown and the character as the event text, so the
// target must read the text rather than the key code.
void type(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

TEST(TreeComboBox, TypingFiltersTheTreeAndTheKeyboardAloneChooses)
{
    Fixture f;
    f.box.setTree(&courtTree());
    QLineEdit* edit = f.box.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);

    // A letter typed on the closed box opens the list with that letter.
    type(edit, QStringLiteral("z"));
    ASSERT_TRUE(f.box.isDropDownVisible());
    QLineEdit* search = f.box.searchEdit();
    EXPECT_EQ(search->text(), "z");
    // The rest is typed where the focus now is: the search line.
    type(search, QStringLiteral("aloba"));
    // Each found node with its ancestors; the first found is current.
    EXPECT_EQ(shownPositions(f, 5), QList<int>({0, 1, 2}));
    // Typing "zaloba" found "žaloba", so matching ignores diacritics; the category at 0 shows only
    // as an ancestor.
    EXPECT_EQ(f.box.dropDownView()->currentIndex(), modelIndexOf(f, 1));
    // Down sent to the search line moves the list's current row, so the list never needs the
    // focus.
    f.key(search, Qt::Key_Down);
    EXPECT_EQ(f.box.dropDownView()->currentIndex(), modelIndexOf(f, 2));
    f.key(search, Qt::Key_Return);
    EXPECT_FALSE(f.box.isDropDownVisible());
    EXPECT_EQ(f.chosen, QList<int>({2}));

    // Opened again, the whole tree shows; a word that is nowhere says so.
    f.box.showDropDown();
    // Reopening clears the search and shows the whole tree again.
    EXPECT_EQ(search->text(), "");
    EXPECT_EQ(shownPositions(f, 5), QList<int>({0, 1, 2, 3, 4}));
    type(search, QStringLiteral("xyz"));
    // A word found nowhere hides every row, categories included.
    EXPECT_EQ(shownPositions(f, 5), QList<int>());
    auto* nothing = f.box.dropDown()->findChild<QLabel*>("lbNicNenalezeno");
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(), QString::fromUtf8("Žádná položka neobsahuje „xyz“."));
    f.key(search, Qt::Key_Return); // nothing to choose
    EXPECT_TRUE(f.box.isDropDownVisible());
    search->clear();
    // Matching ignores case and takes the words separately, so "ODVOLÁNÍ ROZS" finds "odvolání
    // proti rozsudku", and "Odvolání" shows as its ancestor.
    type(search, QString::fromUtf8("ODVOLÁNÍ ROZS"));
    EXPECT_FALSE(nothing->isVisible());
    EXPECT_EQ(shownPositions(f, 5), QList<int>({3, 4}));
    // Escape closes without a choice, so the signal list is unchanged.
    f.key(search, Qt::Key_Escape);
    EXPECT_FALSE(f.box.isDropDownVisible());
    EXPECT_EQ(f.chosen, QList<int>({2}));

    // Typing while the list has the focus goes on in the search line.
    f.box.showDropDown();
    // "urceni" matches only "žaloba na určení", which becomes current.
    type(f.box.dropDownView(), QStringLiteral("urceni"));
    EXPECT_EQ(search->text(), "urceni");
    f.key(f.box.dropDownView(), Qt::Key_Return);
    // Choosing the same position again is signalled again.
    EXPECT_EQ(f.chosen, QList<int>({2, 2}));
}

} // namespace
