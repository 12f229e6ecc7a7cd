#pragma once
#include "widgets/calculatorpage.h"

class CourtFeesPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit CourtFeesPage(PageContext& context, QWidget* parent = nullptr);
    QTabWidget* subPager() const override { return m_pager; }
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    void resetInputs() override;

private:
    QTabWidget* m_pager = nullptr;
};
