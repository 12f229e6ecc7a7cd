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

bool takesScaleAmount(int position)
{
    return position == pos::Coownership || position == pos::MoneyClaim || position == pos::AppealOther
        || position == pos::EnforceMoney;
}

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
    if (!flatTree().isValidPosition(position))
        return;
    form.item = position;
    form.expensesShown = false;
    const bool category = flatTree().isCategory(position);
    form.dateEnabled = !category;
    form.noteEnabled = !category;
    form.correctionEnabled = !category;
    form.addEnabled = !category;
    if (takesScaleAmount(position)) {
        form.valueEnabled = true;
    } else if (position == pos::CashExpenses) {
        form.valueEnabled = false;
        form.expensesShown = true;
    } else {
        form.valueEnabled = false;
    }
}

static AddResult checkAndAddFlatRow(FlatForm& form, Calculation& calc, Messages& messages)
{
    AddResult result;
    if (!form.addEnabled) {
        result.disabled = true;
        return result;
    }
    calc.setModified();

    const double correction = numberOr(form.correction, 100);
    if (correction > kMaxCorrection) {
        messages.warning(QStringLiteral("Nesprávná hodnota korekce."));
        return result;
    }
    if (!pageadd::required(form.date, "Nebylo zadáno datum.", messages))
        return result;
    if (form.item < 0) {
        messages.warning(QStringLiteral("Vyberte paušál."));
        return result;
    }
    if (form.valueEnabled && !pageadd::required(form.value, "Zadejte částku.", messages))
        return result;
    const auto date = pageadd::readDate(form.date, messages);
    if (!date) {
        result.focusDate = true;
        return result;
    }

    double flat = 0;
    QString description = flatTree().description(form.item);
    if (takesScaleAmount(form.item)) {
        double amount = 0;
        try {
            amount = cz::toNumber(form.value);
        } catch (const cz::ConversionError& e) {
            messages.conversionError(e.message());
            return result;
        }
        flat = FlatScale(amount, *date);
        if (form.item == pos::EnforceMoney)
            flat /= 2;
    } else if (form.item == pos::CashExpenses) {
        const qint64 acts = wholeNumberOr(form.acts, 1);
        flat = double(acts) * cashExpensesPerActAt(*date) + numberOr(form.other, 0);
        description = QStringLiteral("Hotové výdaje");
    } else {
        flat = TariffValueFor(FeeTree::Flat, form.item, *date);
    }
    flat = flat * correction / 100;
    const double vat = vatOf(flat, *date);
    if (flatDecreeAnnulledAt(*date))
        messages.warning(flatDecreeAnnulledWarning());

    result.row = calc.grid(Calculation::FlatFees)
                     .addRow({
                         form.date,
                         description,
                         cz::formatAmount(flat),
                         cz::formatAmount(vat),
                         cz::formatAmount(flat + vat),
                         form.note,
                     });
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
