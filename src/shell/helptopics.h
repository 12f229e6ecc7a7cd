#pragma once
// Help topic numbers of the pages. F1 opens the topic of the page that holds
// the focused control; a page without a topic of its own falls back to its
// parent's, and the main pager itself has topic 1.

#include <QString>

namespace help {

// The main pager's pages, in their order.
enum MainPage {
    Home = 0,        // "Úvodní stránka"
    LatePayment,     // "Prodlení"
    AttorneyFees,    // "Odměna a náhrady advokáta"
    CourtFees,       // "Soudní poplatky"
    Travel,          // "Cestovní náhrady"
    Deadlines,       // "Lhůtník"
    Settings,        // "Nastavení"
    MainPageCount
};

// Topic of sub-page `subPage` (-1 for a page without sub-pager) of `mainPage`.
int topicFor(int mainPage, int subPage);

// The help file beside the program.
inline QString helpFileName() { return QStringLiteral("tolarius.chm"); }

} // namespace help
