#include "fees/flatform.h"

#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "fees/scales.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

namespace fees {

namespace {

constexpr double kMaxCorrection = 260;

} // namespace

void resetFlatForm(FlatForm& form)
{
    form.item = -1;
    form.date.clear();
    form.value.clear();
    form.note.clear();
    form.acts.clear();
    form.correction = QStringLiteral("100");
    form.other = QStringLiteral("0");
}

void chooseFlatItem(FlatForm& form, int position)
{
    const FlatProceeding* proceeding = flatProceedingAt(position);
    if (!proceeding)
        return;
    form.item = position;
    const bool enabled = !proceeding->isCategory();
    form.dateEnabled = enabled;
    form.noteEnabled = enabled;
    form.correctionEnabled = enabled;
    form.addEnabled = enabled;
    form.valueEnabled = proceeding->takesAmount();
    form.expensesShown = proceeding->kind == FlatKind::CashExpenses;
}

static AddResult checkAndAddFlatRow(FlatForm& form, Calculation& calc, Messages& messages)
{
    AddResult result;
    const auto correction = openAddWithCorrection(form.addEnabled, form.correction, kMaxCorrection, form.date, calc,
                                                  messages, result);
    if (!correction)
        return result;
    const FlatProceeding* proceeding = flatProceedingAt(form.item);
    if (!proceeding) {
        messages.warning(QStringLiteral("Vyberte paušál."));
        return result;
    }
    if (form.valueEnabled && !pageadd::required(form.value, "Zadejte částku.", messages))
        return result;
    const auto date = readActDate(form.date, messages, result);
    if (!date)
        return result;

    double flat = 0;
    QString description = flatTree().description(form.item);
    if (proceeding->takesAmount()) {
        double amount = 0;
        try {
            amount = cz::toNumber(form.value);
        } catch (const cz::ConversionError& e) {
            messages.conversionError(e.message());
            return result;
        }
        flat = FlatScale(amount, *date);
        if (proceeding->kind == FlatKind::HalfScale)
            flat /= 2;
    } else if (proceeding->kind == FlatKind::CashExpenses) {
        const qint64 acts = wholeNumberOr(form.acts, 1);
        flat = double(acts) * cashExpensesPerActAt(*date) + numberOr(form.other, 0);
        description = QStringLiteral("Hotové výdaje");
    } else {
        flat = flatValueAt(form.item, *date);
    }
    flat = flat * *correction / 100;
    const double vat = vatOf(flat, *date);
    if (flatDecreeAnnulledAt(*date))
        messages.warning(flatDecreeAnnulledWarning());

    result.row = addRowWithVat(calc.grid(Calculation::FlatFees), form.date, description, flat, vat, form.note);
    result.added = true;
    return result;
}

AddResult addFlatRow(FlatForm& form, Calculation& calc, Messages& messages)
{
    return stopOnConversionError(messages, [&] { return checkAndAddFlatRow(form, calc, messages); });
}

bool deleteFlatRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::FlatFees, row);
}

} // namespace fees
