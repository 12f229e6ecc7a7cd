#pragma once
// A page whose sub-pages are not filled yet: the frame with its sub-pager and
// captions, so the window has every page in its place.

#include "widgets/calculatorpage.h"

class FramePage : public CalculatorPage {
    Q_OBJECT
public:
    // `topics`: the help topic of each sub-page (missing ones have none).
    FramePage(PageContext& context, const QString& pagerName, const QStringList& subPages,
              const QList<int>& topics = {}, QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    QWidget* focusTarget(int, bool) const override { return nullptr; }
    void resetInputs() override { }
    int helpTopic(int index) const override { return m_topics.value(index); }

    // Sub-page `index`, for the caller to fill.
    QWidget* subPage(int index) const { return m_pager->widget(index); }

private:
    QTabWidget* m_pager = nullptr;
    QList<int> m_topics;
};
