#pragma once
// The two built-in court-fee schedules of the page "Soudní poplatky".
//
// Both are choice trees: a node's position is its pre-order index (the
// choice the page holds), its outline code names it; the fee rules and the
// dated versions select the computed items by that code. A node value of -1 is a
// category (nothing can be added for it), 0 an item whose fee is computed or
// that has no fee, a positive value a fixed fee in crowns (the value of the
// first schedule: scheduleversions.h holds the later ones); in the acts schedule
// the value of an item charged per page or document is the fee per unit.

#include "shell/choicetree.h"

namespace courtfees {

// `cbtreeSPRizeni`: fees for proceedings. The first 72 nodes are those of the
// first schedule; the nodes after them came with later wordings (the
// electronic payment order, the divorce items and the items of 2011 to 2026)
// and exist from the first day of their oldest dated version only.
const ChoiceTree& proceedingsSchedule();
inline constexpr int kFirstScheduleProceedingsNodes = 72;

// `cbtreeSPUkony`: fees for individual acts of the court; the same for the
// nodes after the first 27.
const ChoiceTree& actsSchedule();
inline constexpr int kFirstScheduleActsNodes = 27;

} // namespace courtfees
