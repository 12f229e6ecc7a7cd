#include "app/helpviewer.h"

#include "link/helpcatalog.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const int kTopicRole = Qt::UserRole;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

HelpViewer::HelpViewer(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_folder(helpFolder)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Nápověda – Tolarius"));
    resize(980, 680);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);

    auto* bar = new QHBoxLayout;
    auto toolButton = [this, bar](const char* name, QStyle::StandardPixmap icon, const QString& text,
                                  const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(b);
        return b;
    };
    m_back = toolButton("btnHelpBack", QStyle::SP_ArrowBack, QStringLiteral("Zpět"), QStringLiteral("Zpět (Alt+←)"));
    m_forward = toolButton("btnHelpForward", QStyle::SP_ArrowForward, QStringLiteral("Vpřed"),
                           QStringLiteral("Vpřed (Alt+→)"));
    QToolButton* home = toolButton("btnHelpContents", QStyle::SP_DirHomeIcon, QStringLiteral("Obsah"),
                                   QStringLiteral("Úvodní stránka nápovědy"));
    bar->addStretch(1);
    outer->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_side = new QTabWidget(splitter);
    m_side->setObjectName(QStringLiteral("pagerHelp"));

    m_contents = new QTreeWidget(m_side);
    m_contents->setObjectName(QStringLiteral("treeHelpContents"));
    m_contents->setHeaderHidden(true);
    QTreeWidgetItem* group = nullptr;
    QString groupName;
    for (const helpcatalog::Page& page : helpcatalog::pages()) {
        const QString g = utf8(page.group);
        QTreeWidgetItem* item = nullptr;
        if (g.isEmpty()) {
            item = new QTreeWidgetItem(m_contents);
            group = nullptr;
        } else {
            if (!group || g != groupName) {
                group = new QTreeWidgetItem(m_contents, QStringList{g});
                group->setFlags(Qt::ItemIsEnabled);
                groupName = g;
            }
            item = new QTreeWidgetItem(group);
        }
        item->setText(0, utf8(page.title));
        item->setData(0, kTopicRole, page.topic);
    }
    m_contents->expandAll();
    m_side->addTab(m_contents, QStringLiteral("Obsah"));

    auto* searchPage = new QWidget(m_side);
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchRow = new QHBoxLayout;
    m_searchEdit = new QLineEdit(searchPage);
    m_searchEdit->setObjectName(QStringLiteral("edHelpSearch"));
    m_searchEdit->setPlaceholderText(QStringLiteral("Hledaná slova"));
    auto* find = new QPushButton(QStringLiteral("Hledat"), searchPage);
    find->setObjectName(QStringLiteral("btnHelpSearch"));
    searchRow->addWidget(m_searchEdit, 1);
    searchRow->addWidget(find);
    searchLayout->addLayout(searchRow);
    m_results = new QListWidget(searchPage);
    m_results->setObjectName(QStringLiteral("lstHelpResults"));
    searchLayout->addWidget(m_results, 1);
    m_side->addTab(searchPage, QStringLiteral("Hledat"));

    m_browser = new QTextBrowser(splitter);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({m_folder});
    splitter->addWidget(m_side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 700});
    outer->addWidget(splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, &HelpViewer::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::syncContents);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int topic = item->data(0, kTopicRole).toInt();
        if (topic > 0)
            openTopic(topic);
    });
    connect(m_contents, &QTreeWidget::itemClicked, m_contents, &QTreeWidget::itemActivated);
    connect(find, &QPushButton::clicked, this, &HelpViewer::runSearch);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &HelpViewer::runSearch);
    connect(m_results, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int topic = item->data(kTopicRole).toInt();
        if (topic <= 0)
            return;
        openTopic(topic);
        // Show where the first word stands on the page.
        const QString first = m_searchEdit->text().split(u' ', Qt::SkipEmptyParts).value(0);
        if (!first.isEmpty())
            m_browser->find(first);
    });
    connect(m_results, &QListWidget::itemClicked, m_results, &QListWidget::itemActivated);

    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, m_browser, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, m_browser, &QTextBrowser::forward);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_side->setCurrentIndex(1);
        m_searchEdit->setFocus();
        m_searchEdit->selectAll();
    });
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::showTopic(int topic)
{
    openTopic(helpcatalog::page(topic).topic);
    show();
    raise();
    activateWindow();
}

void HelpViewer::showContents()
{
    m_side->setCurrentIndex(0);
    showTopic(helpcatalog::pages().first().topic);
    m_contents->setFocus();
}

int HelpViewer::currentTopic() const
{
    return topicOf(m_browser->source());
}

int HelpViewer::topicOf(const QUrl& source)
{
    const QString file = QFileInfo(source.toLocalFile()).fileName();
    for (const helpcatalog::Page& page : helpcatalog::pages()) {
        if (file == QLatin1String(page.file))
            return page.topic;
    }
    return 0;
}

void HelpViewer::openTopic(int topic)
{
    const helpcatalog::Page& page = helpcatalog::page(topic);
    const QString path = m_folder + QLatin1String(page.file);
    if (!QFileInfo::exists(path)) {
        m_browser->setHtml(
            QStringLiteral("<h2>%1</h2><p>Stránka nápovědy „%2“ chybí ve složce %3.</p>")
                .arg(utf8(page.title).toHtmlEscaped(), QLatin1String(page.file), m_folder.toHtmlEscaped()));
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(path));
}

void HelpViewer::syncContents(const QUrl& source)
{
    // The browser reports the new page before its history has it.
    const int topic = topicOf(source);
    QTreeWidgetItemIterator it(m_contents);
    for (; *it; ++it) {
        if ((*it)->data(0, kTopicRole).toInt() == topic && topic > 0) {
            m_contents->setCurrentItem(*it);
            return;
        }
    }
    m_contents->clearSelection();
}

QString HelpViewer::pageText(int topic) const
{
    QFile file(m_folder + QLatin1String(helpcatalog::page(topic).file));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

namespace {

// The text as a search compares it: lower case, without diacritics, so that
// "urok z prodleni" finds "úrok z prodlení" (people often type without them).
QString searchForm(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toLower();
    return folded;
}

} // namespace

QList<int> HelpViewer::search(const QString& words) const
{
    const QStringList wanted = searchForm(words).split(u' ', Qt::SkipEmptyParts);
    QList<int> found;
    if (wanted.isEmpty())
        return found;
    for (const helpcatalog::Page& page : helpcatalog::pages()) {
        const QString text = searchForm(pageText(page.topic));
        bool all = true;
        for (const QString& w : wanted)
            all = all && text.contains(w);
        if (all)
            found << page.topic;
    }
    return found;
}

void HelpViewer::runSearch()
{
    m_results->clear();
    const QList<int> topics = search(m_searchEdit->text());
    for (int topic : topics) {
        auto* item = new QListWidgetItem(utf8(helpcatalog::page(topic).title), m_results);
        item->setData(kTopicRole, topic);
    }
    if (topics.isEmpty())
        (new QListWidgetItem(QStringLiteral("Nic nenalezeno."), m_results))->setFlags(Qt::NoItemFlags);
}
