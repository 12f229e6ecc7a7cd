// "Tisk" in the main window: which report the button makes, and the check
// list of the sections on the settings sub-page "Tisk".
#include "reports/ui/reportpreview.h"
#include "shell/messages.h"
#include "app/mainwindow.h"
#include "widgets/sidepager.h"
#include "testsupport.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

class MainWindowPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<MainWindow>(dir.path() + "/", &messages);
    }

    QList<ReportPreview*> previews() const
    {
        QList<ReportPreview*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible())
                found << p;
        return found;
    }

    QTemporaryDir dir;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowPrintTest, FirstActivationTicksEverySection)
{
    window->calculation().reportChoices.fill(false);
    window->firstActivation();
    auto* list = window->findChild<QListWidget*>("clbReports");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(window->subPager(6)->widget(1)->findChild<QListWidget*>("clbReports"), list);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked) << i;
    for (bool ticked : window->calculation().reportChoices)
        EXPECT_TRUE(ticked);
}

TEST_F(MainWindowPrintTest, NothingToPrintOnEitherReport)
{
    window->pagerMain()->setCurrentIndex(1); // "Prodlení": the interest report
    window->btnReportClick();
    window->pagerMain()->setCurrentIndex(6);
    window->btnReportClick();
    EXPECT_EQ(messages.texts(), QStringList({"Není co tisknout.", "Není co tisknout."}));
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(MainWindowPrintTest, AnyOtherPageShowsTheMainReportWithoutBlocking)
{
    window->calculation().grid(Calculation::CourtActs).addRow({"01.02.2020", "Odvolání", "2 000,00", ""});
    window->pagerMain()->setCurrentIndex(3);
    window->btnReportClick();
    const QList<ReportPreview*> shown = previews();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown.first()->isModal());
    EXPECT_EQ(shown.first()->report().title, "Tisková sestava");
    EXPECT_EQ(shown.first()->report().pages.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    shown.first()->close();
}

} // namespace
