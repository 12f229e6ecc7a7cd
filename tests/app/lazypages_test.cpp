// The calculator pages are built when first shown. A page built late must be
// the page the user would have had if it had been built with the window: in
// the state the reset of all pages left it, showing what the calculation
// holds, and leaving the calculation as it was.
#include "document/documentfixture.h"
#include "shell/messages.h"
#include "app/mainwindow.h"
#include "app/summarypage.h"
#include "widgets/sidepager.h"
#include "shippedfiles.h"

#include <QComboBox>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

using testsupport::u;

namespace {

class LazyPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyShippedFiles(dir.path());
    }

    std::unique_ptr<MainWindow> newWindow() { return std::make_unique<MainWindow>(dir.path() + "/", &messages); }

    QTemporaryDir dir;
    RecordingMessages messages;
};

// What the user sees of every named control of `page`: shown, enabled, its
// value, its caption, and the columns of its grids.
QStringList controlStates(const QWidget* page)
{
    QStringList states;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString state = w->objectName() + QLatin1Char(' ') + (w->isHidden() ? "hidden" : "shown")
                        + (w->isEnabled() ? " enabled" : " disabled");
        const QMetaProperty user = w->metaObject()->userProperty();
        if (user.isValid())
            state += QLatin1Char(' ') + user.read(w).toString();
        const QVariant text = w->property("text");
        if (text.isValid())
            state += QLatin1String(" text=") + text.toString();
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            state += QLatin1String(" items=") + QString::number(combo->count());
        if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            state += QLatin1String(" tab=") + QString::number(tabs->currentIndex());
        if (auto* view = qobject_cast<const QTableView*>(w)) {
            state += QLatin1String(" columns=");
            for (int c = 0; c < view->model()->columnCount(); ++c)
                state += view->isColumnHidden(c) ? QLatin1Char('-') : QLatin1Char('+');
        }
        states << state;
    }
    states.sort();
    return states;
}

TEST_F(LazyPagesTest, APageBuiltLateStartsAsTheResetLeftAPageBuiltWithTheWindow)
{
    auto early = newWindow();
    early->pages(); // all built before the first activation, which then resets them
    early->firstActivation();
    auto late = newWindow();
    late->firstActivation();
    for (int p = 1; p < late->pagerMain()->count() - 1; ++p) {
        SCOPED_TRACE(late->pagerMain()->caption(p).toStdString());
        EXPECT_EQ(late->findChild<QTabWidget*>(early->subPager(p)->objectName()), nullptr) << "built too soon";
        early->pagerMain()->setCurrentIndex(p);
        late->pagerMain()->setCurrentIndex(p); // the user opens it
        ASSERT_NE(late->page(p), nullptr);
        const QStringList states = controlStates(late->page(p));
        EXPECT_GT(states.size(), 10);
        EXPECT_EQ(states, controlStates(early->page(p)));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
}

// What the user waits for at every start: the frame and the home page. No
// calculator page and no "Souhrn" is built by the start, the rate table's
// check included.
TEST_F(LazyPagesTest, TheStartBuildsNoCalculatorPageAndNoSummary)
{
    auto window = newWindow();
    window->firstActivation();
    EXPECT_EQ(window->findChild<CalculatorPage*>(), nullptr);
    EXPECT_EQ(window->findChild<SummaryPage*>(), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    // Asked for, they are there.
    EXPECT_NE(window->summaryPage(), nullptr);
    EXPECT_NE(window->page(1), nullptr);
}

TEST_F(LazyPagesTest, ADocumentOpenedBeforeAPageIsShownAppearsWhenItIs)
{
    auto window = newWindow();
    window->firstActivation();
    ASSERT_TRUE(window->openDocument(doctest::goldenCopyIn(dir.path())));
    ASSERT_EQ(window->findChild<QPlainTextEdit*>("mOdmenaAdvokata"), nullptr) << "built too soon";

    window->pagerMain()->setCurrentIndex(2); // "Odměna a náhrady advokáta"
    auto* note = window->findChild<QPlainTextEdit*>("mOdmenaAdvokata");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->toPlainText(), u("odměna"));
    // Its reset took nothing from the calculation.
    EXPECT_EQ(window->calculation().noteFees, u("odměna"));
    EXPECT_EQ(window->calculation().noteTravel, u("cesty\tsem a tam"));
    EXPECT_FALSE(window->calculation().isModified());
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
}

TEST_F(LazyPagesTest, ANewCalculationEmptiesTheNotesOfPagesNotShownYet)
{
    auto window = newWindow();
    window->firstActivation();
    ASSERT_TRUE(window->openDocument(doctest::goldenCopyIn(dir.path())));
    window->btnNewClick();
    EXPECT_EQ(window->calculation().noteCourtFees, QString());

    window->pagerMain()->setCurrentIndex(3); // "Soudní poplatky"
    auto* note = window->findChild<QPlainTextEdit*>("mSoudniPoplatky");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->toPlainText(), QString());
}

} // namespace
