#pragma once
// A page whose sub-pages are not filled yet: the frame with its sub-pager and
// captions, so the window has every page in its place.

#include "widgets/calculatorpage.h"

class FramePage : public CalculatorPage {
    Q_OBJECT
public:
    FramePage(PageContext& context, const QString& pagerName, const QStringList& subPages,
              QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    QWidget* focusTarget(int, bool) const override { return nullptr; }
    void resetInputs() override {}

    // Sub-page `index`, for the caller to fill.
    QWidget* subPage(int index) const { return m_pager->widget(index); }

private:
    QTabWidget* m_pager = nullptr;
};
