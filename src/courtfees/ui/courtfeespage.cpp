#include "courtfees/ui/courtfeespage.h"

// Placeholder until the page is built: the frame with its sub-pages.
CourtFeesPage::CourtFeesPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
}

QWidget* CourtFeesPage::focusTarget(int, bool) const
{
    return nullptr;
}

void CourtFeesPage::resetInputs()
{
}
