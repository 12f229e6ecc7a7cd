#pragma once
#include "widgets/calculatorpage.h"

class InterestPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit InterestPage(PageContext& context, QWidget* parent = nullptr);
    QTabWidget* subPager() const override { return m_pager; }
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    void resetInputs() override;

private:
    QTabWidget* m_pager = nullptr;
};
