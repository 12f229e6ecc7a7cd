#include "interest/interestlogic.h"
#include "interest/ratenotes.h"

#include "interest/interestmath.h"
#include "interest/statement.h"
#include "interest/statutoryrules.h"
#include "shell/addchecks.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"

#include <QSignalBlocker>
#include <utility>

namespace interest {

namespace {

const QDate kDateZero(1899, 12, 30);

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

QString ClaimNumberList::at(qsizetype i) const
{
    if (i >= 0 && i < m_claims)
        return QString::number(i + 1);
    if (i == m_claims)
        return QLatin1String(kClaimSeparator);
    if (i == m_claims + 1)
        return QLatin1String(kUnassigned);
    return QString();
}

qsizetype ClaimNumberList::indexOf(const QString& text, Qt::CaseSensitivity cs) const
{
    if (text == QLatin1String(kClaimSeparator))
        return m_claims;
    if (text.compare(QLatin1String(kUnassigned), cs) == 0)
        return m_claims + 1;
    const auto n = cz::tryParseInteger(text);
    if (n && *n >= 1 && *n <= m_claims && QString::number(*n) == text)
        return qsizetype(*n - 1);
    return -1;
}

QStringList ClaimNumberList::toList() const
{
    QStringList items;
    items.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        items << at(i);
    return items;
}

QStringList calculationTypeItems()
{
    return {u8("smluvní úrok z prodlení"),
            u8("zákonný úrok z prodlení"),
            u8("poplatky z prodlení"),
            u8("smluvní úrok z prodlení - denní"),
            u8("zákonný úrok z prodlení - na jistinu"),
            u8("výživné pro dítě")};
}

ClaimNumberList claimNumberItems(int claimsRowCounter)
{
    return ClaimNumberList(claimsRowCounter - 1);
}

int datePickerValue(const QString& text)
{
    const auto d = cz::tryParseDate(text);
    return d ? int(kDateZero.daysTo(*d)) : 0;
}

namespace {

// A picker's value from the date read already, else from the text; the date
// read is used once.
int pickerValue(const QString& text, std::optional<QDate>& read)
{
    const std::optional<QDate> date = std::exchange(read, std::nullopt);
    return date ? int(kDateZero.daysTo(*date)) : datePickerValue(text);
}

} // namespace

void chooseClaimKind(InterestForm& form, int kind)
{
    form.claimKind = kind;
    switch (kind) {
    case ContractualAnnual:
    case ContractualDaily:
        form.rateText.clear();
        form.rateEditable = true;
        break;
    case Statutory:
    case StatutoryPrincipalFirst:
    case ChildMaintenance:
        form.rateText.clear();
        form.rateEditable = false;
        break;
    case LateFee:
        form.rateText = QLatin1String(kFeeRateText);
        form.rateEditable = false;
        break;
    default:
        break;
    }
}

void choosePaymentClaim(InterestForm& form, int item)
{
    form.paymentClaim = item;
    form.paymentsEnabled = !form.claimNumbers.isSeparator(item);
}

void rebuildClaimList(InterestForm& form, const CalcGrid& claims)
{
    form.claimNumbers = claimNumberItems(claims.rowCounter());
    form.paymentClaim = -1;
}

AddOutcome addClaim(InterestForm& form, Calculation& calc, Messages& messages, const RateTable& rates)
{
    AddOutcome outcome;
    calc.setModified(true);
    std::optional<QDate> dueRead = std::exchange(form.dueDateRead, std::nullopt);
    std::optional<QDate> endRead = std::exchange(form.endDateRead, std::nullopt);

    if (form.claimKind < 0 || form.claimKind >= ClaimKindCount) {
        messages.warning(u8("Vyberte typ výpočtu."));
        return outcome;
    }
    const ClaimKind kind = ClaimKind(form.claimKind);
    if (!pageadd::required(form.dueDateText, "Zadejte datum splatnosti.", messages)
        || !pageadd::required(form.endDateText, "Zadejte datum, ke kterému se má úrok počítat", messages))
        return outcome;
    if (form.rateText.isEmpty() && (kind == ContractualAnnual || kind == ContractualDaily)) {
        messages.warning(u8("Zadejte sazbu úroku."));
        return outcome;
    }
    // The pickers report 0 for a text that is not a date, so a typed but
    // invalid end date fails this comparison before it is called invalid.
    const int dueValue = pickerValue(form.dueDateText, dueRead);
    const int endValue = pickerValue(form.endDateText, endRead);
    if (endValue < dueValue) {
        messages.warning(u8("Datum splatnosti nemůže být větší než datum ke kterému se úrok počítá."));
        return outcome;
    }
    if (dueValue == 0) {
        pageadd::refuseDate(form.dueDateText, messages);
        outcome.clearAndFocus = FocusField::DueDate;
        return outcome;
    }
    if (endValue == 0) {
        pageadd::refuseDate(form.endDateText, messages);
        outcome.clearAndFocus = FocusField::EndDate;
        return outcome;
    }
    const QDate due = kDateZero.addDays(dueValue);
    const QDate end = kDateZero.addDays(endValue);
    double recoveryCosts = 0;
    if (form.recoveryCosts) {
        // The costs belong to claims between businesses whose delay began
        // when the law gave them; maintenance is neither.
        if (kind == ChildMaintenance) {
            messages.warning(recoveryCostsNotForMaintenanceMessage());
            return outcome;
        }
        recoveryCosts = recoveryCostsOfDelay(due).amount;
        if (recoveryCosts <= 0) {
            messages.warning(recoveryCostsTooEarlyMessage());
            return outcome;
        }
    }
    if (kind == LateFee)
        form.rateText = QLatin1String(kFeeRateText);

    double amount = 0;
    ClaimRowValues values;
    try {
        amount = cz::toNumber(form.amountText);
        values = ComputeClaimRow(kind, amount, due, end, form.rateText, rates);
    } catch (const cz::ConversionError& e) {
        messages.conversionError(e.message());
        return outcome;
    } catch (const ComputationError& e) {
        messages.conversionError(e.message());
        return outcome;
    }

    if (kind == LateFee && lateFeeRuleAt(due).ended)
        messages.warning(lateFeeEndedWarning());

    CalcGrid& claims = calc.claims();
    const int row = claims.placeRow();
    claims.setCell(row, claimcol::Amount, cz::formatGeneral(amount));
    claims.setCell(row, claimcol::Due, form.dueDateText);
    claims.setCell(row, claimcol::End, form.endDateText);
    claims.setCell(row, claimcol::Days, QString::number(values.days));
    claims.setCell(row, claimcol::Rate, form.rateText);
    claims.setCell(row, claimcol::Interest, cz::formatAmount(values.interest));
    claims.setCell(row, claimcol::Owed, cz::formatAmount(values.owed));
    claims.setCell(row, claimcol::Note, form.claimNote);
    claims.setCell(row, claimcol::Kind,
                   kind == ContractualDaily          ? u8("denní")
                   : kind == StatutoryPrincipalFirst ? u8("jistina")
                   : kind == ChildMaintenance        ? u8(kMaintenanceMarker)
                                                     : QString());
    if (isStatutory(kind))
        setRateNote(claims, row, statutoryRateNote(rates, due, end));
    claims.setCell(row, claimcol::RecoveryCosts, recoveryCosts > 0 ? cz::formatAmount(recoveryCosts) : QString());
    claims.setCell(row, claimcol::ShownRate, shownRate(kind, form.rateText, due, rates));
    claims.finishAdd();
    calc.markStatementStale();
    rebuildClaimList(form, claims);

    outcome.added = true;
    outcome.row = row;
    outcome.claimListRebuilt = true;
    return outcome;
}

AddOutcome addPayment(InterestForm& form, Calculation& calc, Messages& messages)
{
    AddOutcome outcome;
    calc.setModified(true);
    std::optional<QDate> paidRead = std::exchange(form.paymentDateRead, std::nullopt);

    if (!pageadd::required(form.paymentDateText, "Zadejte datum úhrady.", messages))
        return outcome;
    if (form.paymentClaim < 0 || form.paymentClaim >= form.claimNumbers.size()) {
        messages.warning(u8("Vyberte na kterou pohledávku úhrada směřuje."));
        return outcome;
    }
    const int paid = pickerValue(form.paymentDateText, paidRead);
    if (paid == 0) {
        pageadd::refuseDate(form.paymentDateText, messages);
        outcome.clearAndFocus = FocusField::PaymentDate;
        return outcome;
    }
    double amount = 0;
    try {
        amount = cz::toNumber(form.paymentAmountText);
    } catch (const cz::ConversionError& e) {
        messages.conversionError(e.message());
        return outcome;
    }

    CalcGrid& payments = calc.payments();
    const int row = payments.placeRow();
    payments.setRowTag(row, QVariant::fromValue(PaymentSettlement{}));
    payments.setCell(row, paymentcol::Amount, cz::formatGeneral(amount));
    payments.setDateCell(row, paymentcol::Date, form.paymentDateText, kDateZero.addDays(paid));
    payments.setCell(row, paymentcol::Claim, form.claimNumbers.at(form.paymentClaim));
    payments.finishAdd();
    // Payments stay in date order (rows without a date first, equal dates
    // in the order entered): the new row goes to its place.
    payments.keepDateOrder(row, paymentcol::Date);
    calc.markStatementStale();

    outcome.added = true;
    outcome.row = row;
    return outcome;
}

bool deleteClaim(InterestForm& form, Calculation& calc, int row)
{
    CalcGrid& claims = calc.claims();
    if (!calc.deleteRow(Calculation::Claims, row))
        return false;
    // Payments of the deleted claim now belong to no claim; those of later
    // claims keep their numbers and so follow the renumbering.
    CalcGrid& payments = calc.payments();
    const QString number = QString::number(row);
    for (int r = 1; r <= payments.dataRowCount(); ++r) {
        if (payments.cell(r, paymentcol::Claim) == number)
            payments.setCell(r, paymentcol::Claim, QString());
    }
    rebuildClaimList(form, claims);
    calc.markStatementStale();
    return true;
}

bool deletePayment(Calculation& calc, int row)
{
    if (!calc.deleteRow(Calculation::Payments, row))
        return false;
    calc.markStatementStale();
    return true;
}

namespace {

// Runs the statement over both grids and writes what it found: the claims'
// interest and owed columns, each payment's settlement state, the shown
// rates and Calculation::statement. Each run starts from the claims' own
// values (as "Přidat" computed them), so that a payment deleted since the
// last run leaves no trace in them.
StatementResult statementOf(Calculation& calc, const RateTable& rates)
{
    CalcGrid& claims = calc.claims();
    CalcGrid& payments = calc.payments();
    const int claimCount = claims.dataRowCount();

    QList<QStringList> claimRows;
    claimRows.reserve(claimCount);
    QStringList shownRates;
    shownRates.reserve(claimCount);
    for (int r = 1; r <= claimCount; ++r) {
        QStringList cells = claims.rowCells(r);
        const ClaimKind kind = claimKindOf(cells.value(claimcol::Rate), cells.value(claimcol::Kind));
        const std::optional<QDate> due = cz::tryParseDate(cells.value(claimcol::Due));
        const std::optional<QDate> end = cz::tryParseDate(cells.value(claimcol::End));
        const std::optional<double> amount = cz::tryParseNumber(cells.value(claimcol::Amount));
        if (due && end && amount) {
            try {
                const ClaimRowValues own = ComputeClaimRow(kind, *amount, *due, *end, cells.value(claimcol::Rate),
                                                           rates);
                cells[claimcol::Interest] = cz::formatAmount(own.interest);
                cells[claimcol::Owed] = cz::formatAmount(own.owed);
            } catch (const cz::ConversionError&) {
                // The statement stops at this row and says why.
            } catch (const ComputationError&) {
                // Likewise.
            }
        }
        shownRates.append(due ? shownRate(kind, cells.value(claimcol::Rate), *due, rates) : QString());
        claimRows.append(cells);
    }
    QList<QStringList> paymentRows;
    paymentRows.reserve(payments.dataRowCount());
    for (int r = 1; r <= payments.dataRowCount(); ++r)
        paymentRows.append(payments.rowCells(r));

    StatementResult result = ComputeStatement(claimRows, paymentRows, rates);
    for (const CellUpdate& update : std::as_const(result.claimCells))
        claimRows[update.row - 1][update.column] = update.text;

    // The run rewrites many cells; views and the sum row hear of it once,
    // and only when something changed.
    bool changed = false;
    {
        const QSignalBlocker quiet(claims);
        for (int r = 1; r <= claimCount; ++r) {
            const QStringList& cells = claimRows.at(r - 1);
            for (const int column : {int(claimcol::Interest), int(claimcol::Owed)}) {
                if (claims.cell(r, column) != cells.at(column)) {
                    claims.setCell(r, column, cells.at(column));
                    changed = true;
                }
            }
            if (claims.cell(r, claimcol::ShownRate) != shownRates.at(r - 1)) {
                claims.setCell(r, claimcol::ShownRate, shownRates.at(r - 1));
                changed = true;
            }
        }
    }
    if (changed && claimCount > 0) {
        emit claims.dataChanged(claims.index(0, claimcol::Rate), claims.index(claimCount - 1, claimcol::ShownRate));
        emit claims.sumsChanged();
    }
    for (int r = 1; r <= payments.dataRowCount() && r <= result.settlements.size(); ++r)
        payments.setRowTag(r, QVariant::fromValue(result.settlements.at(r - 1)));
    // A rate that no announcement confirms is named under the account.
    result.memo += refreshStatutoryRateNotes(claims, rates);
    calc.statement = result.memo.join(QLatin1Char('\n'));
    calc.markStatementCurrent();
    return result;
}

} // namespace

QStringList runStatement(Calculation& calc, const RateTable& rates, Messages& messages)
{
    const StatementResult result = statementOf(calc, rates);
    if (!result.completed)
        messages.warning(result.stopLine);
    return result.memo;
}

void refreshStatement(Calculation& calc, const RateTable& rates)
{
    if (calc.isStatementStale())
        statementOf(calc, rates);
}

void keepStatementCurrent(Calculation& calc, const RateTable& rates)
{
    // A copy: the calculation may outlive whoever passed the rates.
    calc.setStatementRefresher([&calc, table = rates] { statementOf(calc, table); });
    calc.markStatementStale();
}

void resetInputs(InterestForm& form, const CalcGrid& claims)
{
    form.claimKind = -1;
    form.claimNote.clear();
    form.amountText.clear();
    form.dueDateText.clear();
    form.endDateText.clear();
    form.rateText.clear();
    form.recoveryCosts = false;
    form.paymentAmountText.clear();
    form.paymentDateText.clear();
    rebuildClaimList(form, claims);
}

} // namespace interest
