#pragma once
// What the payment statement leaves owed on each claim, in the shape that a
// summary and the wording of a petition need: the principal still owed, the
// interest (or fee) owed up to the claim's end date, and the stretches of
// principal on which interest is still owed by its rate.
//
// This file is the only place where the matter's summary reaches into the
// late-payment page: it runs the statement over the calculation's grids and
// reads the statement's own account (its memo) line by line. The crediting of
// the payments is the statement's alone; nothing here credits a payment again.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Calculation;
namespace interest {
class RateTable;
}

namespace summary {

// How a claim's delay is charged.
enum class DelayCharge {
    Statutory,         // statutory interest (interest first or principal first)
    ChildMaintenance,  // interest on child maintenance
    ContractualAnnual, // a contractual annual rate
    ContractualDaily,  // a contractual daily rate
    LateFee,           // the late-payment fee (poplatek z prodlení)
};

// A stretch of principal on which the interest is still owed by the rate:
// from `from` (the first day of delay it counts) to `until` (its last day);
// an invalid `until` means until the debt is paid.
struct Stretch {
    double principal = 0;
    QDate from;
    QDate until;
};

struct ClaimAccount {
    int number = 0; // the claim's number, 1 …
    DelayCharge charge = DelayCharge::Statutory;
    QDate due;
    // The rate as the claim states it: the contractual rate as typed; for
    // statutory interest the rate that the law fixes for the whole delay,
    // none for the older regimes whose rate changed with each half-year.
    QString typedRate;
    std::optional<double> statutoryRate;
    // The late-payment fee's daily share (a fraction) and monthly minimum.
    double feePerDay = 0;
    double feeMonthlyMinimum = 0;

    double principalLeft = 0; // the principal the statement leaves owed
    double owed = 0;          // the statement's amount owed at the claim's end date
    double interestOwed() const { return owed - principalLeft; }

    // Interest that a payment credited to interest first left unpaid, as a
    // sum (it no longer runs on a stretch), and the last day it covers.
    double interestAsSum = 0;
    QDate interestAsSumUntil;
    // The stretches whose interest is owed by the rate, in date order.
    QList<Stretch> stretches;

    double recoveryCosts = 0; // 0: the claim carries none
};

struct InterestAccounts {
    QList<ClaimAccount> claims;
    // The statement stopped part-way: its last line (why, at which claim).
    // The accounts are then not to be used.
    QString stopLine;
    bool complete() const { return stopLine.isEmpty(); }
};

// Runs the statement over the calculation's claims and payments, as they
// stand now, and reads each claim's account from it. Changes nothing.
InterestAccounts readInterestAccounts(const Calculation& calc, const interest::RateTable& rates);

} // namespace summary
