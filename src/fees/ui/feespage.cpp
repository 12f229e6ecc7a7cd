#include "fees/ui/feespage.h"

// Placeholder until the page is built: the frame with its sub-pages.
FeesPage::FeesPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
}

QWidget* FeesPage::focusTarget(int, bool) const
{
    return nullptr;
}

void FeesPage::resetInputs()
{
}
