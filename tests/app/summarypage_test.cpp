// "Souhrn" under the home page: the summary and the petition follow the
// calculation at once, "Kopírovat" copies the wording, and the reports print
// the summary (main report) and the wording on request (interest report).
#include "app/mainwindow.h"
#include "app/summarypage.h"
#include "document/document.h"
#include "reports/ui/reportpreview.h"
#include "shell/messages.h"
#include "widgets/sidepager.h"
#include "shippedfiles.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

class SummaryPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyShippedFiles(dir.path()); // the central bank's rates for the statement
        window = std::make_unique<MainWindow>(dir.path() + "/", &messages);
        window->firstActivation();
        page = window->summaryPage();
        ASSERT_NE(page, nullptr);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ReportPreview*>(w))
                w->close();
    }

    // The matter of the petition's example: principal first, two payments.
    void enterMatter()
    {
        Calculation& calc = window->calculation();
        calc.claims().addRow({"25000", "10.01.2025", "13.12.2026", "", "", "", "", "", "jistina", ""});
        calc.payments().addRow({"5000", "01.03.2025", "1"});
        calc.payments().addRow({"8000", "15.09.2025", "1"});
    }

    QStringList gridLines() const
    {
        QStringList lines;
        const QTableWidget* grid = page->grid();
        for (int r = 0; r < grid->rowCount(); ++r)
            lines << grid->item(r, 0)->text() + "\t" + plain(grid->item(r, 1)->text()) + "\t"
                         + grid->item(r, 2)->text();
        return lines;
    }

    // Every text the report laid out, one string.
    static QString reportText(const report::LaidOutReport& laid)
    {
        QStringList texts;
        for (const report::Page& p : laid.pages)
            for (const report::Box& b : p.boxes)
                texts << b.text;
        return plain(texts.join(' '));
    }

    ReportPreview* shownPreview() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }

    QTemporaryDir dir;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
    SummaryPage* page = nullptr;
};

TEST_F(SummaryPageTest, IsASubPageOfTheHomePage)
{
    auto* home = qobject_cast<QTabWidget*>(window->pagerMain()->widget(0));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->objectName(), "pagerHome");
    ASSERT_EQ(home->count(), 2);
    EXPECT_EQ(home->tabText(1), QString::fromUtf8("Souhrn"));
    EXPECT_TRUE(home->widget(1)->isAncestorOf(page));
    // The client and the subject stay where tests and the help find them.
    EXPECT_NE(window->findChild<QWidget*>("edKlient"), nullptr);
}

TEST_F(SummaryPageTest, FollowsEveryChangeWhileInView)
{
    window->show();
    window->pagerMain()->setCurrentIndex(0);
    qobject_cast<QTabWidget*>(window->pagerMain()->widget(0))->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(page->grid()->rowCount(), 0);

    enterMatter();
    QApplication::processEvents();
    EXPECT_EQ(gridLines(), (QStringList{QString::fromUtf8("Jistina\t12 000,00\tProdlení"),
                                        QString::fromUtf8("Úrok z prodlení\t3 504,00\tProdlení"),
                                        QString::fromUtf8("Celkem\t15 504,00\t")}));
    EXPECT_TRUE(plain(page->petitionBox()->toPlainText())
                    .startsWith(QString::fromUtf8("Žalovaný je povinen zaplatit žalobci částku 12 000 Kč")));
    EXPECT_TRUE(page->petitionBox()->isReadOnly());

    window->calculation().grid(Calculation::CourtProceedings).addRow({"01.02.2025", "řízení", "1 000,00", ""});
    page->costsTick()->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(gridLines().contains(QString::fromUtf8("Soudní poplatky\t1 000,00\tSoudní poplatky")));
    EXPECT_TRUE(plain(page->petitionBox()->toPlainText())
                    .contains(QString::fromUtf8("II. Žalovaný je povinen zaplatit žalobci náhradu nákladů řízení ve "
                                                "výši 1 000 Kč")));

    // Deleting the claim leaves only the court fee.
    window->calculation().deleteRow(Calculation::Claims, 1);
    QApplication::processEvents();
    EXPECT_EQ(gridLines().first(), QString::fromUtf8("Soudní poplatky\t1 000,00\tSoudní poplatky"));
    EXPECT_FALSE(page->copyButton()->isEnabled());
}

// The tick "včetně nákladů řízení" is the calculation's: ticking it is a
// change to save, the document keeps it (one attribute, written only when
// ticked) and opening brings it back; a document without it, and a new
// calculation, start unticked.
TEST_F(SummaryPageTest, CostsTickIsSavedWithTheDocument)
{
    enterMatter();
    window->calculation().grid(Calculation::CourtProceedings).addRow({"01.02.2025", "řízení", "1 000,00", ""});
    window->clientEdit()->setText(QString::fromUtf8("Novák"));
    window->subjectEdit()->setPlainText(QString::fromUtf8("žaloba o zaplacení"));
    window->calculation().setModified(false);
    page->costsTick()->setChecked(true);
    EXPECT_TRUE(window->calculation().isModified());

    auto saveAs = [this](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // The template and the document type as they ship.
        EXPECT_TRUE(document::save(path, window->calculation(), QStringLiteral(TOLARIUS_BIN_DIR)).ok());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return std::make_pair(path, file.readAll());
    };
    const auto [ticked, tickedBytes] = saveAs("ticked.xml");
    EXPECT_TRUE(tickedBytes.contains("petitNaklady=\"1\"")) << tickedBytes.toStdString();
    page->costsTick()->setChecked(false);
    const auto [unticked, untickedBytes] = saveAs("unticked.xml");
    EXPECT_FALSE(untickedBytes.contains("petitNaklady"));

    ASSERT_TRUE(window->openDocument(ticked));
    EXPECT_TRUE(page->costsTick()->isChecked());
    EXPECT_FALSE(window->calculation().isModified());
    page->refresh();
    EXPECT_TRUE(plain(page->currentPetition().text)
                    .contains(QString::fromUtf8("Žalovaný je povinen zaplatit žalobci náhradu nákladů řízení")));
    ASSERT_TRUE(window->openDocument(unticked));
    EXPECT_FALSE(page->costsTick()->isChecked());

    ASSERT_TRUE(window->openDocument(ticked));
    window->btnNewClick();
    EXPECT_FALSE(page->costsTick()->isChecked());
    EXPECT_FALSE(window->calculation().petitionWithCosts);
}

TEST_F(SummaryPageTest, CopyPutsTheWordingOnTheClipboard)
{
    enterMatter();
    page->refresh();
    ASSERT_TRUE(page->copyButton()->isEnabled());
    EXPECT_EQ(page->copyButton()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    page->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), page->currentPetition().text);
    EXPECT_FALSE(page->currentPetition().text.isEmpty());
}

TEST_F(SummaryPageTest, MainReportEndsWithTheSummary)
{
    enterMatter();
    window->pagerMain()->setCurrentIndex(3);
    window->btnReportClick();
    ReportPreview* shown = shownPreview();
    ASSERT_NE(shown, nullptr);
    const QString text = reportText(shown->report());
    EXPECT_TRUE(text.contains(QString::fromUtf8("Souhrn"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("15 504,00"))) << text.toStdString();
    EXPECT_EQ(shown->report().pages.size(), 1);
}

// The interest report's preview is modal: its text is taken and the preview
// closed from within its own event loop.
QString interestReportText(MainWindow& window)
{
    QString text;
    QTimer::singleShot(0, [&text] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible()) {
                QStringList texts;
                for (const report::Page& page : p->report().pages)
                    for (const report::Box& b : page.boxes)
                        texts << b.text;
                text = plain(texts.join(' '));
                p->close();
            }
    });
    window.pagerMain()->setCurrentIndex(1);
    window.btnReportClick();
    return text;
}

TEST_F(SummaryPageTest, InterestReportPrintsTheWordingWhenTicked)
{
    enterMatter();
    const QString without = interestReportText(*window);
    EXPECT_TRUE(without.contains(QString::fromUtf8("Pohledávky"))) << without.toStdString();
    EXPECT_FALSE(without.contains(QString::fromUtf8("Návrh petitu")));

    auto* tick = window->findChild<QCheckBox*>("chbTiskPetitu");
    ASSERT_NE(tick, nullptr);
    EXPECT_FALSE(tick->isChecked());
    tick->setChecked(true);
    const QString with = interestReportText(*window);
    EXPECT_TRUE(with.contains(QString::fromUtf8("Návrh petitu"))) << with.toStdString();
    EXPECT_TRUE(with.contains(QString::fromUtf8("Žalovaný je povinen zaplatit žalobci"))) << with.toStdString();
}

} // namespace
