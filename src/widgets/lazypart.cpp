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
