#include "widgets/lazypart.h"

LazyPart::LazyPart(std::function<void(QWidget*)> build, std::function<void()> reset, QWidget* parent)
    : QWidget(parent)
    , m_build(std::move(build))
    , m_reset(std::move(reset))
{
}

void LazyPart::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    if (m_build)
        m_build(this);
    // Children that come to a part already on screen are not shown by
    // themselves; those the build hid on purpose stay hidden.
    if (isVisible()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    if (m_reset)
        m_reset();
    emit built();
}

void LazyPart::showEvent(QShowEvent* event)
{
    // Built before the first paint: the user never sees it empty.
    ensureBuilt();
    QWidget::showEvent(event);
}
