#include "fees/losttimeform.h"

#include "fees/feecolumns.h"
#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

namespace fees {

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
    const LostTimeItem* item = lostTimeItemAt(position);
    if (!item)
        return;
    form.item = position;
    if (item->kind == LostTimeKind::TravelTime) {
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

    const LostTimeItem* item = lostTimeItemAt(form.item);
    if (!item) {
        messages.warning(QStringLiteral("Nebyl vybrán typ náhrady."));
        return result;
    }
    if (!pageadd::required(form.date, "Zadejte datum.", messages))
        return result;
    if (form.valueShown && !pageadd::required(form.value, "Zadejte částku.", messages))
        return result;
    if (form.countShown && !pageadd::required(form.count, "Zadejte počet.", messages))
        return result;
    const auto date = readActDate(form.date, messages, result);
    if (!date)
        return result;

    double compensation = 0;
    switch (item->kind) {
    case LostTimeKind::TravelTime:
        compensation = double(wholeNumberOr(form.count, 0)) * lostTimePerHalfHourAt(*date);
        break;
    case LostTimeKind::AdjournedHearing:
        compensation = numberOr(form.value, 0) * 0.5;
        break;
    case LostTimeKind::AdjournedForTheClient:
        compensation = numberOr(form.value, 0) * 0.25;
        break;
    }
    const double vat = vatOf(compensation, *date);

    result.row = addRowWithVat(calc.grid(Calculation::LostTime), form.date, lostTimeTree().plainText(form.item),
                               compensation, vat, form.note);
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
    calc.grid(Calculation::LostTime)
        .setSummedColumns({losttimecol::Amount, losttimecol::Vat, losttimecol::AmountWithVat});
    return true;
}

} // namespace fees
