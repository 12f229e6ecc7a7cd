#include "shell/helptopics.h"

namespace help {

namespace {
constexpr int kMainPagerTopic = 1;
}

int topicFor(int mainPage, int subPage)
{
    // 0 = no topic of its own: fall back to the parent (and so to the pager).
    static const int topics[MainPageCount][4] = {
        /* Home         */ {1, 0, 0, 0},
        /* LatePayment  */ {2, 3, 0, 0},
        /* AttorneyFees */ {4, 5, 14, 0},
        /* CourtFees    */ {6, 15, 0, 0},
        /* Travel       */ {7, 8, 0, 0},
        /* Deadlines    */ {9, 10, 0, 0},
        /* Settings     */ {11, 12, 0, 0},
    };
    if (mainPage < 0 || mainPage >= MainPageCount)
        return kMainPagerTopic;
    if (mainPage == Home)
        return 1;
    if (subPage < 0 || subPage > 3)
        return kMainPagerTopic;
    const int t = topics[mainPage][subPage];
    return t ? t : kMainPagerTopic;
}

} // namespace help
