#pragma once
// What is shared by the "Přidat" handlers of the attorney-fee sub-pages.

#include "shell/addchecks.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QDate>
#include <QString>
#include <optional>

class CalcGrid;
class Calculation;

namespace fees {

// What the screen must do after a "Přidat".
struct AddResult : pageadd::Outcome {
    bool focusDate = false; // the date picker was cleared: give it the focus
    bool disabled = false;  // the button was disabled: nothing happened at all
};

// A number typed by the user; `fallback` when the field is empty. Any other
// text that is not a Czech number throws cz::ConversionError, so that a typo
// is never read as 0 or a default without a word.
double numberOr(const QString& text, double fallback);

// A whole number typed by the user; `fallback` when the field is empty. A
// fraction or any other text throws cz::ConversionError.
qint64 wholeNumberOr(const QString& text, qint64 fallback);

// The checks that open "Přidat" on the tariff and flat sub-pages, in their
// order: a disabled button does nothing at all (result.disabled); otherwise
// the calculation is marked as changed, a correction above `maxCorrection`
// per cent warns "Nesprávná hodnota korekce." and a missing date "Nebylo
// zadáno datum.". The correction in per cent (100 when empty); nullopt when
// a check stopped the addition.
std::optional<double> openAddWithCorrection(bool addEnabled, const QString& correction, double maxCorrection,
                                            const QString& date, Calculation& calc, Messages& messages,
                                            AddResult& result);

// The date of the act read from `text`; a text that is not a date warns, is
// emptied, asks the screen to focus the date (result.focusDate) and gives
// nullopt.
std::optional<QDate> readActDate(QString& text, Messages& messages, AddResult& result);

// Writes a row of the flat-fee or the lost-time grid by the add-row
// convention: the date, the description, the amount, its VAT, both together
// and the note. The row's number.
int addRowWithVat(CalcGrid& grid, const QString& date, const QString& description, double amount, double vat,
                  const QString& note);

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
