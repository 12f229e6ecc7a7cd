// The window's document handling: the lock of a shared document and the
// read-only opening, the check for changes by someone else before saving,
// the title, the recent files and the remembered folder.
#include "app/documentlock.h"
#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "shell/messages.h"
#include "shippedfiles.h"
#include "testsupport.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>
#include <QToolButton>

namespace {

class DocumentHandling : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(files.isValid());
        copyShippedFiles(program.path());
        const QDir bin(QStringLiteral(TOLARIUS_BIN_DIR));
        for (const char* name : {"vzor.xml", "data.dtd"})
            QFile::copy(bin.filePath(QString::fromUtf8(name)), program.filePath(QString::fromUtf8(name)));
        window = newWindow(messages);
    }

    // Another window on the same settings: a second start of the program, or
    // a colleague's program on the same shared folder.
    std::unique_ptr<MainWindow> newWindow(RecordingMessages& shown)
    {
        auto w = std::make_unique<MainWindow>(program.path() + "/", &shown);
        w->firstActivation();
        w->setFileChooser([this](bool forSaving, const QString& start) {
            starts << QString(forSaving ? "save " : "open ") + start;
            return answer;
        });
        shown.clear();
        return w;
    }

    QString path(const char* name) const { return files.filePath(QString::fromUtf8(name)); }

    // A calculation saved as `name` by `w`.
    void saveAs(MainWindow& w, const char* name, const char* client = "Novák s.r.o")
    {
        w.clientEdit()->setText(QString::fromUtf8(client));
        w.subjectEdit()->setPlainText("Věc");
        answer = path(name);
        w.btnSaveAsClick();
        answer.clear();
    }

    static QByteArray contentOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir program;
    QTemporaryDir files;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
    QString answer;
    QStringList starts;
};

TEST_F(DocumentHandling, SecondOpenerIsToldWhoHoldsTheDocumentAndMayOnlyRead)
{
    saveAs(*window, "spis.xml");
    ASSERT_EQ(window->documentFile(), path("spis.xml"));
    EXPECT_TRUE(window->holdsDocumentLock());
    EXPECT_TRUE(QFile::exists(path(".~lock.spis.xml#")));

    RecordingMessages colleagueSees;
    auto colleague = newWindow(colleagueSees);
    colleagueSees.queueAnswer(msg::IdNo);
    EXPECT_FALSE(colleague->openDocument(path("spis.xml")));
    ASSERT_EQ(colleagueSees.entries().size(), 1);
    const QString told = colleagueSees.lastText();
    EXPECT_TRUE(told.startsWith(QString::fromUtf8("Dokument má otevřený uživatel ") + doclock::currentUserName()
                                + QString::fromUtf8(" na počítači ")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("jen pro čtení"))) << told.toStdString();
    EXPECT_EQ(colleague->documentFile(), "");

    colleagueSees.clear();
    colleagueSees.queueAnswer(msg::IdYes);
    ASSERT_TRUE(colleague->openDocument(path("spis.xml")));
    EXPECT_TRUE(colleague->documentReadOnly());
    EXPECT_FALSE(colleague->holdsDocumentLock());
    EXPECT_EQ(colleague->windowTitle(), QString::fromUtf8("spis.xml[*] (jen pro čtení) – Tolarius"));
    EXPECT_EQ(colleague->clientEdit()->text(), QString::fromUtf8("Novák s.r.o"));

    // Saving asks for another name: the holder's file is not written.
    const QByteArray holders = contentOf(path("spis.xml"));
    colleague->subjectEdit()->setPlainText("Věc kolegy");
    colleagueSees.clear();
    answer = path("spis.xml");
    colleague->btnSaveClick();
    EXPECT_EQ(contentOf(path("spis.xml")), holders);
    EXPECT_TRUE(colleague->calculation().isModified());
    ASSERT_EQ(colleagueSees.entries().size(), 2) << colleagueSees.texts().join("\n").toStdString();
    EXPECT_TRUE(colleagueSees.lastText().contains(QString::fromUtf8("zvolte jiný název")))
        << colleagueSees.lastText().toStdString();

    answer = path("kopie.xml");
    colleague->btnSaveClick();
    EXPECT_EQ(colleague->documentFile(), path("kopie.xml"));
    EXPECT_FALSE(colleague->documentReadOnly());
    EXPECT_TRUE(colleague->holdsDocumentLock());
    EXPECT_FALSE(colleague->calculation().isModified());
    EXPECT_EQ(contentOf(path("spis.xml")), holders);

    // The holder ends: the document is free.
    window->close();
    EXPECT_FALSE(QFile::exists(path(".~lock.spis.xml#")));
    colleagueSees.clear();
    ASSERT_TRUE(colleague->openDocument(path("spis.xml")));
    EXPECT_TRUE(colleagueSees.isEmpty()) << colleagueSees.lastText().toStdString();
    EXPECT_TRUE(colleague->holdsDocumentLock());
    EXPECT_FALSE(QFile::exists(path(".~lock.kopie.xml#")));
}

TEST_F(DocumentHandling, ANewCalculationLetsGoOfTheDocument)
{
    saveAs(*window, "spis.xml");
    ASSERT_TRUE(QFile::exists(path(".~lock.spis.xml#")));
    window->btnNewClick();
    EXPECT_FALSE(window->holdsDocumentLock());
    EXPECT_FALSE(QFile::exists(path(".~lock.spis.xml#")));

    // Opened again by the same window: no question, the lock is its own.
    ASSERT_TRUE(window->openDocument(path("spis.xml")));
    ASSERT_TRUE(window->openDocument(path("spis.xml")));
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    EXPECT_TRUE(window->holdsDocumentLock());
    EXPECT_FALSE(window->documentReadOnly());
}

TEST_F(DocumentHandling, SaveAsksBeforeOverwritingAChangeBySomeoneElse)
{
    saveAs(*window, "spis.xml");
    window->subjectEdit()->setPlainText("Moje zmena");
    window->btnSaveClick(); // unchanged on disk: no question
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();

    // Someone (a program that takes no lock) writes the file meanwhile.
    const QByteArray theirs = contentOf(path("spis.xml")).replace("Moje zmena", "Cizi zmena, delsi");
    {
        QFile f(path("spis.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(theirs);
    }
    window->subjectEdit()->setPlainText("Moje druha zmena");
    messages.queueAnswer(msg::IdNo);
    window->btnSaveClick();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(QString::fromUtf8("Soubor „spis.xml“ mezitím změnil někdo jiný")))
        << messages.lastText().toStdString();
    EXPECT_EQ(contentOf(path("spis.xml")), theirs);
    EXPECT_TRUE(window->calculation().isModified());

    messages.queueAnswer(msg::IdYes);
    window->btnSaveClick();
    EXPECT_NE(contentOf(path("spis.xml")), theirs);
    EXPECT_TRUE(contentOf(path("spis.xml")).contains("Moje druha zmena"));
    EXPECT_FALSE(window->calculation().isModified());
}

TEST_F(DocumentHandling, TitleNamesTheFileAndFollowsEveryChange)
{
    EXPECT_EQ(window->windowTitle(), "Tolarius[*]");
    EXPECT_FALSE(window->isWindowModified());
    window->clientEdit()->setText("Novák");
    EXPECT_TRUE(window->isWindowModified());
    saveAs(*window, "spis.xml");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("spis.xml[*] – Tolarius"));
    EXPECT_FALSE(window->isWindowModified());
    window->subjectEdit()->setPlainText("Jiná věc");
    EXPECT_TRUE(window->isWindowModified());
    // What the window system is given: the name first, "*" after it.
    window->winId();
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->title(), QString::fromUtf8("spis.xml* – Tolarius"));
    window->calculation().setModified(false);
    EXPECT_FALSE(window->isWindowModified());
    window->calculation().setModified(true);
    EXPECT_TRUE(window->isWindowModified());
    messages.queueAnswer(msg::IdNo);
    window->btnNewClick();
    EXPECT_EQ(window->windowTitle(), "Tolarius[*]");
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(DocumentHandling, DialogsStartInTheLastFolderWithTheClientsName)
{
    window->clientEdit()->setText(QString::fromUtf8("Novák: s.r.o"));
    window->subjectEdit()->setPlainText("Věc");
    answer = files.filePath("spis"); // typed without ".xml"
    window->btnSaveClick();
    ASSERT_EQ(starts.size(), 1);
    EXPECT_TRUE(starts[0].startsWith("save ")) << starts[0].toStdString();
    EXPECT_TRUE(starts[0].endsWith(QString::fromUtf8("/Novák_ s.r.o.xml"))) << starts[0].toStdString();
    EXPECT_TRUE(QFile::exists(path("spis.xml")));

    window->btnOpenClick();
    EXPECT_EQ(starts.last(), "open " + QFileInfo(path("spis.xml")).absolutePath());

    // A later start remembers it too.
    RecordingMessages later;
    auto next = newWindow(later);
    EXPECT_EQ(next->documentStartFolder(), QFileInfo(path("spis.xml")).absolutePath());
    // A folder since deleted is not offered.
    next->settings().setLastFolder(files.filePath("smazaná"));
    EXPECT_NE(next->documentStartFolder(), files.filePath("smazaná"));
}

TEST_F(DocumentHandling, RecentFilesUnderOpen)
{
    auto* button = window->findChild<QToolButton*>("btnRecentFiles");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->menu(), window->recentFilesMenu());
    EXPECT_TRUE((button->focusPolicy() & Qt::TabFocus) != 0);
    ASSERT_EQ(window->recentFilesMenu()->actions().size(), 1);
    EXPECT_FALSE(window->recentFilesMenu()->actions()[0]->isEnabled());

    saveAs(*window, "a.xml");
    saveAs(*window, "b.xml");
    ASSERT_TRUE(window->openDocument(path("a.xml")));
    EXPECT_EQ(window->settings().recentFiles(), QStringList({path("a.xml"), path("b.xml")}));
    QList<QAction*> actions = window->recentFilesMenu()->actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[0]->text().startsWith("&1 a.xml")) << actions[0]->text().toStdString();
    EXPECT_TRUE(actions[1]->text().startsWith("&2 b.xml")) << actions[1]->text().toStdString();

    // Chosen from the menu: opened, and at the head of the list.
    actions[1]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->documentFile(), path("b.xml"));
    EXPECT_EQ(window->settings().recentFiles().first(), path("b.xml"));

    // Remembered by the next start.
    RecordingMessages later;
    auto next = newWindow(later);
    EXPECT_EQ(next->settings().recentFiles(), QStringList({path("b.xml"), path("a.xml")}));

    // A file that has gone is taken off the list, with a message.
    QFile::remove(path("a.xml"));
    EXPECT_FALSE(next->openRecentFile(path("a.xml")));
    ASSERT_EQ(later.entries().size(), 1);
    EXPECT_EQ(later.lastText(), recentfiles::missingText(path("a.xml")));
    EXPECT_EQ(next->settings().recentFiles(), QStringList({path("b.xml")}));
    EXPECT_TRUE(next->recentFilesMenu()->actions()[0]->text().startsWith("&1 b.xml"));
}

TEST_F(DocumentHandling, OpeningANamedFileThatIsNotThereSaysSo)
{
    EXPECT_FALSE(window->openDocumentFile(path("není.xml")));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.lastText(), QString::fromUtf8("Soubor „%1“ neexistuje.").arg(path("není.xml")));
}

} // namespace
