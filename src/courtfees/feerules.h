#pragma once
// The court-fee rules: which input an item of the schedules asks for, and the
// fee of an item from the numbers typed.
//
// The percentage rules work on A, the typed amount cut down to whole hundreds
// of crowns, so x % of A is a whole number of crowns; it is rounded up to
// tens on the exact fraction A × x / 100 and only then limited, in the order
// each rule names its limits. Every fee is limited to 1 000 000 at the end.

#include "shell/datedrule.h"

#include <QDate>
#include <QList>
#include <QtGlobal>

namespace courtfees {

inline constexpr double kFeeLimit = 1'000'000;

// What `cbtreeSPRizeni` asks for besides the date and the note.
enum class ProceedingsInput {
    None,                       // a fixed fee (or a category)
    Amount,                     // `edRizeniCastka` as "Částka:"
    Count,                      // `edRizeniPocet` as "Počet:"
    RealEstatesAndEnterprises,  // both: "Počet nemovitostí:" and "Počet podniků:"
};
ProceedingsInput proceedingsInput(int position);

// Whether an item of `cbtreeSPUkony` is charged per page or per document
// (positions 6 to 13, 15 and 16): the count `edUkonyPocet` is shown and read.
bool actTakesCount(int position);

// A number cut down to whole hundreds, towards zero (12 345,9 -> 12 300;
// -250 -> -200). Exact for every double: the quotient is corrected when the
// division by 100 rounded it across a whole number.
double cutToHundreds(double amount);

// The numbers of a proceedings row as the fee rules use them.
struct ProceedingsNumbers {
    double amountHundreds = 0; // A: `edRizeniCastka` cut to hundreds (amount items)
    double amount = 0;         // `edRizeniCastka` as typed (real estates), 0 if unreadable
    double count = 0;          // `edRizeniPocet` (count, enterprises), 0 if unreadable
    QDate date;                // the day the fee obligation arose; invalid: the oldest rules
};

// The fee of item `position` of the proceedings schedule, already limited to
// kFeeLimit. Fixed items give their node value (0 for those without a fee).
double proceedingsFee(int position, const ProceedingsNumbers& numbers);

// The fee of item `position` of the acts schedule: count × node value for the
// items charged per unit, else the node value; limited to kFeeLimit.
double actFee(int position, double count);

// The scale of a money claim (item 1 of the tariff: position 32 and the
// items that reuse it), by the day the fee obligation arose.
enum class MoneyClaimScale {
    FourPercent,     // 4 % of A, at least 600, under the general limit
    Tiered2011       // up to 20 000: 1 000; to 40 000 000: 5 %; above: 2 000 000 + 1 % of the
                     // part above 40 000 000 up to 250 000 000; no general limit
};
const DatedRule<MoneyClaimScale>& moneyClaimScales();

// The day the schedule of law 218/2011 began: the money-claim scale, the
// fixed items below and the electronic payment order.
inline const QDate kSchedule2011{2011, 9, 1};
inline constexpr int kElectronicPaymentOrder = 72;

// Items whose value from `kSchedule2011` was not verified: they keep the
// older value, and the first such row of a run shows `unverifiedNotice()`.
bool valueUnverifiedAfter2011(bool actsSchedule, int position, const QDate& date);
QString unverifiedNotice();
QString paymentOrderBeforeItsDayMessage();

// The tables as the legal-state listing shows them.
QList<LawTable> lawTables();

// The percentage step: x % of A (A whole hundreds) rounded up to tens, exact.
qint64 percentOfAmount(qint64 amountHundreds, int percent);

} // namespace courtfees
