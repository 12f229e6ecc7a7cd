#pragma once
// What is shared by the "Přidat" handlers of the attorney-fee sub-pages.

#include "shell/addchecks.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QString>

namespace fees {

// What the screen must do after a "Přidat".
struct AddResult : pageadd::Outcome {
    bool focusDate = false;  // the date picker was cleared: give it the focus
    bool disabled = false;   // the button was disabled: nothing happened at all
};

// A number typed by the user; `fallback` when the field is empty. Any other
// text that is not a Czech number throws cz::ConversionError, so that a typo
// is never read as 0 or a default without a word.
double numberOr(const QString& text, double fallback);

// A whole number typed by the user; `fallback` when the field is empty. A
// fraction or any other text throws cz::ConversionError.
qint64 wholeNumberOr(const QString& text, qint64 fallback);

// Runs one "Přidat": a typed number that does not convert stops it with the
// conversion message and nothing added.
template <class Handler>
AddResult stopOnConversionError(Messages& messages, Handler&& handler)
{
    try {
        return handler();
    } catch (const cz::ConversionError& e) {
        messages.conversionError(e.message());
        return {};
    }
}

} // namespace fees
