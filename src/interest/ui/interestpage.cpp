#include "interest/ui/interestpage.h"

// Placeholder until the page is built: the frame with its sub-pages.
InterestPage::InterestPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
}

QWidget* InterestPage::focusTarget(int, bool) const
{
    return nullptr;
}

void InterestPage::resetInputs()
{
}
