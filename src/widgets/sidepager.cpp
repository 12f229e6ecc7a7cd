#include "widgets/sidepager.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

SidePager::SidePager(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QListWidget(this))
    , m_stack(new QStackedWidget(this))
    , m_stripBottom(new QVBoxLayout)
{
    setObjectName(QStringLiteral("pagerMain"));
    m_tabs->setObjectName(QStringLiteral("pagerMainTabs"));
    m_tabs->setWordWrap(true);
    m_tabs->setTextElideMode(Qt::ElideNone);
    m_tabs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabs->setFrameShape(QFrame::NoFrame);
    m_tabs->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; outline: 0; }"
                       "QListWidget::item { border: 1px solid #9aa7b8; border-radius: 3px; margin: 1px 2px;"
                       "  background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #fdfdfd, stop:1 #dfe6ee);"
                       "  color: #1d2b3a; padding-left: 6px; }"
                       "QListWidget::item:selected { background: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                       "  stop:0 #ffffff, stop:1 #f6d58a); border-color: #c28a1e; font-weight: bold; color: #1d2b3a; }"
                       "QListWidget::item:hover:!selected { background: #eef3f8; }"));

    auto* strip = new QVBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(4);
    strip->addWidget(m_tabs, 1);
    strip->addLayout(m_stripBottom);
    auto* stripWidget = new QWidget(this);
    stripWidget->setLayout(strip);
    stripWidget->setFixedWidth(kStripWidth);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(stripWidget);
    layout->addWidget(m_stack, 1);

    connect(m_tabs, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row == m_stack->currentIndex())
            return;
        m_stack->setCurrentIndex(row);
        emit currentChanged(row);
    });
}

int SidePager::addPage(QWidget* page, const QString& caption)
{
    auto* item = new QListWidgetItem(caption, m_tabs);
    item->setSizeHint(QSize(kStripWidth - 8, kTabHeight));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int index = m_stack->addWidget(page);
    if (m_tabs->currentRow() < 0)
        m_tabs->setCurrentRow(0);
    return index;
}

int SidePager::count() const
{
    return m_stack->count();
}

int SidePager::currentIndex() const
{
    return m_stack->currentIndex();
}

void SidePager::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    if (index == m_stack->currentIndex()) {
        m_tabs->setCurrentRow(index);
        return;
    }
    m_tabs->setCurrentRow(index); // emits currentChanged through the list
}

QWidget* SidePager::currentWidget() const
{
    return m_stack->currentWidget();
}

QWidget* SidePager::widget(int index) const
{
    return m_stack->widget(index);
}

int SidePager::indexOf(const QWidget* page) const
{
    return m_stack->indexOf(page);
}

QString SidePager::caption(int index) const
{
    const QListWidgetItem* item = m_tabs->item(index);
    return item ? item->text() : QString();
}
