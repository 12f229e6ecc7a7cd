// The check list of the sections and the preview's own buttons.
#include "reportfixture.h"
#include "reports/exportcells.h"
#include "reports/reports.h"
#include "reports/ui/printchoicespage.h"
#include "reports/ui/reportpreview.h"
#include "shell/messages.h"
#include "shell/failingwrites.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PrintChoicesPage, ListsTheSectionsAndKeepsTheTicksInTheCalculation)
{
    Calculation calc;
    calc.reportChoices.fill(false);
    PrintChoicesPage page(calc);
    QListWidget* list = page.checkList();
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->objectName(), u("clbReports"));
    EXPECT_EQ(list->item(0)->text(), u("Odměna advokáta - tarifní"));
    EXPECT_EQ(list->item(2)->text(), u("Odměna advokáta - náhrada za zmeškaný čas"));
    EXPECT_EQ(list->item(6)->text(), u("Prokázané jízdné"));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);

    page.tickAll();
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked) << i;
    EXPECT_TRUE(calc.reportChoices[Calculation::ReportFares]);

    // the keyboard is enough: Space unticks the current item
    page.show();
    list->setFocus();
    list->setCurrentRow(3);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_FALSE(calc.reportChoices[Calculation::ReportProceedings]);
    EXPECT_TRUE(calc.reportChoices[Calculation::ReportActs]);

    // an opened document's ticks show when the page comes into view again
    page.hide();
    calc.reportChoices[Calculation::ReportTravel] = false;
    page.show();
    EXPECT_EQ(list->item(5)->checkState(), Qt::Unchecked);
    if (!qEnvironmentVariableIsEmpty("TOLARIUS_PICTURES")) {
        page.resize(500, 260);
        page.grab().save(qEnvironmentVariable("TOLARIUS_PICTURES") + QStringLiteral("/print-choices.png"));
    }
}

TEST(ReportPreview, NothingToPrintIsSaidInsteadOfAnEmptyPreview)
{
    Calculation calc;
    RecordingMessages messages;
    EXPECT_EQ(previewReport(report::interestReport(calc), messages, nullptr, true), nullptr);
    calc.reportChoices.fill(false);
    fillEverySection(calc);
    EXPECT_EQ(previewReport(report::mainReport(calc, true, true), messages, nullptr, false), nullptr);
    EXPECT_EQ(messages.texts(), (QStringList{u("Není co tisknout."), u("Není co tisknout.")}));
}

TEST(ReportPreview, SavesPdfAndExportsXlsxCsvOrOdf)
{
    Calculation calc;
    fillEverySection(calc);
    RecordingMessages messages;
    ReportPreview* preview = previewReport(report::mainReport(calc, true, true), messages, nullptr, false);
    ASSERT_NE(preview, nullptr);
    auto* bar = preview->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(preview->savePdfAction()));
    EXPECT_EQ(preview->savePdfAction()->text(), u("Uložit jako PDF"));
    EXPECT_EQ(preview->exportAction()->text(), u("Exportovat"));

    QTemporaryDir dir;
    QString answer;
    QString proposed;
    QString offered;
    preview->setAskPath([&](const QString&, const QString& name, const QString& filters) {
        proposed = name;
        offered = filters;
        return answer;
    });
    answer = dir.filePath(QStringLiteral("sestava"));
    preview->savePdfAction()->trigger();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sestava.pdf"))));
    // A name without one of the offered suffixes is the first choice, XLSX;
    // a dot in the client's name is no suffix.
    preview->exportAction()->trigger();
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("sestava.xlsx"))).startsWith("PK"));
    EXPECT_TRUE(offered.startsWith(u("Sešit XLSX (*.xlsx);;Tabulka CSV (*.csv);;"))) << offered.toStdString();
    answer = dir.filePath(QStringLiteral("Novák s.r.o"));
    preview->exportAction()->trigger();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Novák s.r.o.xlsx"))));
    answer = dir.filePath(QStringLiteral("sestava.csv"));
    preview->exportAction()->trigger();
    EXPECT_TRUE(readAll(answer).startsWith("\xEF\xBB\xBF"));
    answer = dir.filePath(QStringLiteral("sestava.odt"));
    preview->exportAction()->trigger();
    EXPECT_TRUE(QFile::exists(answer));
    EXPECT_TRUE(messages.isEmpty());

    answer = dir.filePath(QStringLiteral("chybí/sestava.pdf"));
    preview->savePdfAction()->trigger();
    EXPECT_EQ(messages.lastText(), u("Soubor „sestava.pdf“ se nepodařilo uložit.\n"
                                     "Složka neexistuje: soubor nebyl uložen.\n"
                                     "Technický údaj: No such file or directory"));

    // A PDF that does not fit leaves the one saved before, whichever button
    // wrote it: "Uložit jako PDF" or printing to a PDF file.
    const QString saved = dir.filePath(QStringLiteral("sestava.pdf"));
    const QByteArray before = readAll(saved);
    ASSERT_TRUE(before.startsWith("%PDF"));
    answer = saved;
    {
        const FileSizeLimit fullDisk(64);
        preview->savePdfAction()->trigger();
    }
    EXPECT_EQ(readAll(saved), before);
    EXPECT_TRUE(messages.lastText().startsWith(u("Soubor „sestava.pdf“ se nepodařilo uložit.\n"
                                                 "Soubor je pro tento disk příliš velký: soubor nebyl uložen")))
        << messages.lastText().toStdString();
    messages.clear();
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    preview->printer()->setOutputFileName(saved);
    {
        const FileSizeLimit fullDisk(64);
        preview->paintOn(preview->printer());
    }
    EXPECT_EQ(readAll(saved), before);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(u("Soubor „sestava.pdf“ se nepodařilo uložit.")));
    messages.clear();
    QFile::remove(saved);
    preview->paintOn(preview->printer());
    EXPECT_TRUE(readAll(saved).startsWith("%PDF"));
    EXPECT_TRUE(messages.isEmpty());

    preview->close();
}

// The preview fills the screen with the page as wide as the window, its own
// buttons first in the tool bar; the save dialogs start in the documents
// folder with the client's name.
TEST(ReportPreview, OpensMaximisedAtTheWidthOfThePageAndProposesTheClientsName)
{
    Calculation calc;
    fillEverySection(calc);
    RecordingMessages messages;
    ReportPreview* preview = previewReport(report::mainReport(calc, true, true), messages, nullptr, false);
    ASSERT_NE(preview, nullptr);
    QTest::qWait(50);
    // (a window manager may take the state back from a dialog, not its size)
    const QSize room = preview->screen()->availableGeometry().size();
    EXPECT_TRUE(preview->isMaximized() || preview->frameGeometry().width() >= room.width())
        << preview->width() << "x" << preview->height();
    auto* fitWidth = preview->findChild<QAction*>(QStringLiteral("fitWidthAction"));
    ASSERT_NE(fitWidth, nullptr);
    EXPECT_TRUE(fitWidth->isChecked());
    auto* bar = preview->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().value(0), preview->savePdfAction());
    EXPECT_EQ(bar->actions().value(1), preview->exportAction());
    QWidget* exportButton = bar->widgetForAction(preview->exportAction());
    ASSERT_NE(exportButton, nullptr);
    EXPECT_TRUE(exportButton->isVisible());

    QStringList proposed;
    preview->setAskPath([&](const QString&, const QString& name, const QString&) {
        proposed << name;
        return QString();
    });
    preview->savePdfAction()->trigger();
    preview->exportAction()->trigger();
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // "s.r.o." loses its last dot, which would run into the suffix
    EXPECT_EQ(proposed, (QStringList{documents.filePath(u("Žluťoučký kůň, s.r.o.pdf")),
                                     documents.filePath(u("Žluťoučký kůň, s.r.o.xlsx"))}));
    // without a client, the report's title
    report::LaidOutReport nameless = preview->report();
    nameless.client.clear();
    EXPECT_EQ(report::proposedFileName(nameless), u("Tisková sestava"));

    if (!qEnvironmentVariableIsEmpty("TOLARIUS_PICTURES")) {
        QTest::qWait(1000); // a window manager maximises it meanwhile
        preview->grab().save(qEnvironmentVariable("TOLARIUS_PICTURES") + QStringLiteral("/preview.png"));
    }
    preview->close();
}

} // namespace
