#pragma once
// What is shared by the "Přidat" handlers of the attorney-fee sub-pages.

#include "shell/addchecks.h"

#include <QString>

namespace fees {

// What the screen must do after a "Přidat".
struct AddResult : pageadd::Outcome {
    bool focusDate = false;  // the date picker was cleared: give it the focus
    bool disabled = false;   // the button was disabled: nothing happened at all
};

// A number typed by the user; `fallback` when the text is empty or not a
// number.
double numberOr(const QString& text, double fallback);

// A whole number typed by the user; `fallback` when the text is empty, not a
// number or has a fraction.
qint64 wholeNumberOr(const QString& text, qint64 fallback);

} // namespace fees
