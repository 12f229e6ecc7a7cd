#include "travel/ui/travelpage.h"

#include "shell/calculation.h"

TravelPage::TravelPage(PageContext& context, QWidget* parent)
    : FramePage(context, QStringLiteral("pagerCestovniNahrady"),
                {QStringLiteral("Cestovní náhrady"), QStringLiteral("Číselníky"), QStringLiteral("Související předpisy")},
                {7, 8}, parent)
{
}

void TravelPage::resetInputs()
{
    m_context.calc.noteTravel.clear();
}
