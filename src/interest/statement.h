#pragma once
// The payment statement: for every claim in turn, the payments
// that belong to it are applied in date order, the delay is split into
// periods between payments, unpaid interest is carried forward, the principal
// is reduced and overpayments are passed on. The result is the memo's lines
// and the claims' cells that the run rewrites (columns 6 and 7).
//
// The statement reads the grids' cells as text, as they stand. A failure
// inside (a cell that does not convert, a rate lookup failing, a half-year
// span that cannot be computed) ends the run at that point: what was written
// so far stays, and a last line says at which claim and why it stopped, so a
// broken run never reads as a finished account.

#include "interest/ratetable.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace interest {

// The settlement state of one payment row (`PaymentSettlement`): not shown,
// not saved, used only by a statement run. It rides on the payment row's tag.
struct PaymentSettlement {
    bool used = false;
    double remainder = 0; // what an overpaid statutory claim left for a later claim
};

struct CellUpdate {
    int row = 0;    // claim row 1 …
    int column = 0; // claimcol::Interest or claimcol::Owed
    QString text;
};

struct StatementResult {
    QStringList memo;
    QList<CellUpdate> claimCells;         // in the order the run wrote them
    QList<PaymentSettlement> settlements; // one per payment row, as the run left them
    bool completed = true;                // false: a failure ended the run early
    QString stopLine;                     // the memo's last line when it did
};

// Runs the statement over the claims' rows (cells 0 … 9 each) and the
// payments' rows (cells 0 … 3 each, already in date order).
StatementResult ComputeStatement(const QList<QStringList>& claimRows, const QList<QStringList>& paymentRows,
                                 const RateTable& rates);

// The line that opens and closes a claim's account, and the line that closes
// a payment.
inline constexpr const char* kClaimRule = "******************************************";
inline constexpr const char* kPaymentRule = "----------------------------";
// The claim number of a payment that belongs to no claim in particular.
inline constexpr const char* kUnassigned = "Nestanoveno";

} // namespace interest

Q_DECLARE_METATYPE(interest::PaymentSettlement)
