#pragma once
// The court-fee rules: which input an item of the schedules asks for, and the
// fee of an item from the numbers typed, by the day the fee obligation arose.
//
// The functions take the node's position as the page's choice holds it (the
// place in the tree's list); the rules behind them are keyed by the node's
// outline code.
//
// The percentage rules work on the base A. Up to 31. 12. 2013 A is the typed
// amount cut down to whole hundreds of crowns and x % of A is rounded up to
// tens; from 1. 1. 2014 A is the amount rounded up to whole tens (§ 6 odst. 7)
// and the fee is x % of A as it stands, hellers included (§ 5: base × rate). The limits at
// least / at most apply to that result, in the order each rule names them.
// Every fee is then limited: 1 000 000 under the first schedule, 2 000 000
// from 1. 9. 2011 (§ 6a odst. 7) unless the schedule's own scale says otherwise.

#include "courtfees/scheduleversions.h"
#include "shell/datedrule.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace courtfees {

inline constexpr double kFeeLimit = 1'000'000;

// What `cbtreeSPRizeni` asks for besides the date and the note.
enum class ProceedingsInput {
    None,                      // a fixed fee (or a category)
    Amount,                    // `edRizeniCastka` as "Částka:"
    Count,                     // `edRizeniPocet` as "Počet:"
    RealEstatesAndEnterprises, // both: "Počet nemovitostí:" and "Počet podniků:"
};
ProceedingsInput proceedingsInput(int position);

// Whether an item of `cbtreeSPUkony` is charged per page or per document
// (items 6.1 to 6.4.1, 7.1 and 7.2): the count `edUkonyPocet` is shown and read.
bool actTakesCount(int position);

// A number cut down to whole hundreds, towards zero (12 345,9 -> 12 300;
// -250 -> -200). Exact for every double: the quotient is corrected when the
// division by 100 rounded it across a whole number.
double cutToHundreds(double amount);

// A number rounded up to whole tens, on its decimal form (123 456 -> 123 460;
// 123 450,01 -> 123 460; 123 450 stays).
double roundUpToTens(double amount);

// How the base of a percentage fee is taken (§ 6 odst. 7).
enum class BaseRounding {
    CutToHundreds, // A cut down to hundreds, x % of A rounded up to tens
    UpToTens,      // A rounded up to tens, x % of A as it stands
};
const DatedRule<BaseRounding>& baseRoundings();

// The base A of a percentage fee arising on `date`.
double percentBase(double amount, const QDate& date);

// The base as the row shows it beside the fee: "základ 123 460 Kč, § 6 odst. 7",
// the provision named where the base is rounded up to tens.
QString baseText(double base, const QDate& date);

// The limit of every fee (§ 6a odst. 7).
const DatedRule<double>& feeLimits();

// The numbers of a proceedings row as the fee rules use them.
struct ProceedingsNumbers {
    double base = 0;   // A: `edRizeniCastka` as percentBase() takes it (amount items)
    double amount = 0; // `edRizeniCastka` as typed (real estates), 0 if unreadable
    double count = 0;  // `edRizeniPocet` (count, enterprises), 0 if unreadable
    QDate date;        // the day the fee obligation arose; invalid: the first schedule
};

// A fee and what its row must say beside the amount: why an item is charged
// nothing, which reading of the schedule the item stands for, and the note on
// every figure it rests on that was not read in the law's text.
struct FeeResult {
    double fee = 0;
    QStringList notes;
};

// The fee of item `position` of the proceedings schedule on `numbers.date`.
FeeResult proceedingsFee(int position, const ProceedingsNumbers& numbers);

// The fee of item `position` of the acts schedule on `date`: count × the
// value per unit for the items charged per page or document, else the value.
FeeResult actFee(int position, double count, const QDate& date);

// The first day a node of the proceedings (acts) schedule can be charged:
// that of the oldest dated version of a node added after the first schedule;
// invalid for the nodes of the first schedule. A row dated before it is
// refused with firstDayMessage() (actFirstDayMessage()).
QDate firstDay(int position);
QString firstDayMessage(int position);
QString paymentOrderBeforeItsDayMessage();
QDate actFirstDay(int position);
QString actFirstDayMessage(int position);

// What a row of item `position` dated `date` says beside its amount: why the
// item is charged nothing, which reading of the schedule it stands for, and
// the figures it rests on that were not read in the law's text. The same
// notes the fee functions return; they depend on the item and the day only,
// so they are rebuilt for the rows of an opened document.
QStringList proceedingsNotes(int position, const QDate& date);
QStringList actNotes(int position, const QDate& date);

// The tables as the legal-state listing shows them.
QList<LawTable> lawTables();

// The percentage step of the first schedule: x % of A (A whole hundreds)
// rounded up to tens, exact.
qint64 percentOfAmount(qint64 amountHundreds, int percent);

} // namespace courtfees
