#include "widgets/framepage.h"

#include <QLabel>
#include <QVBoxLayout>

FramePage::FramePage(PageContext& context, const QString& pagerName, const QStringList& subPages,
                     const QList<int>& topics, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
    , m_topics(topics)
{
    m_pager->setObjectName(pagerName);
    for (const QString& caption : subPages) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral("Tato část programu se připravuje."), page);
        note->setStyleSheet(QStringLiteral("color: #7a8591;"));
        note->setAlignment(Qt::AlignCenter);
        layout->addWidget(note);
        m_pager->addTab(page, caption);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
}
