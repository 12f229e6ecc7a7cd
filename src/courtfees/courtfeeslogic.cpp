#include "courtfees/courtfeeslogic.h"

#include "courtfees/feerules.h"
#include "courtfees/schedules.h"
#include "shell/addchecks.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

namespace courtfees {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Places the row by the add-row convention and writes its four cells.
int writeRow(CalcGrid& grid, const QString& date, const QString& description, double fee,
             const QString& note)
{
    const int row = grid.placeRow();
    grid.setCell(row, 1, date);
    grid.setCell(row, 2, description);
    grid.setCell(row, 3, cz::formatAmount(fee));
    grid.setCell(row, 4, note);
    grid.finishAdd();
    return row;
}

} // namespace

void cbtreeSPRizeniChange(ProceedingsForm& form, int position)
{
    const ChoiceTree& tree = proceedingsSchedule();
    form.position = position;
    form.enabled = !tree.isValidPosition(position) || !tree.isCategory(position);
    form.amountLabel = text(kAmountLabel);
    form.countLabel = text(kCountLabel);
    switch (proceedingsInput(position)) {
    case ProceedingsInput::Amount:
        form.amountShown = true;
        form.countShown = false;
        break;
    case ProceedingsInput::Count:
        form.amountShown = false;
        form.countShown = true;
        break;
    case ProceedingsInput::RealEstatesAndEnterprises:
        form.amountShown = true;
        form.countShown = true;
        form.amountLabel = text(kRealEstatesLabel);
        form.countLabel = text(kEnterprisesLabel);
        break;
    case ProceedingsInput::None:
        form.amountShown = false;
        form.countShown = false;
        break;
    }
}

void cbtreeSPUkonyChange(ActsForm& form, int position)
{
    const ChoiceTree& tree = actsSchedule();
    form.position = position;
    form.enabled = !tree.isValidPosition(position) || !tree.isCategory(position);
    form.countShown = actTakesCount(position);
}

void initCountFields(ProceedingsForm& proceedings, ActsForm& acts)
{
    proceedings.countShown = false;
    proceedings.count = QStringLiteral("1");
    acts.countShown = false;
    acts.count = QStringLiteral("1");
}

void resetProceedingsForm(ProceedingsForm& form)
{
    form.position = -1;
    form.date.clear();
    form.amount.clear();
    form.count.clear();
    form.note.clear();
    form.amountShown = false;
}

void resetActsForm(ActsForm& form)
{
    form.position = -1;
    form.date.clear();
    form.note.clear();
}

ProceedingsForm startProceedingsForm()
{
    ProceedingsForm proceedings;
    ActsForm acts;
    initCountFields(proceedings, acts);
    resetProceedingsForm(proceedings);
    return proceedings;
}

ActsForm startActsForm()
{
    ProceedingsForm proceedings;
    ActsForm acts;
    initCountFields(proceedings, acts);
    resetActsForm(acts);
    return acts;
}

namespace {

bool& unverifiedNoticeShown()
{
    static bool shown = false; // once per program run
    return shown;
}

// The first row of a run on an item whose value after 1. 9. 2011 is not
// verified says so; the row is still added with the older value.
void noticeUnverifiedValue(Messages& messages, bool actsSchedule, int position, const QString& dateText)
{
    const auto date = cz::tryParseDate(dateText);
    if (!date || unverifiedNoticeShown() || !valueUnverifiedAfter2011(actsSchedule, position, *date))
        return;
    unverifiedNoticeShown() = true;
    messages.warning(unverifiedNotice());
}

} // namespace

void forgetUnverifiedNoticeShown()
{
    unverifiedNoticeShown() = false;
}

AddOutcome btnRizeniPridatClick(const ProceedingsForm& form, Calculation& calc, Messages& messages)
{
    if (!form.enabled)
        return {};
    calc.setModified();
    const ChoiceTree& tree = proceedingsSchedule();
    if (!tree.isValidPosition(form.position)) {
        messages.warning(text("Zadejte typ řízení."));
        return {};
    }
    if (!pageadd::required(form.date, "Zadejte datum.", messages))
        return {};
    if (form.amountShown && !pageadd::required(form.amount, "Zadejte částku.", messages))
        return {};

    if (!cz::tryParseDate(form.date)) {
        messages.warning(cz::wrongDateMessage());
        return {};
    }

    AddOutcome outcome;
    ProceedingsNumbers numbers;
    try {
        // A field the schedule item shows is read strictly; a hidden one keeps its default.
        numbers.amount = form.amountShown ? cz::toNumberOr(form.amount, 0) : cz::numberOrZero(form.amount);
        numbers.count = form.countShown ? cz::toNumberOr(form.count, 0) : cz::numberOrZero(form.count);
    } catch (const cz::ConversionError& e) {
        messages.conversionError(e.message());
        return {};
    }
    // The row's date decides the scale (checked above to read as a date).
    numbers.date = cz::tryParseDate(form.date).value_or(QDate());
    if (form.position == kElectronicPaymentOrder && !(numbers.date.isValid() && numbers.date >= kSchedule2011)) {
        messages.warning(paymentOrderBeforeItsDayMessage());
        return {};
    }
    noticeUnverifiedValue(messages, false, form.position, form.date);
    if (form.amountShown && !form.countShown) {
        numbers.amountHundreds = cutToHundreds(numbers.amount);
        // The field shows the amount the fee was computed from.
        outcome.amountText = cz::formatGeneral(numbers.amountHundreds);
    }
    const double fee = proceedingsFee(form.position, numbers);
    outcome.row = writeRow(calc.grid(Calculation::CourtProceedings), form.date,
                           tree.description(form.position), fee, form.note);
    outcome.added = true;
    return outcome;
}

AddOutcome btnUkonyPridatClick(const ActsForm& form, Calculation& calc, Messages& messages)
{
    if (!form.enabled)
        return {};
    calc.setModified();
    const ChoiceTree& tree = actsSchedule();
    if (!tree.isValidPosition(form.position)) {
        messages.warning(text("Zadejte úkon."));
        return {};
    }
    if (!pageadd::required(form.date, "Zadejte datum.", messages))
        return {};
    if (!cz::tryParseDate(form.date)) {
        messages.warning(cz::wrongDateMessage());
        return {};
    }
    double count = 0;
    if (actTakesCount(form.position)) {
        try {
            count = cz::toNumber(form.count);
        } catch (const cz::ConversionError& e) {
            messages.conversionError(e.message());
            return {};
        }
    }

    noticeUnverifiedValue(messages, true, form.position, form.date);
    AddOutcome outcome;
    outcome.row = writeRow(calc.grid(Calculation::CourtActs), form.date, tree.description(form.position),
                           actFee(form.position, count), form.note);
    outcome.added = true;
    return outcome;
}

bool grdSoudniPoplatkyRizeniAutoDeleteRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::CourtProceedings, row);
}

bool grdSoudniPoplatkyUkonyAutoDeleteRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::CourtActs, row);
}

} // namespace courtfees
