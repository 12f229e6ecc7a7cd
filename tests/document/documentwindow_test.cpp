// "Otevřít", "Uložit" and "Uložit jako" in the main window, with the file
// dialogs answered by the test.
#include "document/document.h"
#include "documentfixture.h"
#include "app/mainwindow.h"
#include "widgets/sidepager.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace doctest;

namespace {

class DocumentWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        for (const char* name :
             {"2t.csv", "czech.ini", "Product.ini", "cars.csv", "amortizace.csv", "phm.csv", "vzor.xml", "data.dtd"})
            QFile::copy(programFolder() + name, program.filePath(QString::fromUtf8(name)));
        window = std::make_unique<MainWindow>(program.path() + "/", &messages);
        window->firstActivation();
        window->setFileChooser([this](bool forSaving, const QString& folder) {
            chosen << (forSaving ? "save" : "open");
            folders << folder;
            return answer;
        });
        messages.clear();
    }

    QString path(const char* name) const { return files.filePath(QString::fromUtf8(name)); }

    void fillClientAndRows()
    {
        window->clientEdit()->setText("Klient");
        window->subjectEdit()->setPlainText("Věc");
        addRow(window->calculation(), Calculation::CourtActs, {"1.1.2020", "úkon", "100,00", ""});
        window->calculation().setModified(true);
    }

    QTemporaryDir program;
    QTemporaryDir files;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
    QString answer;      // what the file dialog returns
    QStringList chosen;  // which dialogs were shown
    QStringList folders; // the folders they started in
};

TEST_F(DocumentWindow, OpenShowsTheDocumentOnEveryPage)
{
    QFile::copy(goldenPath(), path("golden.xml"));
    answer = path("golden.xml");
    const QString startFolder = window->documentStartFolder();
    window->findChild<QPushButton*>("btnOpen")->click();

    EXPECT_EQ(chosen, QStringList({"open"}));
    EXPECT_EQ(folders, QStringList({startFolder}));
    EXPECT_EQ(window->documentFile(), answer);
    EXPECT_EQ(window->bottomPanelText(5), answer);
    EXPECT_EQ(window->clientEdit()->text(), QString::fromUtf8("Jan Novák & syn <s.r.o.>"));
    EXPECT_EQ(window->topPanelText(1), window->clientEdit()->text());
    EXPECT_TRUE(window->subjectEdit()->toPlainText().startsWith(QString::fromUtf8("Vymáhání faktury")));
    // Pages are built when first shown: each shows the document then.
    for (int p = 1; p < window->pagerMain()->count(); ++p)
        window->pagerMain()->setCurrentIndex(p);
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("mUrok")->toPlainText(), QString::fromUtf8("úroky\ndruhý řádek"));
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("mOdmenaAdvokata")->toPlainText(), QString::fromUtf8("odměna"));
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("mSoudniPoplatky")->toPlainText(), QString::fromUtf8("poplatky"));
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("mCestovniNahrady")->toPlainText(),
              QString::fromUtf8("cesty\tsem a tam"));
    EXPECT_EQ(window->calculation().grid(Calculation::Travel).dataRowCount(), 1);
    EXPECT_EQ(window->calculation().claims().dataRowCount(), 4);
    EXPECT_FALSE(window->calculation().isModified());
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
}

TEST_F(DocumentWindow, OpenAsksTheSaveQuestionAndStornoCancels)
{
    fillClientAndRows();
    answer = path("any.xml");
    messages.queueAnswer(msg::IdCancel);
    window->btnOpenClick();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].text, QString::fromUtf8("Chcete uložit data?"));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(window->calculation().grid(Calculation::CourtActs).dataRowCount(), 1);
    EXPECT_TRUE(window->calculation().isModified());
}

TEST_F(DocumentWindow, UnreadableFileChangesNothing)
{
    fillClientAndRows();
    answer = path("saved.xml");
    window->btnSaveClick();
    ASSERT_EQ(window->documentFile(), answer);
    addRow(window->calculation(), Calculation::CourtActs, {"2.1.2020", "úkon", "100,00", ""});
    window->calculation().setModified(true);

    writeAll(path("bad.xml"), "toto není XML");
    messages.queueAnswer(msg::IdNo); // drop the unsaved row: the file still must not reset anything
    answer = path("bad.xml");
    window->btnOpenClick();
    ASSERT_EQ(messages.entries().size(), 2);
    EXPECT_TRUE(messages.lastText().startsWith(QString::fromUtf8("Soubor nelze otevřít: ")))
        << messages.lastText().toStdString();
    EXPECT_EQ(window->documentFile(), path("saved.xml"));
    EXPECT_EQ(window->bottomPanelText(5), path("saved.xml"));
    EXPECT_EQ(window->calculation().grid(Calculation::CourtActs).dataRowCount(), 2);
    EXPECT_EQ(window->clientEdit()->text(), "Klient");
}

TEST_F(DocumentWindow, SaveAsksForANameOnceAndSaveAsAlways)
{
    fillClientAndRows();
    answer = path("a.xml");
    window->findChild<QPushButton*>("btnSave")->click();
    EXPECT_TRUE(QFile::exists(path("a.xml")));
    EXPECT_TRUE(QFile::exists(path("data.dtd")));
    EXPECT_FALSE(window->calculation().isModified());
    EXPECT_EQ(window->bottomPanelText(5), path("a.xml"));

    window->btnSaveClick(); // to the same file, no dialog
    EXPECT_EQ(chosen, QStringList({"save"}));
    EXPECT_TRUE(QFile::exists(path("a.xml.bak")));

    answer.clear(); // "Uložit jako" cancelled
    window->findChild<QPushButton*>("btnSaveAs")->click();
    EXPECT_EQ(chosen, QStringList({"save", "save"}));
    EXPECT_EQ(window->documentFile(), "");
}

TEST_F(DocumentWindow, SaveWithoutClientWarnsAndWritesNothing)
{
    fillClientAndRows();
    window->clientEdit()->clear();
    answer = path("a.xml");
    window->btnSaveAsClick();
    EXPECT_EQ(messages.lastText(), QString::fromUtf8("Zadejte jméno klienta a věc"));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(window->pagerMain()->currentIndex(), 0);
    EXPECT_EQ(window->documentFile(), "");
    EXPECT_TRUE(window->calculation().isModified());
}

TEST_F(DocumentWindow, FailedSaveKeepsModifiedAndAsksAgainNextTime)
{
    fillClientAndRows();
    answer = path("missing-folder") + "/a.xml";
    window->btnSaveClick();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("a.xml"))) << messages.lastText().toStdString();
    EXPECT_TRUE(window->calculation().isModified());
    EXPECT_EQ(window->documentFile(), "");
    EXPECT_EQ(window->bottomPanelText(5), "");
}

TEST_F(DocumentWindow, YesOfTheSaveQuestionSavesForReal)
{
    fillClientAndRows();
    answer = path("yes.xml");
    messages.queueAnswer(msg::IdYes);
    window->btnNewClick();
    EXPECT_TRUE(QFile::exists(path("yes.xml")));
    EXPECT_EQ(window->calculation().grid(Calculation::CourtActs).dataRowCount(), 0); // then "Nový" went on
    EXPECT_FALSE(window->calculation().isModified());
}

// Every edit the document stores counts as a change: the save question comes
// before "Nový", "Otevřít" or "Konec" drops it.
TEST_F(DocumentWindow, EveryStoredEditAsksBeforeItIsDropped)
{
    const struct {
        const char* what;
        std::function<void(MainWindow&)> edit;
    } edits[] = {
        {"client", [](MainWindow& w) { w.clientEdit()->setText("Jiný klient"); }},
        {"subject", [](MainWindow& w) { w.subjectEdit()->setPlainText("Jiná věc"); }},
        {"fee note",
         [](MainWindow& w) {
             w.pagerMain()->setCurrentIndex(2);
             auto* memo = w.findChild<QPlainTextEdit*>("mOdmenaAdvokata");
             memo->setPlainText(memo->toPlainText() + "x");
         }},
        {"report tick",
         [](MainWindow& w) {
             auto* list = w.findChild<QListWidget*>("clbReports");
             QListWidgetItem* item = list->item(2);
             item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
         }},
    };
    const std::function<void(MainWindow&)> actions[] = {
        [](MainWindow& w) { w.btnNewClick(); },
        [](MainWindow& w) { w.btnOpenClick(); },
        [](MainWindow& w) { w.btnExitClick(); },
    };
    for (const auto& e : edits) {
        for (const auto& action : actions) {
            fillClientAndRows();
            answer = path("saved.xml");
            window->setDocumentFile(QString());
            window->btnSaveClick();
            ASSERT_FALSE(window->calculation().isModified()) << e.what;
            e.edit(*window);
            EXPECT_TRUE(window->calculation().isModified()) << e.what;
            messages.clear();
            chosen.clear();
            messages.queueAnswer(msg::IdCancel);
            action(*window);
            ASSERT_EQ(messages.entries().size(), 1) << e.what;
            EXPECT_EQ(messages.entries()[0].text, QString::fromUtf8("Chcete uložit data?")) << e.what;
            EXPECT_TRUE(chosen.isEmpty()) << e.what;
            EXPECT_EQ(window->calculation().grid(Calculation::CourtActs).dataRowCount(), 1) << e.what;
            window->calculation().clearGrids();
            window->calculation().setModified(false);
        }
    }
    // "Nový" leaves nothing unsaved behind it.
    window->clientEdit()->setText("Klient");
    messages.queueAnswer(msg::IdNo);
    window->btnNewClick();
    EXPECT_FALSE(window->calculation().isModified());
}

TEST_F(DocumentWindow, NameWithADotIsSavedAsXmlAndListedByOpen)
{
    fillClientAndRows();
    answer = path("Novak s.r.o");
    window->btnSaveClick();
    EXPECT_TRUE(QFile::exists(path("Novak s.r.o.xml")));
    EXPECT_FALSE(QFile::exists(path("Novak s.r.o")));
    EXPECT_EQ(window->documentFile(), path("Novak s.r.o.xml"));
    EXPECT_EQ(QDir(files.path()).entryList({"*.xml", "*.XML"}, QDir::Files), QStringList({"Novak s.r.o.xml"}));
}

TEST_F(DocumentWindow, OpeningShowsOneMessageForAllItsWarnings)
{
    QByteArray body = "<UrokZProdleni>";
    for (int i = 0; i < 3; ++i)
        body += "<UrokPohledavka amount=\"100\" date=\"1.2.2014\" interest=\"1.3.2014\" pct=\"0.0025\"/>";
    for (int i = 0; i < 20; ++i)
        body += "<UrokPohledavka amount=\"\" date=\"1.2.2014\" interest=\"1.3.2014\" pct=\"8\"/>";
    body += "</UrokZProdleni>";
    writeAll(path("fees.xml"), inDocument(body));
    ASSERT_TRUE(window->openDocument(path("fees.xml")));
    ASSERT_EQ(messages.entries().size(), 1) << messages.texts().join("\n---\n").toStdString();
    EXPECT_TRUE(messages.lastText().contains(QString::fromUtf8("řádky 1, 2, 3"))) << messages.lastText().toStdString();
    EXPECT_EQ(window->calculation().claims().dataRowCount(), 3);
    EXPECT_TRUE(window->calculation().isModified());
}

TEST_F(DocumentWindow, SaveThatHadToReplaceCharactersSaysSo)
{
    fillClientAndRows();
    window->clientEdit()->setText(QStringLiteral("Klient") + QChar(0xD800));
    answer = path("a.xml");
    window->btnSaveClick();
    EXPECT_FALSE(window->calculation().isModified());
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Klient"))) << messages.lastText().toStdString();
    ASSERT_TRUE(window->openDocument(path("a.xml")));
    EXPECT_EQ(window->clientEdit()->text(), QStringLiteral("Klient") + QChar(0xFFFD));
}

TEST_F(DocumentWindow, StornoWhileALargeFileIsReadChangesNothing)
{
    fillClientAndRows();
    answer = path("saved.xml");
    window->btnSaveClick();
    QByteArray body = "<SoudniPoplatky>";
    for (int i = 0; i < 20000; ++i)
        body += "<PoplatkyZaUkony date=\"1.1.2020\" text=\"úkon\" amount=\"1,00\" note=\"\"/>";
    body += "</SoudniPoplatky>";
    writeAll(path("large.xml"), inDocument(body));
    // The window answers while it reads: "Storno" is pressed then.
    bool pressed = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (QProgressDialog* progress = window->openProgress()) {
            progress->cancel();
            pressed = true;
        }
    });
    EXPECT_FALSE(window->openDocument(path("large.xml")));
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    EXPECT_EQ(window->documentFile(), path("saved.xml"));
    EXPECT_EQ(window->calculation().grid(Calculation::CourtActs).dataRowCount(), 1);
    EXPECT_EQ(window->openProgress(), nullptr);
    // Read to the end, it opens.
    EXPECT_TRUE(window->openDocument(path("large.xml")));
    EXPECT_EQ(window->calculation().grid(Calculation::CourtActs).dataRowCount(), 20000);
}

} // namespace
