#include "fees/tariffform.h"

#include "fees/feedates.h"
#include "fees/feetrees.h"
#include "fees/scales.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <algorithm>

namespace fees {

namespace {

// The damage claims of a victim in criminal proceedings count at least this.
constexpr double kMinimumDamagesValue = 10000;
constexpr double kMaxCorrection = 300;
// Property management: a tenth of the annual income, at least the dated minimum.
constexpr double kPropertyIncomeDivisor = 10;

bool takesTypedValue(int position)
{
    return position == pos::ByValue || position == pos::DamagesCivil || position == pos::DamagesCriminal;
}

// The matter's enabled states; also run when kind 0 is chosen again.
void applyMatterStates(TariffForm& form)
{
    const bool category = tariffTree().isCategory(form.matter);
    form.dateEnabled = !category;
    form.noteEnabled = !category;
    form.correctionEnabled = !category;
    form.addEnabled = !category;
    form.valueEnabled = takesTypedValue(form.matter);
}

} // namespace

QString tariffKindText(int kind)
{
    switch (kind) {
    case ActsKind:
        return QStringLiteral("výpočet mimosmluvní odměny za úkony právní služby");
    case PropertyKind:
        return QStringLiteral("za správu majetku");
    case SignaturesKind:
        return QStringLiteral("za prohlášení o pravosti podpisu");
    }
    return QString();
}

void resetTariffForm(TariffForm& form)
{
    form.matter = -1;
    form.date.clear();
    form.value.clear();
    form.note.clear();
    form.input.clear();
    form.correction = QStringLiteral("100");
    form.expenses = defaultCashExpensesText();
    rgOdmenaAdvokataTarifClick(form, ActsKind);
}

void rgOdmenaAdvokataTarifClick(TariffForm& form, int kind)
{
    form.kind = kind;
    form.input.clear();
    if (kind == ActsKind) {
        form.treeVisible = true;
        form.inputVisible = false;
        form.inputLabel.clear();
        form.valueVisible = true;
        // The other kinds enable the inputs and the button; a category chosen
        // in the tree must disable them again.
        if (form.matter >= 0)
            applyMatterStates(form);
        return;
    }
    form.treeVisible = false;
    form.inputVisible = true;
    form.inputLabel = kind == PropertyKind ? QStringLiteral("Roční příjem") : QStringLiteral("Počet ověřovaných podpisů");
    form.valueVisible = false;
    form.dateEnabled = true;
    form.correctionEnabled = true;
    form.noteEnabled = true;
    // Without this a category chosen before would leave "Přidat" disabled for
    // a computation that does not use the tree.
    form.addEnabled = true;
}

void cbTreeOAChange(TariffForm& form, int position)
{
    if (!tariffTree().isValidPosition(position))
        return;
    form.matter = position;
    applyMatterStates(form);
}

bool dtpOADateChange(TariffForm& form)
{
    const auto date = cz::tryParseDate(form.date);
    if (!date)
        return false;
    form.expenses = QString::number(cashExpensesPerActAt(*date));
    return true;
}

static AddResult addTariffRow(TariffForm& form, Calculation& calc, Messages& messages)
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
    if (form.kind == ActsKind && form.matter < 0) {
        messages.warning(QStringLiteral("Vyberte tarif."));
        return result;
    }
    if (form.valueEnabled && form.valueVisible && !pageadd::required(form.value, "Zadejte částku.", messages))
        return result;
    const cz::NumberReading input = cz::readNumber(form.input); // beyond the range: refused below
    const bool noInput = input.fault == cz::NumberFault::NotANumber || input.value == -1.0;
    if (form.kind == PropertyKind && noInput) {
        messages.warning(QStringLiteral("Zadejte částku."));
        return result;
    }
    if (form.kind == SignaturesKind && noInput) {
        messages.warning(QStringLiteral("Zadejte počet."));
        return result;
    }
    const auto date = pageadd::readDate(form.date, messages);
    if (!date) {
        result.focusDate = true;
        return result;
    }

    if (form.kind == ActsKind && tariffItemAnnulled(form.matter, *date)) {
        messages.warning(annulledTariffItemWarning());
        return result;
    }

    // The inputs of the kind; a typed amount that is not a number stops here.
    double tariffValue = 0;
    double fee = 0;
    QString description;
    try {
        switch (form.kind) {
        case PropertyKind: {
            const double income = cz::toNumber(form.input);
            fee = std::max(income / kPropertyIncomeDivisor, double(propertyMinimumFee().valueAt(*date, 0))) * correction
                / 100;
            description = tariffKindText(PropertyKind);
            break;
        }
        case SignaturesKind: {
            const double count = cz::toNumber(form.input);
            fee = count * feePerSignature().valueAt(*date, 0) * correction / 100;
            description = tariffKindText(SignaturesKind);
            break;
        }
        default:
            if (form.matter == pos::ByValue)
                tariffValue = cz::toNumber(form.value);
            else if (form.matter == pos::DamagesCivil || form.matter == pos::DamagesCriminal)
                tariffValue = std::max(cz::toNumber(form.value), kMinimumDamagesValue);
            else
                tariffValue = TariffValueFor(FeeTree::Tariff, form.matter, *date);
            fee = TariffScale(tariffValue, *date) * correction / 100;
            description = tariffTree().description(form.matter);
            break;
        }
    } catch (const cz::ConversionError& e) {
        messages.conversionError(e.message());
        return result;
    }
    const bool actsKind = form.kind != PropertyKind && form.kind != SignaturesKind;
    const double expenses = numberOr(form.expenses, 0); // not corrected
    const double total = fee + expenses;
    const double vat = vatOf(total, *date);

    result.row = calc.grid(Calculation::TariffFees).addRow({
        form.date,
        description,
        actsKind ? cz::formatAmount(tariffValue) : QString(),
        cz::formatAmount(fee),
        cz::formatAmount(expenses),
        cz::formatAmount(total),
        cz::formatAmount(vat),
        cz::formatAmount(total + vat),
        form.note,
    });
    result.added = true;
    if (actsKind)
        form.value = cz::formatGeneral(tariffValue); // shows the value used
    return result;
}

AddResult btnOdmenaAdvokataTarifPridatClick(TariffForm& form, Calculation& calc, Messages& messages)
{
    return stopOnConversionError(messages, [&] { return addTariffRow(form, calc, messages); });
}

bool deleteTariffRow(Calculation& calc, int row)
{
    if (!calc.deleteRow(Calculation::TariffFees, row))
        return false;
    calc.grid(Calculation::TariffFees).setSummedColumns({6, 7, 8});
    return true;
}

} // namespace fees
