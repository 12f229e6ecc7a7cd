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

// `cbtreeSPRizeni`: fees for proceedings (76 nodes; the electronic payment
// order (5) and the two divorce items (6.1, 6.2) exist for dates from
// 1. 9. 2011 only).
const ChoiceTree& proceedingsSchedule();

// `cbtreeSPUkony`: fees for individual acts of the court (27 nodes).
const ChoiceTree& actsSchedule();

} // namespace courtfees
