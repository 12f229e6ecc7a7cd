#include "courtfees/courtfeeslogic.h"

#include "courtfees/feerules.h"
#include "courtfees/schedules.h"
#include "shell/addchecks.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QHash>

#include <optional>

namespace courtfees {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Places the row by the add-row convention and writes its four cells; the
// amount carries the notes of its fee (why nothing is charged, or that a
// figure it rests on was not read in the law's text).
int writeRow(CalcGrid& grid, const QString& date, const QString& description, const FeeResult& fee, const QString& note)
{
    const int row = grid.placeRow();
    grid.setCell(row, courtfeecol::Date, date);
    grid.setCell(row, courtfeecol::Description, description);
    grid.setCell(row, courtfeecol::Amount, cz::formatAmount(fee.fee));
    grid.setCell(row, courtfeecol::Note, note);
    grid.setRowSourceNote(row, fee.notes.join(QLatin1Char('\n')));
    grid.finishAdd();
    return row;
}

} // namespace

void chooseProceedings(ProceedingsForm& form, int position)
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

void chooseAct(ActsForm& form, int position)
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

AddOutcome addProceedingsRow(const ProceedingsForm& form, Calculation& calc, Messages& messages)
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
    // The row's date decides the schedule (checked above to read as a date).
    numbers.date = cz::tryParseDate(form.date).value_or(QDate());
    const QDate first = firstDay(form.position);
    if (first.isValid() && !(numbers.date.isValid() && numbers.date >= first)) {
        messages.warning(firstDayMessage(form.position));
        return {};
    }
    QString note = form.note;
    if (form.amountShown && !form.countShown) {
        numbers.base = percentBase(numbers.amount, numbers.date);
        // The field keeps what was typed; the row says what the fee was computed from.
        const QString base = baseText(numbers.base, numbers.date);
        note = note.isEmpty() ? base : base + QStringLiteral("; ") + note;
    }
    const FeeResult fee = proceedingsFee(form.position, numbers);
    outcome.row = writeRow(calc.grid(Calculation::CourtProceedings), form.date, tree.description(form.position), fee,
                           note);
    outcome.added = true;
    return outcome;
}

AddOutcome addActRow(const ActsForm& form, Calculation& calc, Messages& messages)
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
    const QDate date = cz::tryParseDate(form.date).value_or(QDate());
    const QDate first = actFirstDay(form.position);
    if (first.isValid() && date < first) {
        messages.warning(actFirstDayMessage(form.position));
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

    AddOutcome outcome;
    outcome.row = writeRow(calc.grid(Calculation::CourtActs), form.date, tree.description(form.position),
                           actFee(form.position, count, date), form.note);
    outcome.added = true;
    return outcome;
}

namespace {

void restoreNotesOf(CalcGrid& grid, const ChoiceTree& tree, QStringList (*notesOf)(int, const QDate&))
{
    QHash<QString, int> items; // description -> position
    for (int p = 0; p < tree.size(); ++p)
        if (!tree.isCategory(p))
            items.insert(tree.description(p), p);
    for (int row = 1; row <= grid.dataRowCount(); ++row) {
        const int position = items.value(grid.cell(row, courtfeecol::Description), -1);
        const std::optional<QDate> date = cz::tryParseDate(grid.cell(row, courtfeecol::Date));
        if (position >= 0 && date)
            grid.setRowSourceNote(row, notesOf(position, *date).join(QLatin1Char('\n')));
    }
}

} // namespace

void restoreRowNotes(Calculation& calc)
{
    restoreNotesOf(calc.grid(Calculation::CourtProceedings), proceedingsSchedule(), &proceedingsNotes);
    restoreNotesOf(calc.grid(Calculation::CourtActs), actsSchedule(), &actNotes);
}

bool deleteProceedingsRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::CourtProceedings, row);
}

bool deleteActRow(Calculation& calc, int row)
{
    return calc.deleteRow(Calculation::CourtActs, row);
}

} // namespace courtfees
