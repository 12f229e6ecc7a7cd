#pragma once
// The main window: the page tree on the left with the document buttons under
// it, the two status bars, the calculation, the modified flag and the
// document path. It starts the pages, runs the first activation once, resets
// all pages, and asks before unsaved changes are dropped.
//
// How the program is layered (each subsystem folder of src/ alike):
//   rules        pure computations on plain values (interest, tariffs, court
//                fees, holidays, deadlines, the code-list format)
//   page logic   what a button does, on a form struct, the Calculation's grids
//                and the Messages interface; QtCore only, shared with
//                tolarius-cli and the tests
//   page widgets the thin CalculatorPage subclasses in <subsystem>/ui
// The window knows the pages only through CalculatorPage and its page table
// (mainwindow.cpp): a new page is new files plus one row there.

#include "app/documentlock.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/passwordstore.h"
#include "link/lawlinkfollow.h"
#include "widgets/calculatorpage.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class HelpViewer;
class QAction;
class LazyPart;
class PasswordStore;
class PrintChoicesPage;
class SummaryPage;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QToolButton;
class SettingsPage;
class SidePager;
class VatColumnViews;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `programFolder` with a trailing separator. `messages` replaces the
    // program's dialog (tests); nullptr uses the dialog. `passwords` is where
    // the information system password is kept; nullptr keeps it in memory.
    explicit MainWindow(const QString& programFolder, Messages* messages = nullptr,
                        std::unique_ptr<PasswordStore> passwords = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Calculation& calculation() { return m_calc; }
    AppSettings& settings() { return m_settings; }
    Messages& messages() { return *m_messages; }
    QString programFolder() const { return m_programFolder; }
    QString documentFile() const { return m_documentFile; }
    // Sets `DocumentFile` and the bottom panel. Another path lets go of the
    // lock of the document held so far (and of its read-only state).
    void setDocumentFile(const QString& path);
    // Whether the open document is held by someone else and was opened only
    // for reading ("Uložit" then asks for a new name).
    bool documentReadOnly() const { return m_readOnly; }
    // Whether this window holds the open document's lock file.
    bool holdsDocumentLock() const { return m_lock && m_lock->isHeld(); }

    SidePager* pagerMain() const { return m_pagerMain; }
    // "Souhrn", built when first shown or asked for (this builds it).
    SummaryPage* summaryPage() const;
    // The sub-pager of the main pager's page `index`, nullptr for the home page.
    QTabWidget* subPager(int index) const;
    // The calculator page at the main pager's `index`, nullptr for the home
    // and settings pages. Pages are built when first shown or asked for: these
    // build the page they return, which then starts as the reset left the
    // others and shows what the calculation holds.
    CalculatorPage* page(int index) const;
    // Every calculator page, in the pager's order.
    const QList<CalculatorPage*>& pages() const;
    // The first calculator page of type T (nullptr when there is none).
    template <typename T>
    T* pageOf() const
    {
        return qobject_cast<T*>(pageOfType(T::staticMetaObject));
    }

    QLineEdit* clientEdit() const { return m_edKlient; }
    QPlainTextEdit* subjectEdit() const { return m_edPopis; }

    // Text of a status panel: top bar (AdvOfficeStatusBar2) or bottom bar
    // (AdvOfficeStatusBar1).
    QString topPanelText(int panel) const;
    QString bottomPanelText(int panel) const;

    bool firstActivationPending() const { return m_firstActivationPending; }
    // The first activation: runs once; an error in a step skips the rest.
    void firstActivation();

    void resetAllPages();  // `ResetAllPages`
    void newCalculation(); // `NewCalculation`

    // The frame buttons.
    void btnNewClick();
    void btnExitClick();
    void btnCalcClick();
    void btnOpenClick();   // "Otevřít": the save question, then a document is chosen and opened
    void btnSaveClick();   // "Uložit": to `DocumentFile`, asking for a name when there is none
    void btnSaveAsClick(); // "Uložit jako": always asks for a name
    // "Tisk": the interest report on the page "Prodlení", else the main report.
    void btnReportClick();

    // Opens `path` as "Otevřít" does after the file was chosen. A file that is
    // not a calculation document changes nothing. False when nothing opened.
    // A large file shows a progress dialog whose "Storno" stops the reading
    // and changes nothing.
    // Opening takes the document's lock: when a colleague holds it, the
    // user is told who and may open it only for reading.
    bool openDocument(const QString& path);
    // Opens a document named from outside ("tolarius FILE", a recent file):
    // the save question first, a Czech message for a file that is not there.
    bool openDocumentFile(const QString& path);
    // "Poslední soubory": the drop-down beside "Otevřít", and opening one of
    // its entries (a missing file is removed from the list with a message).
    QMenu* recentFilesMenu() const { return m_recentMenu; }
    bool openRecentFile(const QString& path);
    // Where "Otevřít" and "Uložit" start: the folder last used, else the
    // user's documents folder.
    QString documentStartFolder() const;
    // The progress dialog while a document is being read (tests), else nullptr.
    QProgressDialog* openProgress() const { return m_openProgress; }

    // The file dialogs of "Otevřít" and "Uložit": given whether a file is to
    // be saved and where to start (the folder; for saving the file name
    // offered in it), return the chosen path or an empty text. The system's
    // dialogs by default; tests install their own.
    using FileChooser = std::function<QString(bool forSaving, const QString& start)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // "O programu": the version and where the rates, prices and law come from.
    void showAbout();
    // Nastavení › Právní stav.
    void showLegalState();

    // The help topic of the page that holds `widget` (the focused control).
    int helpTopicFor(const QWidget* widget) const;
    int lastHelpTopic() const { return m_lastHelpTopic; }
    // The help viewer, made on first use.
    HelpViewer* helpViewer();
    void showHelpContents();

    // `LaunchKvarnelio`: hands (document, part) to the information system,
    // or opens `address` (the law's public text) where it is not installed.
    // The top bar's picture button and "Ověřit" call it with (0, 0).
    void launchKvarnelio(int document, int part, const QString& address = QString());
    // The platform side of the hand-over and the browser (tests put fakes here).
    void setInfoSystemPlatform(std::unique_ptr<infosystem::WindowSystem> system,
                               std::unique_ptr<infosystem::UrlOpener> opener);

signals:
    // The calculator program was asked for; `started` tells whether one was found.
    void calculatorStarted(bool started);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window's commands, one action each: the buttons under the page
    // tree and the menu bar trigger the same action (mainmenu.cpp).
    void buildCommands();
    void buildMenuBar();
    void buildFrame();
    void buildPage(int index, QWidget* host);
    void catchUpPage(int index);
    QList<CalculatorPage*> builtPages() const;
    CalculatorPage* pageOfType(const QMetaObject& type) const;
    QWidget* buildHomePage();
    QWidget* buildSettingsPage();
    void buildStatusBars();
    void updateClock();
    void onMainPageChanged(int index);
    void onSubPageChanged(int mainPage, int index);
    void showHelp();
    void endProgram();
    QString chooseFile(bool forSaving);
    QString chooseSavePath();
    void focusBottomBar();
    // The path the document is saved to, after the questions a save may ask;
    // empty when the save is not to happen. `lock` receives the lock of a
    // newly chosen file.
    QString savePathAsked(std::unique_ptr<DocumentLock>& lock);
    void rememberDocument(const QString& path);
    void rebuildRecentMenu();
    void updateTitle();
    void placeWindow();
    void fitFrameToScreen();
    void rememberPlacement();

    QString m_programFolder;
    Calculation m_calc;
    AppSettings m_settings;
    std::unique_ptr<Messages> m_ownMessages;
    std::unique_ptr<PasswordStore> m_passwords;
    Messages* m_messages = nullptr;
    std::unique_ptr<VatColumnViews> m_vatViews;
    std::unique_ptr<PageContext> m_context;
    QString m_documentFile;
    bool m_firstActivationPending = true;
    bool m_endingProgram = false;
    int m_lastHelpTopic = 0;
    FileChooser m_chooseFile;
    std::unique_ptr<infosystem::WindowSystem> m_windowSystem;
    std::unique_ptr<infosystem::UrlOpener> m_urlOpener;
    HelpViewer* m_helpViewer = nullptr;
    bool m_handingOver = false;
    QProgressDialog* m_openProgress = nullptr;
    std::unique_ptr<DocumentLock> m_lock;
    bool m_readOnly = false;
    doclock::FileStamp m_stamp; // the document file as it was opened or saved
    struct Commands {
        QAction* newDocument = nullptr;
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* print = nullptr;
        QAction* calculator = nullptr;
        QAction* exit = nullptr;
        QAction* help = nullptr;
    } m_commands;
    QMenu* m_recentMenu = nullptr;
    QToolButton* m_recentButton = nullptr;
    bool m_frameFitted = false;

    SidePager* m_pagerMain = nullptr;
    QList<LazyPart*> m_pageHosts;   // main pager index = list index + 1
    QList<CalculatorPage*> m_pages; // nullptr while a page is not built
    QTabWidget* m_pagerSettings = nullptr;
    SettingsPage* m_settingsPage = nullptr; // built on its first show
    bool m_infoSystemSettingsRead = false;
    PrintChoicesPage* m_printChoices = nullptr;
    LazyPart* m_summaryHost = nullptr;
    SummaryPage* m_summaryPage = nullptr; // "Souhrn" under the home page
    QLineEdit* m_edKlient = nullptr;
    QPlainTextEdit* m_edPopis = nullptr;
    QList<QLabel*> m_topPanels;
    QList<QLabel*> m_bottomPanels;
    QToolButton* m_infoSystemButton = nullptr;
    QToolButton* m_helpButton = nullptr;
    QWidget* m_bottomBar = nullptr;
};
