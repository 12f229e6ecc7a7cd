#include "fees/losttimeform.h"

#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

namespace fees {

namespace {

// Items of cbTreeNahrada by position.
constexpr int kTravelTime = 0;      // started half-hours
constexpr int kAdjourned = 1;       // half of the fee for the hearing
constexpr int kAdjournedClient = 2; // a quarter of it

} // namespace

void resetLostTimeForm(LostTimeForm& form)
{
    form.item = -1;
    form.date.clear();
    form.count.clear();
    form.note.clear();
    form.valueShown = false;
    form.countShown = false;
}

void chooseLostTimeItem(LostTimeForm& form, int position)
{
    if (!lostTimeTree().isValidPosition(position))
        return;
    form.item = position;
    if (position == kTravelTime) {
        form.valueShown = false;
        form.countShown = true;
        form.countLabel = QStringLiteral("Počet započatých půlhodin");
    } else {
        form.valueShown = true;
        form.countShown = false;
    }
}

static AddResult checkAndAddLostTimeRow(LostTimeForm& form, Calculation& calc, Messages& messages)
{
    AddResult result;
    calc.setModified();

    if (form.item < 0) {
        messages.warning(QStringLiteral("Nebyl vybrán typ náhrady."));
        return result;
    }
    if (!pageadd::required(form.date, "Zadejte datum.", messages))
        return result;
    if (form.valueShown && !pageadd::required(form.value, "Zadejte částku.", messages))
        return result;
    if (form.countShown && !pageadd::required(form.count, "Zadejte počet.", messages))
        return result;
    const auto date = pageadd::readDate(form.date, messages);
    if (!date) {
        result.focusDate = true;
        return result;
    }

    double compensation = 0;
    switch (form.item) {
    case kTravelTime:
        compensation = double(wholeNumberOr(form.count, 0)) * lostTimePerHalfHourAt(*date);
        break;
    case kAdjourned:
        compensation = numberOr(form.value, 0) * 0.5;
        break;
    case kAdjournedClient:
        compensation = numberOr(form.value, 0) * 0.25;
        break;
    }
    const double vat = vatOf(compensation, *date);

    result.row = calc.grid(Calculation::LostTime)
                     .addRow({
                         form.date,
                         lostTimeTree().plainText(form.item),
                         cz::formatAmount(compensation),
                         cz::formatAmount(vat),
                         cz::formatAmount(compensation + vat),
                         form.note,
                     });
    result.added = true;
    return result;
}

AddResult addLostTimeRow(LostTimeForm& form, Calculation& calc, Messages& messages)
{
    return stopOnConversionError(messages, [&] { return checkAndAddLostTimeRow(form, calc, messages); });
}

bool deleteLostTimeRow(Calculation& calc, int row)
{
    if (!calc.deleteRow(Calculation::LostTime, row))
        return false;
    calc.grid(Calculation::LostTime).setSummedColumns({3, 4, 5});
    return true;
}

} // namespace fees
