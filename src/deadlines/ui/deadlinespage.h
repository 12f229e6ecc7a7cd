#pragma once
// The page "Lhůtník": two deadlines side by side on the sub-pager "pagerLhuta",
// the length of a period, the holiday list and the related regulations.

#include "widgets/framepage.h"

class DeadlinesPage : public FramePage {
    Q_OBJECT
public:
    explicit DeadlinesPage(PageContext& context, QWidget* parent = nullptr);

    QTabWidget* pagerLhuta() const { return m_pagerLhuta; }
    void prepareFirstActivation() override;

private:
    QTabWidget* m_pagerLhuta = nullptr;
};
