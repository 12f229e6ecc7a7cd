#include "app/mainwindow.h"
#include "widgets/sidepager.h"
#include "shell/helptopics.h"
#include "shell/messages.h"
#include "shell/versioninfo.h"
#include "shippedfiles.h"
#include "testsupport.h"
#include "widgets/amountvalidator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program folder of its own for every window, with the files that ship
// beside the program, so that settings written by a test stay in it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyShippedFiles(dir.path());
        window = std::make_unique<MainWindow>(dir.path() + "/", &messages);
    }

    void addRowToEveryGrid()
    {
        Calculation& calc = window->calculation();
        for (int g = 0; g < Calculation::GridCount; ++g)
            calc.grid(Calculation::GridId(g)).addRow({"1", "2", "3"});
        calc.setModified(true);
    }

    QTemporaryDir dir;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, HasEveryPageAndSubPageInOrder)
{
    const QStringList mainPages{"Úvodní stránka",  "Prodlení",         "Odměna a náhrady advokáta",
                                "Soudní poplatky", "Cestovní náhrady", "Lhůtník",
                                "Nastavení"};
    ASSERT_EQ(window->pagerMain()->count(), mainPages.size());
    for (int i = 0; i < mainPages.size(); ++i)
        EXPECT_EQ(window->pagerMain()->caption(i), mainPages[i]);

    const QList<QStringList> subPages{
        {},
        {"Soukromé právo - vnitrostátní", "Sazby ČNB", "Související předpisy"},
        {"Tarifní výpočet", "Paušální výpočet", "Náhrada za promeškaný čas", "Související předpisy"},
        {"Poplatky za řízení", "Poplatky za úkony", "Související předpisy"},
        {"Cestovní náhrady", "Číselníky", "Související předpisy"},
        {"Lhůtník", "Délka lhůty", "Seznam svátků", "Související předpisy"},
        {"Nastavení", "Tisk", "Právní stav"},
    };
    for (int p = 1; p < subPages.size(); ++p) {
        QTabWidget* pager = window->subPager(p);
        ASSERT_NE(pager, nullptr) << p;
        QStringList captions;
        for (int i = 0; i < pager->count(); ++i)
            captions << pager->tabText(i);
        EXPECT_EQ(captions, subPages[p]) << p;
    }
    auto* pagerLhuta = window->findChild<QTabWidget*>("pagerLhuta");
    ASSERT_NE(pagerLhuta, nullptr);
    EXPECT_EQ(pagerLhuta->tabText(0), "1");
    EXPECT_EQ(pagerLhuta->tabText(1), "2");

    QStringList buttons;
    for (const char* name : {"btnNew", "btnOpen", "btnSave", "btnSaveAs", "btnReport", "btnCalc", "btnExit"})
        buttons << window->findChild<QPushButton*>(name)->text();
    EXPECT_EQ(buttons, QStringList({"Nový", "Otevřít", "Uložit", "Uložit jako", "Tisk", "Kalkulačka", "Konec"}));
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
}

TEST_F(MainWindowTest, FirstActivationRunsOnceAndShowsTheVersion)
{
    EXPECT_TRUE(window->firstActivationPending());
    window->firstActivation();
    EXPECT_FALSE(window->firstActivationPending());
    EXPECT_EQ(window->bottomPanelText(6), "verze: " + programVersionText());
    EXPECT_EQ(window->pagerMain()->currentIndex(), 0);

    // A second activation repeats nothing: a page chosen since stays chosen.
    window->pagerMain()->setCurrentIndex(3);
    window->firstActivation();
    EXPECT_EQ(window->pagerMain()->currentIndex(), 3);
}

// The client and the subject are saved in the document: typing them is a
// change that "Nový" asks about before dropping it.
TEST_F(MainWindowTest, ClientAndSubjectFollowTheTopBarAndCountAsChanges)
{
    window->firstActivation();
    window->clientEdit()->setText("Novák");
    window->subjectEdit()->setPlainText("žaloba o zaplacení");
    EXPECT_EQ(window->topPanelText(1), "Novák");
    EXPECT_EQ(window->topPanelText(2), "žaloba o zaplacení");
    EXPECT_TRUE(window->calculation().isModified());
    messages.queueAnswer(msg::IdNo);
    window->btnNewClick();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].text, QString::fromUtf8("Chcete uložit data?"));
    EXPECT_FALSE(window->calculation().isModified());
    EXPECT_EQ(window->clientEdit()->text(), "");
    EXPECT_EQ(window->topPanelText(1), "");
    EXPECT_EQ(window->topPanelText(2), "");
}

TEST_F(MainWindowTest, TopBarShowsAMultiLineSubjectOnOneLineWithTheWholeAsTooltip)
{
    window->firstActivation();
    window->subjectEdit()->setPlainText("žaloba o zaplacení\nNovák v. Dvořák\n\nsp. zn. 12 C 34/2026");
    EXPECT_EQ(window->topPanelText(2), "žaloba o zaplacení · Novák v. Dvořák · sp. zn. 12 C 34/2026");
    EXPECT_EQ(window->calculation().subject, "žaloba o zaplacení\nNovák v. Dvořák\n\nsp. zn. 12 C 34/2026");
    const auto panels = window->findChild<QWidget*>("AdvOfficeStatusBar2")->findChildren<QLabel*>();
    ASSERT_GE(panels.size(), 3);
    EXPECT_EQ(panels[2]->text(), window->topPanelText(2));
    EXPECT_EQ(panels[2]->toolTip(), window->calculation().subject);
}

TEST_F(MainWindowTest, AmountInputsRefuseLettersAsTheyAreTyped)
{
    window->firstActivation();
    window->pages(); // every page built, as when each was shown once
    for (const char* name : {"edCastka", "edCastka2", "edOAValue", "edOATarifHV", "edOAValue2", "edOAPausalHVOst",
                             "edNPCValue", "edRizeniCastka", "edPalivo", "edCastkaBezJizdne", "edCastkaSJizdne"}) {
        auto* edit = window->findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_NE(qobject_cast<const AmountValidator*>(edit->validator()), nullptr) << name;
    }
    auto* amount = window->findChild<QLineEdit*>("edCastka");
    amount->clear();
    QTest::keyClicks(amount, "1 2x50,5Kc");
    EXPECT_EQ(amount->text(), "1 250,5");
    // An input for other text takes letters.
    auto* note = window->findChild<QLineEdit*>("edUrokPoznamka");
    note->clear();
    QTest::keyClicks(note, "1 2x");
    EXPECT_EQ(note->text(), "1 2x");
}

TEST_F(MainWindowTest, NewAsksBeforeDroppingRowsAndKeepsThemOnCancel)
{
    window->firstActivation();
    addRowToEveryGrid();

    messages.queueAnswer(msg::IdCancel);
    window->btnNewClick();
    EXPECT_EQ(messages.lastText(), "Chcete uložit data?");
    EXPECT_EQ(window->calculation().grid(Calculation::TariffFees).dataRowCount(), 1);
    EXPECT_TRUE(window->calculation().isModified());

    messages.queueAnswer(msg::IdNo);
    window->btnNewClick();
    for (int g = 0; g < Calculation::GridCount; ++g) {
        const CalcGrid& grid = window->calculation().grid(Calculation::GridId(g));
        EXPECT_EQ(grid.dataRowCount(), 0) << grid.name().toStdString();
        EXPECT_EQ(grid.rowCounter(), 1) << grid.name().toStdString();
    }
    EXPECT_FALSE(window->calculation().isModified());
    EXPECT_EQ(window->documentFile(), "");
}

TEST_F(MainWindowTest, YesWithACancelledSaveKeepsEverything)
{
    window->firstActivation();
    addRowToEveryGrid();
    messages.queueAnswer(msg::IdYes);
    window->btnNewClick(); // no file chosen: the save leaves the flag set
    EXPECT_TRUE(window->calculation().isModified());
    EXPECT_EQ(window->calculation().grid(Calculation::Claims).dataRowCount(), 1);
}

TEST_F(MainWindowTest, ClosingWithUnsavedRowsAsksAndCancelKeepsTheWindowOpen)
{
    window->firstActivation();
    window->show();
    addRowToEveryGrid();
    messages.queueAnswer(msg::IdCancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->calculation().grid(Calculation::Claims).dataRowCount(), 1);

    messages.queueAnswer(msg::IdNo);
    window->btnExitClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(messages.entries().size(), 2);
}

TEST_F(MainWindowTest, HelpTopicFollowsThePageOfTheFocusedControl)
{
    window->firstActivation();
    EXPECT_EQ(window->helpTopicFor(window->clientEdit()), 1);
    QTabWidget* fees = window->subPager(2);
    EXPECT_EQ(window->helpTopicFor(fees->widget(1)), 5);
    EXPECT_EQ(window->helpTopicFor(fees->widget(3)), help::kRegulationsTopic);
    EXPECT_EQ(window->helpTopicFor(window->subPager(6)->widget(0)), 11);
    EXPECT_EQ(window->helpTopicFor(nullptr), 1);

    // Every sub-page's topic: "Související předpisy" opens its own page, 1
    // where a sub-page has none of its own.
    const QList<QList<int>> topics{{}, {2, 3, 16}, {4, 5, 14, 16}, {6, 15, 16}, {7, 8, 16}, {9, 10, 1, 16}, {11, 12}};
    for (int p = 1; p < topics.size(); ++p)
        for (int i = 0; i < topics[p].size(); ++i)
            EXPECT_EQ(window->helpTopicFor(window->subPager(p)->widget(i)), topics[p][i]) << p << "/" << i;
}

TEST_F(MainWindowTest, RefusesToShrinkBelowItsMinimum)
{
    window->show();
    window->resize(500, 300);
    EXPECT_GE(window->width(), 800);
    EXPECT_GE(window->height(), 600);
}

} // namespace
