// The window as a desktop program: a menu bar with the usual keys, whose
// commands are the very actions the buttons trigger; its own icon and the
// name of its desktop entry; a calculator that is missing said in Czech; and
// "O programu" with the version and where the figures come from.
#include "app/aboutdialog.h"
#include "app/desktopidentity.h"
#include "app/mainwindow.h"
#include "interest/rateupdate.h"
#include "shell/messages.h"
#include "shell/versioninfo.h"
#include "shippedfiles.h"
#include "testsupport.h"
#include "widgets/sidepager.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using testsupport::u;

namespace {

class WindowMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyShippedFiles(dir.path());
        window = std::make_unique<MainWindow>(dir.path() + "/", &messages);
        window->firstActivation();
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowMenu, MenusCarryTheCommandsWithTheirStandardKeys)
{
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions())
        titles << menu->text().remove('&');
    EXPECT_EQ(titles, QStringList({"Soubor", u("Úpravy"), u("Nápověda")}));

    const struct {
        const char* action;
        QKeySequence::StandardKey key;
        const char* menu;
    } commands[] = {
        {"actNew", QKeySequence::New, "menuSoubor"},
        {"actOpen", QKeySequence::Open, "menuSoubor"},
        {"actSave", QKeySequence::Save, "menuSoubor"},
        {"actSaveAs", QKeySequence::SaveAs, "menuSoubor"},
        {"actReport", QKeySequence::Print, "menuSoubor"},
        {"actExit", QKeySequence::Quit, "menuSoubor"},
        {"actHelp", QKeySequence::HelpContents, "menuNapoveda"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.action);
        QAction* a = action(c.action);
        ASSERT_NE(a, nullptr);
        // The platform's key where it has one (offscreen it has none for
        // "Uložit jako" and "Konec"; the usual keys stand in).
        if (!QKeySequence::keyBindings(c.key).isEmpty()) {
            EXPECT_EQ(a->shortcut(), QKeySequence(c.key));
        }
        EXPECT_FALSE(a->shortcut().isEmpty());
        EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
        EXPECT_TRUE(window->findChild<QMenu*>(c.menu)->actions().contains(a));
    }
    // The keys asked for, as this desktop binds them.
    EXPECT_EQ(action("actNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(action("actSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(action("actExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(action("actHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    // "Soubor" lists the recent files, the same list as the drop-down beside "Otevřít".
    EXPECT_TRUE(window->findChild<QMenu*>("menuSoubor")->actions().contains(window->recentFilesMenu()->menuAction()));
    EXPECT_NE(action("actAbout"), nullptr);
}

// One action per command: the button triggers it, so a key, the menu and the
// button do the same thing.
TEST_F(WindowMenu, ButtonsTriggerTheMenusActions)
{
    for (const auto& [button, command] : {std::pair{"btnNew", "actNew"},
                                          {"btnOpen", "actOpen"},
                                          {"btnSave", "actSave"},
                                          {"btnSaveAs", "actSaveAs"},
                                          {"btnReport", "actReport"},
                                          {"btnCalc", "actCalc"},
                                          {"btnExit", "actExit"}}) {
        SCOPED_TRACE(button);
        QSignalSpy triggered(action(command), &QAction::triggered);
        // Disconnected from what it does: only which action a click reaches is looked at here.
        QObject::disconnect(action(command), &QAction::triggered, window.get(), nullptr);
        window->findChild<QPushButton*>(button)->click();
        EXPECT_EQ(triggered.count(), 1);
    }
    // Its key reaches the action from any control of the window.
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->clientEdit()->setFocus();
    window->calculation().setModified(true);
    messages.queueAnswer(msg::IdCancel);
    QObject::connect(action("actNew"), &QAction::triggered, window.get(), &MainWindow::btnNewClick);
    QTest::keyClick(window->clientEdit(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].text, u("Chcete uložit data?"));
}

TEST_F(WindowMenu, MissingCalculatorIsSaidInCzech)
{
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("PATH", emptyPath.path().toUtf8());
    QSignalSpy started(window.get(), &MainWindow::calculatorStarted);
    window->btnCalcClick();
    ASSERT_EQ(started.count(), 1);
    EXPECT_FALSE(started.at(0).at(0).toBool());
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(u("Kalkulačku nelze spustit"))) << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains(u("gnome-calculator")));
}

TEST_F(WindowMenu, ProgramHasItsIconAndItsDesktopEntrysName)
{
    const QString before = QGuiApplication::desktopFileName();
    const auto restore = qScopeGuard([&before] {
        QGuiApplication::setDesktopFileName(before);
        QApplication::setWindowIcon(QIcon());
    });
    desktopidentity::install();
    // The entry the package installs under the same name.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "cz.tolarius.Tolarius");
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TOLARIUS_TESTS_DIR "/../packaging/")
                                  + QGuiApplication::desktopFileName() + ".desktop"));
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 128}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)); // read from the program itself
    }
}

// "O programu": the version, and each source as the program reads it now.
TEST_F(WindowMenu, AboutNamesTheVersionAndTheSources)
{
    AboutDialog about(window->settings(), window.get());
    EXPECT_EQ(about.windowTitle(), "O programu");
    const QString head = about.findChild<QLabel*>("lblAboutProgram")->text();
    EXPECT_TRUE(head.contains(u("Verze ") + programVersionText())) << head.toStdString();
    EXPECT_TRUE(head.contains(u("Prodlení")));

    const QList<about::Source> sources = about::dataSources(window->settings());
    QStringList captions;
    for (const about::Source& s : sources)
        captions << s.caption;
    EXPECT_EQ(captions, QStringList({u("Sazby ČNB"), u("Základní náhrada za 1 km"), u("Ceny pohonných hmot"),
                                     u("Předpisy"), u("Složka souborů")}));
    // The newest row of the table that ships, and the addresses the update uses.
    EXPECT_TRUE(sources[0].text.contains(u("nejnovější záznam 19.06.2026"))) << sources[0].text.toStdString();
    EXPECT_TRUE(sources[0].text.contains(interest::defaultRepoAddress()));
    EXPECT_TRUE(sources[1].text.contains(u("amortizace.csv"))) << sources[1].text.toStdString();
    EXPECT_TRUE(sources[2].text.contains(u("Sb."))) << sources[2].text.toStdString(); // the decree of today's prices
    EXPECT_TRUE(sources[3].text.contains(u("Právní stav")));

    // Its buttons lead on: the help page of the sources, and "Právní stav".
    QSignalSpy help(&about, &AboutDialog::sourcesHelpRequested);
    about.sourcesButton()->click();
    EXPECT_EQ(help.count(), 1);
    window->showLegalState();
    EXPECT_EQ(window->pagerMain()->currentIndex(), window->pagerMain()->count() - 1);
    EXPECT_EQ(window->subPager(window->pagerMain()->count() - 1)->tabText(2), u("Právní stav"));
    EXPECT_EQ(window->subPager(window->pagerMain()->count() - 1)->currentIndex(), 2);
}

} // namespace
