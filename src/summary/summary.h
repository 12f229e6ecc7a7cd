#pragma once
// The cost summary of one matter ("Souhrn"): what the pages of the
// calculation add up to, one part a line, each with the page it comes from,
// and the grand total. Parts without an amount are left out.
//
// Usage (the window's page, the command line, the reports and exports):
//     const summary::InterestAccounts accounts = summary::readInterestAccounts(calc, rates);
//     const summary::Summary s = summary::computeSummary(calc, accounts, vatPayer);
//     if (!s.refusal.isEmpty()) … else for (const summary::SummaryPart& p : s.parts) …

#include "summary/interestaccounts.h"

#include <QList>
#include <QString>
#include <QStringList>

class Calculation;

namespace summary {

// The parts in the order the summary lists them.
enum class PartKind {
    Principal,     // "Jistina"
    Interest,      // "Úrok z prodlení"
    LateFee,       // "Poplatek z prodlení"
    RecoveryCosts, // "Náklady spojené s uplatněním pohledávky"
    TariffFee,     // "Odměna advokáta – tarifní"
    FlatFee,       // "Odměna advokáta – paušální"
    LostTime,      // "Náhrada za promeškaný čas"
    CourtFees,     // "Soudní poplatky"
    Travel,        // "Cestovní náhrady"
    Vat,           // "DPH"
    Total,         // "Celkem"
};

struct SummaryPart {
    PartKind kind = PartKind::Total;
    QString label; // the part's caption
    double amount = 0;
    QString page; // the page (or pages) it comes from; empty for the total
};

struct Summary {
    QList<SummaryPart> parts; // the total last; empty when nothing has an amount
    // Why no summary can be given (a statement that stopped, a sum that is
    // not whole), in Czech; the parts are then empty.
    QString refusal;
    bool isEmpty() const { return parts.isEmpty(); }
    // The amount of a part; 0 when it is left out.
    double amountOf(PartKind kind) const;
    // What the proceedings cost besides the claim: the attorney's fee, the
    // lost time, the court fees, the travel and their VAT.
    double costsOfProceedings() const;
};

// Said when nothing in the calculation has an amount.
QString emptySummaryMessage();

// The summary of `calc`: the principal and the interest as the statement
// leaves them owed (`accounts`), the recovery costs of the claims, and the
// sums of the fee, court-fee and travel lists; with VAT as its own part for a
// VAT payer (else the amounts without VAT and no VAT part).
Summary computeSummary(const Calculation& calc, const InterestAccounts& accounts, bool vatPayer);

// The summary as the main report prints it: one row a part, as
// (caption, amount in Czech form, page).
QList<QStringList> reportRows(const Summary& summary);

} // namespace summary
