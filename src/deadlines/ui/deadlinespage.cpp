#include "deadlines/ui/deadlinespage.h"

#include <QVBoxLayout>

DeadlinesPage::DeadlinesPage(PageContext& context, QWidget* parent)
    : FramePage(context, QStringLiteral("pagerLhutnik"),
                {QStringLiteral("Lhůtník"), QStringLiteral("Délka lhůty"), QStringLiteral("Seznam svátků"),
                 QStringLiteral("Související předpisy")},
                {9, 10}, parent)
{
    // The deadline sub-page holds its own pager with the pages "1" and "2".
    QWidget* host = subPage(0);
    delete host->layout();
    qDeleteAll(host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    auto* layout = new QVBoxLayout(host);
    m_pagerLhuta = new QTabWidget(host);
    m_pagerLhuta->setObjectName(QStringLiteral("pagerLhuta"));
    m_pagerLhuta->addTab(new QWidget, QStringLiteral("1"));
    m_pagerLhuta->addTab(new QWidget, QStringLiteral("2"));
    layout->addWidget(m_pagerLhuta);
}

void DeadlinesPage::prepareFirstActivation()
{
    FramePage::prepareFirstActivation();
    m_pagerLhuta->setCurrentIndex(0);
}
