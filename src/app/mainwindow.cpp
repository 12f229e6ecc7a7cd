#include "app/mainwindow.h"

#include "document/document.h"
#include "interest/ui/interestpage.h"
#include "pages/pagelist.h"
#include "pages/pagetable.h"
#include "link/helpcatalog.h"
#include "app/helpviewer.h"
#include "link/ui/platformwindowsystem.h"
#include "reports/reportdata.h"
#include "reports/reports.h"
#include "reports/ui/printchoicespage.h"
#include "reports/ui/reportpreview.h"
#include "shell/czech.h"
#include "shell/helptopics.h"
#include "shell/messagetexts.h"
#include "shell/passwordstore.h"
#include "shell/savequestion.h"
#include "app/documentnames.h"
#include "app/homepage.h"
#include "app/recentfiles.h"
#include "app/windowplacement.h"
#include "app/summarypage.h"
#include "app/legalstatepage.h"
#include "app/lockkeys.h"
#include "widgets/sidepager.h"
#include "app/settingspage.h"
#include "shell/versioninfo.h"
#include "widgets/lazypart.h"
#include "widgets/messagedialog.h"
#include "widgets/pageparts.h"
#include "widgets/vatcolumnviews.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int kMinimumWidth = 800;
const int kMinimumHeight = 600;

// The desktop's calculators, in the order they are tried.
const char* const kCalculators[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};

// The picture of the information system's button: an "i" in a blue disc,
// drawn rather than read from an image. The first image a process reads
// loads every image format plugin and the SVG library, which held up the
// start more than the whole top bar.
QIcon infoSystemIcon()
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2a, 0x5d, 0x9c));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        const qreal unit = size / 16.0; // drawn on a grid of 16
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(8 * unit, 4.6 * unit), 1.4 * unit, 1.4 * unit);
        painter.drawRoundedRect(QRectF(6.8 * unit, 6.9 * unit, 2.4 * unit, 6.4 * unit), 0.6 * unit, 0.6 * unit);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// The calculator pages are built when first shown or asked for, not with the
// window: building them all held up the start, and most are never opened in
// a session. A page whose first activation belongs to the start (the rate
// table that cannot be read stops the rest of it) does that part through its
// descriptor's start check, without its widgets.
#define TOLARIUS_DECLARE_WIDGETS(p)                                                                                    \
    namespace p {                                                                                                      \
    PageWidgets pageWidgets();                                                                                         \
    }
TOLARIUS_PAGES(TOLARIUS_DECLARE_WIDGETS)
#undef TOLARIUS_DECLARE_WIDGETS

namespace {

// The page table with each page's widgets beside its descriptor.
struct PageRow {
    const PageDescriptor* page;
    PageWidgets widgets;
};

const QList<PageRow>& pageRows()
{
    static const QList<PageRow> rows = [] {
#define TOLARIUS_WIDGETS(p) p::pageWidgets(),
        const PageWidgets widgets[] = {TOLARIUS_PAGES(TOLARIUS_WIDGETS)};
#undef TOLARIUS_WIDGETS
        // Both lists are expanded from the one list of pages, in its order.
        Q_ASSERT(std::size(widgets) == size_t(pages::table().size()));
        QList<PageRow> list;
        for (qsizetype i = 0; i < pages::table().size(); ++i)
            list.append({pages::table()[i], widgets[i]});
        return list;
    }();
    return rows;
}

// The texts that the pages keep in the calculation. A page's reset empties
// its own; the calculation is the truth for a page built late, so its reset
// must not take a note opened or kept meanwhile.
class PageTexts {
public:
    explicit PageTexts(Calculation& calc)
        : m_modified(calc.isModified())
    {
        for (const QString* text : all(calc))
            m_texts << *text;
    }
    void restore(Calculation& calc) const
    {
        const QList<QString*> texts = all(calc);
        for (qsizetype i = 0; i < m_texts.size(); ++i)
            *texts[i] = m_texts[i];
        calc.setModified(m_modified);
    }
    // What the reset of all pages leaves: the texts of pages not built yet
    // go too, as their own reset would have emptied them.
    static void clear(Calculation& calc)
    {
        for (QString* text : all(calc))
            text->clear();
    }

private:
    static QList<QString*> all(Calculation& calc)
    {
        QList<QString*> texts;
        for (const PageDescriptor* page : pages::table())
            if (page->texts)
                texts += page->texts(calc);
        return texts;
    }

    QStringList m_texts;
    bool m_modified;
};

QLabel* addPanel(QHBoxLayout* layout, int width, QWidget* parent, bool stretch = false)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    if (stretch) {
        label->setMinimumWidth(40);
        layout->addWidget(label, 1);
    } else {
        label->setFixedWidth(width);
        layout->addWidget(label);
    }
    return label;
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, Messages* messages, std::unique_ptr<PasswordStore> passwords,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_programFolder(programFolder)
    , m_passwords(passwords ? std::move(passwords) : std::make_unique<MemoryPasswordStore>())
{
    setWindowTitle(docnames::windowTitle(QString(), false));
    if (messages) {
        m_messages = messages;
    } else {
        m_ownMessages = std::make_unique<DialogMessages>(this);
        m_messages = m_ownMessages.get();
    }
    m_calc.setModified(false);

    // What the constructor and the first activation do, the user waits for
    // at every start (bench/startup_ratio.py measures it against a bare
    // window). What is not on the screen at the start waits for its first
    // show (a LazyPart, as the pages and "Souhrn" do); a page's part of the
    // first activation that cannot wait is its descriptor's start check; a
    // library that only one command needs is loaded by that command
    // (src/reports/xlsxwriterloader.cpp); the first image file read loads
    // every image format plugin (infoSystemIcon()).
    // Folders and settings first: the pages read them as they are built.
    m_settings.setPasswordStore(m_passwords.get());
    m_settings.setMessages(m_messages);
    m_settings.locate(m_programFolder);
    m_vatViews = std::make_unique<VatColumnViews>(m_settings);
    m_context = std::make_unique<PageContext>(
        PageContext{m_calc, *m_messages, m_settings, m_programFolder, *m_vatViews});

    buildCommands();
    buildFrame();
    buildMenuBar();
    buildStatusBars();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    placeWindow();
    rebuildRecentMenu();
    // The title follows every change: the flag's own changes at once, the
    // texts that count as changes as they are typed, and anything else with
    // the clock's tick.
    connect(&m_calc, &Calculation::modifiedChanged, this, &MainWindow::updateTitle);
    updateTitle();

    m_windowSystem = makePlatformWindowSystem(this);
    m_urlOpener = std::make_unique<DesktopUrlOpener>();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->setSpacing(4);

    // Top bar (AdvOfficeStatusBar2): empty, client, subject, the information
    // system button.
    auto* topBar = new QWidget(central);
    topBar->setObjectName(QStringLiteral("AdvOfficeStatusBar2"));
    topBar->setFixedHeight(25);
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    m_topPanels << addPanel(top, 150, topBar) << addPanel(top, 200, topBar) << addPanel(top, 580, topBar, true);
    m_infoSystemButton = new QToolButton(topBar);
    m_infoSystemButton->setObjectName(QStringLiteral("btnInfoSystem"));
    m_infoSystemButton->setFixedSize(50, 23);
    m_infoSystemButton->setIcon(infoSystemIcon());
    m_infoSystemButton->setToolTip(QStringLiteral("Juravix"));
    m_infoSystemButton->setAutoRaise(true);
    top->addWidget(m_infoSystemButton);
    connect(m_infoSystemButton, &QToolButton::clicked, this, [this] { launchKvarnelio(0, 0); });
    m_helpButton = new QToolButton(topBar);
    m_helpButton->setObjectName(QStringLiteral("btnHelp"));
    m_helpButton->setFixedSize(25, 23);
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setToolTip(QStringLiteral("Nápověda (F1)"));
    m_helpButton->setAutoRaise(true);
    top->addWidget(m_helpButton);
    connect(m_helpButton, &QToolButton::clicked, this, &MainWindow::showHelpContents);
    outer->addWidget(topBar);

    m_pagerMain = new SidePager(central);
    m_pagerMain->addPage(buildHomePage(), QStringLiteral("Úvodní stránka"));
    for (const PageRow& row : pageRows()) {
        const int index = m_pageHosts.size();
        auto* host = new LazyPart([this, index](QWidget* part) { buildPage(index, part); },
                                  [this, index] { catchUpPage(index); });
        m_pageHosts << host;
        m_pages << nullptr;
        m_pagerMain->addPage(host, QString::fromUtf8(row.page->caption));
    }
    m_pagerMain->addPage(buildSettingsPage(), QStringLiteral("Nastavení"));

    // The document buttons under the tabs, 75 × 25, 32 pixels apart.
    // Each triggers its command's action, which the menu bar shares.
    struct ButtonDef {
        const char* name;
        const char* caption;
        QAction* command;
    };
    const ButtonDef buttons[] = {
        {"btnNew", "Nový", m_commands.newDocument}, {"btnOpen", "Otevřít", m_commands.open},
        {"btnSave", "Uložit", m_commands.save},     {"btnSaveAs", "Uložit jako", m_commands.saveAs},
        {"btnReport", "Tisk", m_commands.print},    {"btnCalc", "Kalkulačka", m_commands.calculator},
    };
    QVBoxLayout* strip = m_pagerMain->stripBottom();
    strip->setSpacing(32 - 25);
    strip->setContentsMargins(0, 8, 0, 8);
    for (const ButtonDef& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), m_pagerMain);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFixedSize(75, 25);
        connect(button, &QPushButton::clicked, b.command, &QAction::trigger);
        if (!b.command->shortcut().isEmpty())
            button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(),
                                                             b.command->shortcut().toString(QKeySequence::NativeText)));
        if (qstrcmp(b.name, "btnOpen") != 0) {
            strip->addWidget(button, 0, Qt::AlignHCenter);
            continue;
        }
        // "Otevřít" with the recent documents in a drop-down at its side; the
        // button itself stays where the others are.
        auto* row = new QWidget(m_pagerMain);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        m_recentButton = new QToolButton(row);
        m_recentButton->setObjectName(QStringLiteral("btnRecentFiles"));
        m_recentButton->setFixedSize(18, 25);
        m_recentButton->setArrowType(Qt::DownArrow);
        m_recentButton->setPopupMode(QToolButton::InstantPopup);
        m_recentButton->setFocusPolicy(Qt::StrongFocus);
        m_recentButton->setToolTip(QStringLiteral("Poslední soubory (Ctrl+Shift+O)"));
        m_recentButton->setAccessibleName(QStringLiteral("Poslední soubory"));
        m_recentMenu = new QMenu(QStringLiteral("Poslední soubory"), m_recentButton);
        m_recentMenu->setObjectName(QStringLiteral("menuRecentFiles"));
        m_recentButton->setMenu(m_recentMenu);
        rowLayout->addSpacing(m_recentButton->width() + rowLayout->spacing());
        button->setParent(row);
        rowLayout->addWidget(button);
        rowLayout->addWidget(m_recentButton);
        strip->addWidget(row, 0, Qt::AlignHCenter);
        auto* recentKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this);
        connect(recentKey, &QShortcut::activated, m_recentButton, &QToolButton::showMenu);
    }
    outer->addWidget(m_pagerMain, 1);

    // Bottom panel with "Konec" at its right edge.
    m_bottomBar = new QWidget(central);
    auto* bottom = new QHBoxLayout(m_bottomBar);
    bottom->setContentsMargins(0, 2, 0, 4);
    bottom->addStretch(1);
    auto* exit = new QPushButton(QStringLiteral("Konec"), m_bottomBar);
    exit->setObjectName(QStringLiteral("btnExit"));
    exit->setFixedSize(75, 25);
    exit->setToolTip(QStringLiteral("Konec (%1)").arg(m_commands.exit->shortcut().toString(QKeySequence::NativeText)));
    bottom->addWidget(exit);
    connect(exit, &QPushButton::clicked, m_commands.exit, &QAction::trigger);
    outer->addWidget(m_bottomBar);

    setCentralWidget(central);

    connect(m_pagerMain, &SidePager::currentChanged, this, &MainWindow::onMainPageChanged);
}

void MainWindow::buildPage(int index, QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    CalculatorPage* p = pageRows()[index].widgets.create(*m_context);
    layout->addWidget(p);
    m_pages[index] = p;
    const int mainIndex = index + 1;
    // The pages' links hand their references on, like the top bar's button.
    connect(p, &CalculatorPage::infoSystemRequested, this, &MainWindow::launchKvarnelio);
    connect(p->subPager(), &QTabWidget::currentChanged, this,
            [this, mainIndex](int sub) { onSubPageChanged(mainIndex, sub); });
}

void MainWindow::catchUpPage(int index)
{
    // Built before the first activation: that runs for it with the others.
    if (m_firstActivationPending)
        return;
    // Built later: it does now what the first activation and the last reset
    // of all pages did to the others, then shows what the calculation holds.
    CalculatorPage* p = m_pages[index];
    const PageTexts kept(m_calc);
    try {
        p->prepareFirstActivation();
        p->resetInputs();
        kept.restore(m_calc);
        p->finishFirstActivation();
        p->refreshFromCalculation();
    } catch (...) {
        // quietly, as in the first activation
        kept.restore(m_calc);
    }
    p->setActiveInMainPager(m_pagerMain->currentIndex() == index + 1);
}

SummaryPage* MainWindow::summaryPage() const
{
    m_summaryHost->ensureBuilt();
    return m_summaryPage;
}

QList<CalculatorPage*> MainWindow::builtPages() const
{
    QList<CalculatorPage*> built;
    for (CalculatorPage* p : m_pages)
        if (p)
            built << p;
    return built;
}

const QList<CalculatorPage*>& MainWindow::pages() const
{
    for (LazyPart* host : m_pageHosts)
        host->ensureBuilt();
    return m_pages;
}

CalculatorPage* MainWindow::pageOfType(const QMetaObject& type) const
{
    for (int p = 0; p < m_pageHosts.size(); ++p) {
        if (pageRows()[p].widgets.type->inherits(&type)) {
            m_pageHosts[p]->ensureBuilt();
            return m_pages[p];
        }
    }
    return nullptr;
}

QWidget* MainWindow::buildHomePage()
{
    auto* pages = new HomePages;
    HomePage* home = pages->welcome();
    m_edKlient = home->clientEdit();
    m_edPopis = home->subjectEdit();
    // "Souhrn" works the whole calculation out (and so builds the interest
    // page for its rates): built when it is first shown or asked for.
    m_summaryHost = new LazyPart([this](QWidget* part) {
        auto* layout = new QVBoxLayout(part);
        layout->setContentsMargins(0, 0, 0, 0);
        m_summaryPage = new SummaryPage(
            m_calc, m_settings, [this]() -> const interest::RateTable& { return pageOf<InterestPage>()->rates(); },
            part);
        layout->addWidget(m_summaryPage);
        m_summaryPage->syncFromCalculation();
        // The tick is a change the document keeps, as a typed client is.
        connect(m_summaryPage->costsTick(), &QCheckBox::toggled, this, &MainWindow::updateTitle);
    });
    pages->addTab(m_summaryHost, QStringLiteral("Souhrn"));
    connect(m_edKlient, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_calc.client = text;
        m_topPanels[1]->setText(text);
        updateTitle();
    });
    connect(m_edPopis, &QPlainTextEdit::textChanged, this, [this] {
        m_calc.subject = m_edPopis->toPlainText();
        pageparts::showOnOneLine(m_topPanels[2], m_calc.subject);
        updateTitle();
    });
    return pages;
}

QWidget* MainWindow::buildSettingsPage()
{
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pagerSettings = new QTabWidget(host);
    m_pagerSettings->setObjectName(QStringLiteral("pagerSettings"));
    // The settings and the law's table are built on their first show; the
    // report choices stay, the first activation and an opened document tick them.
    auto* settingsPart = new LazyPart(
        [this](QWidget* part) {
            auto* partLayout = new QVBoxLayout(part);
            partLayout->setContentsMargins(0, 0, 0, 0);
            m_settingsPage = new SettingsPage(m_settings, part);
            m_settingsPage->syncCheckBoxes();
            partLayout->addWidget(m_settingsPage);
            connect(m_settingsPage, &SettingsPage::testInfoSystemRequested, this, [this] { launchKvarnelio(0, 0); });
        },
        [this] {
            if (m_infoSystemSettingsRead)
                m_settingsPage->showInfoSystemSettings();
        });
    m_pagerSettings->addTab(settingsPart, QStringLiteral("Nastavení"));
    m_printChoices = new PrintChoicesPage(m_calc);
    m_pagerSettings->addTab(m_printChoices, QStringLiteral("Tisk"));
    auto* legalState = new LazyPart([this](QWidget* part) {
        auto* partLayout = new QVBoxLayout(part);
        partLayout->setContentsMargins(0, 0, 0, 0);
        partLayout->addWidget(new LegalStatePage(part, m_programFolder, m_settings.userFolder()));
    });
    m_pagerSettings->addTab(legalState, QString::fromUtf8("Právní stav"));
    layout->addWidget(m_pagerSettings);
    return host;
}

void MainWindow::buildStatusBars()
{
    // Bottom status bar (AdvOfficeStatusBar1): time, date, Num Lock, Caps Lock,
    // a text panel, the document path, the version.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("AdvOfficeStatusBar1"));
    bar->setFocusPolicy(Qt::StrongFocus); // "Nový" parks the focus here
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    m_bottomPanels << addPanel(layout, 80, bar) << addPanel(layout, 90, bar) << addPanel(layout, 50, bar)
                   << addPanel(layout, 50, bar) << addPanel(layout, 150, bar) << addPanel(layout, 450, bar, true)
                   << addPanel(layout, 962, bar, true);
    layout->setStretch(5, 45);
    layout->setStretch(6, 30);
    statusBar()->addWidget(bar, 1);
    statusBar()->setSizeGripEnabled(true);

    auto* clock = new QTimer(this);
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, &MainWindow::updateClock);
    clock->start();
    updateClock();
}

void MainWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_bottomPanels[0]->setText(now.toString(QStringLiteral("hh:mm:ss")));
    m_bottomPanels[1]->setText(cz::formatDate(now.date()));
    const LockKeyState locks = readLockKeys();
    m_bottomPanels[2]->setText(locks.known && locks.numLock ? QStringLiteral("NUM") : QString());
    m_bottomPanels[3]->setText(locks.known && locks.capsLock ? QStringLiteral("CAPS") : QString());
    updateTitle();
}

QString MainWindow::topPanelText(int panel) const
{
    return panel >= 0 && panel < m_topPanels.size() ? m_topPanels[panel]->text() : QString();
}

QString MainWindow::bottomPanelText(int panel) const
{
    return panel >= 0 && panel < m_bottomPanels.size() ? m_bottomPanels[panel]->text() : QString();
}

void MainWindow::setDocumentFile(const QString& path)
{
    if (path != m_documentFile) {
        // The window no longer shows that document: a colleague may open it.
        m_lock.reset();
        m_readOnly = false;
        m_stamp = {};
    }
    m_documentFile = path;
    m_bottomPanels[5]->setText(path);
    updateTitle();
}

void MainWindow::updateTitle()
{
    const QString title = docnames::windowTitle(m_documentFile, m_readOnly);
    if (windowTitle() != title)
        setWindowTitle(title);
    setWindowModified(m_calc.isModified());
}

QTabWidget* MainWindow::subPager(int index) const
{
    if (CalculatorPage* p = page(index))
        return p->subPager();
    return m_pagerMain->widget(index) == m_pagerSettings->parentWidget() ? m_pagerSettings : nullptr;
}

CalculatorPage* MainWindow::page(int index) const
{
    if (index < 1 || index > m_pages.size())
        return nullptr;
    m_pageHosts[index - 1]->ensureBuilt();
    return m_pages[index - 1];
}

// ---- start and reset -----------------------------------------------------

bool MainWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && m_firstActivationPending)
        QTimer::singleShot(0, this, &MainWindow::firstActivation);
    return QMainWindow::event(e);
}

void MainWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The window system's frame is known once the window is on the screen:
    // then the whole window, title bar included, is made to fit.
    if (!m_frameFitted) {
        m_frameFitted = true;
        QTimer::singleShot(200, this, &MainWindow::fitFrameToScreen);
    }
    // Some window systems never activate a window that nobody clicked (a
    // virtual display without a window manager): the first show starts it too.
    if (m_firstActivationPending)
        QTimer::singleShot(0, this, &MainWindow::firstActivation);
}

void MainWindow::firstActivation()
{
    if (!m_firstActivationPending)
        return;
    m_firstActivationPending = false;
    // One guarded block: a step that fails ends it quietly and the remaining
    // steps are skipped, as a missing rate file does.
    try {
        LoadMessageTexts(m_programFolder);
        m_settings.detectInfoSystemFolder();
        const QString version = programVersionText();
        if (!version.isEmpty())
            m_bottomPanels[6]->setText(QStringLiteral("verze: ") + version);

        m_pagerMain->setCurrentIndex(0);
        m_pagerSettings->setCurrentIndex(0);
        m_printChoices->tickAll();
        // Only the pages built so far; the others catch up when they are built.
        for (CalculatorPage* p : builtPages())
            p->prepareFirstActivation();
        resetAllPages();

        // A page that cannot load what it needs (the rate table) stops the
        // rest; a page not built yet answers through its descriptor, and
        // does the whole of its part (and tells what it found) when built.
        for (int i = 0; i < m_pages.size(); ++i) {
            const PageDescriptor& page = *pageRows()[i].page;
            if (m_pages[i] ? !m_pages[i]->finishFirstActivation()
                           : page.startCheck && !page.startCheck(m_programFolder, m_settings.userFolder()))
                return;
        }
        // The keychain may take seconds to answer: the information system
        // settings are read once it has, and the window stays usable meanwhile.
        m_passwords->whenReady(this, [this] {
            try {
                m_settings.readInfoSystemSettings();
                m_infoSystemSettingsRead = true;
                if (m_settingsPage)
                    m_settingsPage->showInfoSystemSettings();
            } catch (...) {
                // quietly, as the rest of the first activation
            }
        });
        m_bottomPanels[5]->clear();
    } catch (...) {
        // quietly: a start-up step that fails must not keep the window from
        // opening; what it would have shown stays empty
    }
}

void MainWindow::resetAllPages()
{
    m_edPopis->clear();
    m_calc.petitionWithCosts = false;
    if (m_summaryPage) // built when first shown; it reads the tick then
        m_summaryPage->syncFromCalculation();
    setDocumentFile(QString());
    // Every grid back to header and sum row with its counter at 1. Done before
    // the pages, which rebuild what depends on the counters (the claim list).
    m_calc.clearGrids();
    PageTexts::clear(m_calc);
    for (CalculatorPage* p : builtPages())
        p->resetInputs();
}

void MainWindow::newCalculation()
{
    resetAllPages();
    m_edKlient->clear();
    m_edPopis->clear();
    // After the texts are emptied: an empty calculation has nothing unsaved.
    m_calc.setModified(false);
    m_topPanels[1]->clear();
    m_topPanels[2]->clear();
    m_bottomPanels[5]->clear();
    statusBar()->findChild<QWidget*>(QStringLiteral("AdvOfficeStatusBar1"))->setFocus();
}

// ---- frame buttons ---------------------------------------------------------

void MainWindow::btnNewClick()
{
    if (askToSaveChanges(m_calc, *m_messages, [this] { btnSaveClick(); }))
        newCalculation();
}

// ---- the calculation document ----------------------------------------------

void MainWindow::focusBottomBar()
{
    // Also takes an edit still in progress.
    statusBar()->findChild<QWidget*>(QStringLiteral("AdvOfficeStatusBar1"))->setFocus();
}

QString MainWindow::documentStartFolder() const
{
    return docnames::firstExistingFolder({m_settings.lastFolder(),
                                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                          m_settings.documentsFolder(), QDir::homePath()});
}

QString MainWindow::chooseFile(bool forSaving)
{
    const QString folder = documentStartFolder();
    // A new document is offered under its client's name.
    const QString start = forSaving ? QDir(folder).filePath(
                              document::withDocumentSuffix(docnames::safeFileName(m_calc.client)))
                                    : folder;
    if (m_chooseFile)
        return m_chooseFile(forSaving, start);
    QFileDialog dialog(this, forSaving ? QStringLiteral("Uložit jako") : QStringLiteral("Otevřít"), folder,
                       QStringLiteral("Soubory XML (*.xml *.XML)"));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("xml"));
        dialog.selectFile(QFileInfo(start).fileName());
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString MainWindow::chooseSavePath()
{
    // The dialog adds its suffix only to a name without a dot: "Novák s.r.o"
    // would be saved without ".xml" and "Otevřít" would not list it.
    return document::withDocumentSuffix(chooseFile(true));
}

QString MainWindow::savePathAsked(std::unique_ptr<DocumentLock>& lock)
{
    // The document opened only for reading is a colleague's: it is saved
    // under a name of the user's own.
    if (!m_documentFile.isEmpty() && !m_readOnly) {
        const doclock::FileStamp now = doclock::FileStamp::of(m_documentFile);
        if (m_stamp.exists && now.exists && !(now == m_stamp)) {
            const QString question = QStringLiteral(
                                         "Soubor „%1“ mezitím změnil někdo jiný (naposledy uložen %2 v %3). Uložením "
                                         "kalkulace jeho změny přepíšete.\n\nChcete soubor přesto přepsat?")
                                         .arg(QFileInfo(m_documentFile).fileName(), cz::formatDate(now.modified.date()),
                                              now.modified.time().toString(QStringLiteral("HH:mm")));
            const int answer = m_messages->show(question, QString::fromUtf8(msg::kQuestionCaption),
                                                msg::code(msg::Kind::QuestionIcon)
                                                    | msg::code(msg::Kind::YesNoButtons));
            if (answer != msg::IdYes)
                return {};
        }
        return m_documentFile;
    }
    if (m_readOnly)
        m_messages->warning(QStringLiteral("Dokument je otevřen jen pro čtení: kalkulaci uložte pod jiným názvem."));
    const QString path = chooseSavePath();
    if (path.isEmpty())
        return {};
    if (m_lock && m_lock->isHeld() && m_lock->document() == path)
        return path;
    lock = std::make_unique<DocumentLock>();
    if (lock->take(path) == DocumentLock::Outcome::HeldByOther) {
        m_messages->warning(doclock::heldByText(lock->holder())
                            + QStringLiteral(" Kalkulaci nelze uložit do tohoto souboru; zvolte jiný název."));
        lock.reset();
        return {};
    }
    return path;
}

void MainWindow::btnSaveClick()
{
    focusBottomBar();
    if (m_calc.client.isEmpty() || m_calc.subject.isEmpty()) {
        m_messages->warning(document::missingClientMessage());
        m_pagerMain->setCurrentIndex(0);
        m_edKlient->setFocus();
        return;
    }
    std::unique_ptr<DocumentLock> newLock;
    const QString path = savePathAsked(newLock);
    if (path.isEmpty())
        return;
    const document::SaveResult saved = document::save(path, m_calc, m_programFolder);
    if (!saved.ok()) {
        // The file is the previous one, untouched; `Modified` stays set and a
        // newly chosen name is not kept, so the next "Uložit" asks again.
        m_messages->show(saved.error, QString::fromUtf8(msg::kErrorCaption), msg::code(msg::Kind::Error));
        return;
    }
    setDocumentFile(path);
    if (newLock)
        m_lock = std::move(newLock);
    m_readOnly = false;
    m_stamp = doclock::FileStamp::of(path);
    rememberDocument(path);
    updateTitle();
    if (!saved.notices.isEmpty())
        m_messages->warning(saved.noticeMessage());
}

void MainWindow::btnSaveAsClick()
{
    setDocumentFile(QString());
    btnSaveClick();
}

void MainWindow::btnOpenClick()
{
    focusBottomBar();
    if (!askToSaveChanges(m_calc, *m_messages, [this] { btnSaveClick(); }))
        return;
    const QString path = chooseFile(false);
    if (!path.isEmpty())
        openDocument(path);
}

bool MainWindow::openDocumentFile(const QString& path)
{
    if (!askToSaveChanges(m_calc, *m_messages, [this] { btnSaveClick(); }))
        return false;
    if (!QFileInfo(path).isFile()) {
        m_messages->warning(QStringLiteral("Soubor „%1“ neexistuje.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return openDocument(QFileInfo(path).absoluteFilePath());
}

bool MainWindow::openRecentFile(const QString& path)
{
    focusBottomBar();
    if (!askToSaveChanges(m_calc, *m_messages, [this] { btnSaveClick(); }))
        return false;
    if (!QFileInfo(path).isFile()) {
        m_settings.setRecentFiles(recentfiles::without(m_settings.recentFiles(), path));
        rebuildRecentMenu();
        m_messages->warning(recentfiles::missingText(path));
        return false;
    }
    return openDocument(path);
}

void MainWindow::rememberDocument(const QString& path)
{
    m_settings.setLastFolder(QFileInfo(path).absolutePath());
    m_settings.setRecentFiles(recentfiles::withOpened(m_settings.recentFiles(), path));
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = m_settings.recentFiles();
    if (files.isEmpty()) {
        m_recentMenu->addAction(QStringLiteral("(žádné)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        QAction* action = m_recentMenu->addAction(recentfiles::menuText(i, file));
        action->setToolTip(QDir::toNativeSeparators(file));
        // Queued: the menu closes before the document opens (and may ask).
        connect(
            action, &QAction::triggered, this, [this, file] { openRecentFile(file); }, Qt::QueuedConnection);
    }
    m_recentMenu->addSeparator();
    connect(m_recentMenu->addAction(QStringLiteral("Vymazat seznam")), &QAction::triggered, this, [this] {
        m_settings.setRecentFiles({});
        rebuildRecentMenu();
    });
}

bool MainWindow::openDocument(const QString& path)
{
    // Read and checked whole before anything is reset: a file opened by
    // mistake, or whose reading is stopped by "Storno", leaves the
    // calculation and `DocumentFile` as they were. A large file shows its
    // progress and the window keeps answering meanwhile.
    if (m_openProgress)
        return false; // one opening at a time, also while the window answers

    // The lock first: a colleague's document is opened only for reading,
    // when the user agrees. The document this window holds already keeps its
    // lock when it is opened again.
    std::unique_ptr<DocumentLock> lock;
    bool readOnly = false;
    if (m_lock && m_lock->isHeld() && m_lock->document() == path) {
        readOnly = m_readOnly;
    } else {
        lock = std::make_unique<DocumentLock>();
        if (lock->take(path) == DocumentLock::Outcome::HeldByOther) {
            const QString question = doclock::heldByText(lock->holder())
                                     + QStringLiteral("\n\nChcete dokument otevřít jen pro čtení? Uložit jej "
                                                      "pak půjde jen pod jiným názvem.");
            const int answer = m_messages->show(question, QString::fromUtf8(msg::kQuestionCaption),
                                                msg::code(msg::Kind::QuestionIcon)
                                                    | msg::code(msg::Kind::YesNoButtons));
            if (answer != msg::IdYes)
                return false;
            readOnly = true;
            lock.reset();
        }
    }
    const doclock::FileStamp stamp = doclock::FileStamp::of(path);

    QProgressDialog progress(QStringLiteral("Otevírá se %1").arg(QFileInfo(path).fileName()), QStringLiteral("Storno"),
                             0, 1000, this);
    progress.setObjectName(QStringLiteral("documentProgress"));
    progress.setWindowTitle(QStringLiteral("Otevřít"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    m_openProgress = &progress;
    const QScopeGuard forget([this] { m_openProgress = nullptr; });
    const document::ReadResult read = document::read(path, [&progress](qint64 done, qint64 total) {
        progress.setValue(int(total > 0 ? done * 1000 / total : 0));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    if (read.cancelled)
        return false;
    if (!read.ok) {
        m_messages->warning(read.error);
        return false;
    }
    // From here on the calculation changes: it is no longer stopped, and the
    // dialog stays in front (it keeps the window from taking input) while
    // the rows come back.
    progress.setCancelButton(nullptr);
    progress.setLabelText(QStringLiteral("Obnovují se řádky kalkulace…"));
    QCoreApplication::processEvents();
    // The same document opened again keeps its lock through the reset.
    if (!lock && !readOnly)
        lock = std::move(m_lock);
    resetAllPages();
    setDocumentFile(path);
    m_lock = std::move(lock);
    m_readOnly = readOnly;
    m_stamp = stamp;
    rememberDocument(path);
    auto* interestPage = pageOf<InterestPage>();
    const document::RestoreResult restored = document::restore(
        read.document, m_calc, interestPage ? interestPage->rates() : interest::RateTable(),
        [&progress, shown = false](qint64 done, qint64 total) mutable {
            // Once shown it stays shown (Esc would hide it and free the window).
            if (shown && !progress.isVisible())
                progress.show();
            progress.setValue(int(total > 0 ? done * 1000 / total : 0));
            shown = shown || progress.isVisible();
            QCoreApplication::processEvents();
        });
    const bool differs = m_calc.isModified();
    m_edKlient->setText(m_calc.client);
    m_edPopis->setPlainText(m_calc.subject);
    for (CalculatorPage* p : builtPages())
        p->refreshFromCalculation();
    m_printChoices->syncFromCalculation();
    if (m_summaryPage) // built when first shown; it reads the tick then
        m_summaryPage->syncFromCalculation();
    // The controls now show what was opened, in their own form of it (a
    // memo keeps no carriage returns): that is the opened calculation.
    m_calc.setModified(differs);
    updateTitle();
    progress.close();
    // One message for the whole opening, however many rows it concerns.
    const QString message = restored.message();
    if (!message.isEmpty())
        m_messages->warning(message);
    return true;
}

void MainWindow::btnExitClick()
{
    if (askToSaveChanges(m_calc, *m_messages, [this] { btnSaveClick(); }))
        endProgram();
}

void MainWindow::endProgram()
{
    m_endingProgram = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (m_endingProgram || askToSaveChanges(m_calc, *m_messages, [this] { btnSaveClick(); })) {
        m_endingProgram = true;
        rememberPlacement();
        // The program ends: colleagues may open the document now.
        m_lock.reset();
        e->accept();
    } else {
        e->ignore();
    }
}

void MainWindow::btnReportClick()
{
    statusBar()->findChild<QWidget*>(QStringLiteral("AdvOfficeStatusBar1"))->setFocus();
    CalculatorPage* current = page(m_pagerMain->currentIndex());
    // The summary and the petition come from the core above the reports.
    report::MatterExtras extras;
    if (qobject_cast<InterestPage*>(current)) {
        if (m_printChoices->printPetition())
            extras.petition = summaryPage()->currentPetition().text;
        previewReport(report::interestReport(m_calc, extras), *m_messages, this, true);
    } else {
        extras.summaryRows = summaryPage()->summaryRows();
        previewReport(report::mainReport(m_calc, m_settings.vatPayer(), m_settings.useAmortisation(), extras),
                      *m_messages, this, false);
    }
}

void MainWindow::btnCalcClick()
{
    statusBar()->findChild<QWidget*>(QStringLiteral("AdvOfficeStatusBar1"))->setFocus();
    bool started = false;
    for (const char* name : kCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {})) {
            started = true;
            break;
        }
    }
    emit calculatorStarted(started);
    if (!started) {
        QStringList names;
        for (const char* name : kCalculators)
            names << QStringLiteral("„%1“").arg(QString::fromLatin1(name));
        m_messages->warning(QStringLiteral("Kalkulačku nelze spustit: v systému není nainstalován žádný program "
                                           "kalkulačky (program hledá %1). Nainstalujte některý z nich, například "
                                           "balíček gnome-calculator.")
                                .arg(names.join(QStringLiteral(", "))));
    }
}

// ---- focus and help --------------------------------------------------------

void MainWindow::onMainPageChanged(int index)
{
    // page() builds the page chosen for the first time.
    CalculatorPage* current = page(index);
    for (int p = 0; p < m_pages.size(); ++p)
        if (m_pages[p])
            m_pages[p]->setActiveInMainPager(p + 1 == index);
    if (current) {
        if (QWidget* target = current->focusTarget(current->subPager()->currentIndex(), false))
            target->setFocus();
    }
}

void MainWindow::onSubPageChanged(int mainPage, int index)
{
    if (m_pagerMain->currentIndex() != mainPage)
        return;
    if (CalculatorPage* current = page(mainPage)) {
        if (QWidget* target = current->focusTarget(index, true))
            target->setFocus();
    }
}

int MainWindow::helpTopicFor(const QWidget* widget) const
{
    for (int p = 0; p < m_pagerMain->count(); ++p) {
        QWidget* pageWidget = m_pagerMain->widget(p);
        if (!widget || !pageWidget->isAncestorOf(widget))
            continue;
        int sub = -1;
        if (QTabWidget* pager = subPager(p)) {
            for (int i = 0; i < pager->count(); ++i) {
                if (pager->widget(i) == widget || pager->widget(i)->isAncestorOf(widget)) {
                    sub = i;
                    break;
                }
            }
        }
        if (QTabWidget* pager = subPager(p); pager && sub >= 0)
            if (const int own = pager->widget(sub)->property(help::kTopicProperty).toInt(); own > 0)
                return own;
        if (CalculatorPage* calculator = page(p))
            return help::topicOrPager(calculator->helpTopic(sub));
        if (subPager(p) == m_pagerSettings)
            return help::settingsTopic(sub);
        return help::kMainPagerTopic;
    }
    return help::kMainPagerTopic;
}

void MainWindow::showHelp()
{
    // The control that has the window's focus, also when the key or the menu
    // item came while a menu of the menu bar was open.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = focusWidget();
    m_lastHelpTopic = helpTopicFor(focused);
    helpViewer()->showTopic(m_lastHelpTopic);
}

HelpViewer* MainWindow::helpViewer()
{
    if (!m_helpViewer)
        m_helpViewer = new HelpViewer(helpcatalog::folder(m_programFolder), this);
    return m_helpViewer;
}

void MainWindow::showHelpContents()
{
    helpViewer()->showContents();
}

// ---- information system ----------------------------------------------------

void MainWindow::launchKvarnelio(int document, int part, const QString& address)
{
    // The wait for a starting information system lets this window process
    // its events: a second click meanwhile must not start a second one.
    if (m_handingOver)
        return;
    const QScopedValueRollback<bool> handing(m_handingOver, true);
    const infosystem::Login login{m_settings.infoSystemFolder(), m_settings.infoSystemUser(),
                                  m_settings.infoSystemPassword()};
    infosystem::follow(*m_windowSystem, *m_urlOpener, login, document, part, address);
}

void MainWindow::setInfoSystemPlatform(std::unique_ptr<infosystem::WindowSystem> system,
                                       std::unique_ptr<infosystem::UrlOpener> opener)
{
    m_windowSystem = std::move(system);
    m_urlOpener = std::move(opener);
}

// ---- the window's place ----------------------------------------------------

void MainWindow::placeWindow()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    std::optional<QRect> place;
    if (const std::optional<QRect> saved = placement::fromText(m_settings.windowGeometry()))
        place = placement::restored(*saved, screens);
    if (!place && primary)
        place = placement::firstStart(primary->availableGeometry());
    if (place)
        setGeometry(*place);
    if (place && m_settings.windowMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::fitFrameToScreen()
{
    // Now that the window system has put its frame around the window, the
    // whole of it (title bar and the bottom status bar included) must be on
    // the screen's free area.
    if (isMaximized() || isFullScreen() || !screen())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    if (const std::optional<QRect> fitted = placement::restored(geometry(), {screen()->availableGeometry()}, frame);
        fitted && *fitted != geometry())
        setGeometry(*fitted);
}

void MainWindow::rememberPlacement()
{
    if (!isVisible())
        return;
    m_settings.setWindowPlacement(placement::toText(normalGeometry()), isMaximized());
}
