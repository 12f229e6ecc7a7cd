#pragma once
// The wording for the petition ("Návrh petitu"): what the statement leaves
// owed, in the words a Czech court's judgment uses:
//
//   Žalovaný je povinen zaplatit žalobci částku 12 000 Kč s úrokem z prodlení
//   ve výši 12 % ročně z částky 25 000 Kč od 11. 1. 2025 do 1. 3. 2025,
//   z částky 20 000 Kč od 2. 3. 2025 do 15. 9. 2025 a z částky 12 000 Kč od
//   16. 9. 2025 do zaplacení, a to do tří dnů od právní moci rozsudku.
//
// One stretch a clause, as the statement's crediting left the principal.
// Where a payment went to the interest first, the interest up to it is paid
// and no clause claims it again; what it left unpaid is claimed as a sum.
// A contractual rate is written as typed, the late-payment fee in its own
// words, the recovery costs when a claim carries them, and on request the
// costs of the proceedings from the summary in a sentence of their own.
//
// Dates "11. 1. 2025", amounts "25 000 Kč" (the haléře only when the amount
// is not whole crowns), rates with a decimal comma; the spaces inside a date,
// an amount and between a number and its unit are no-break spaces.

#include "summary/interestaccounts.h"
#include "summary/summary.h"

#include <QString>
#include <QStringList>

namespace summary {

struct PetitionOptions {
    bool withCostsOfProceedings = false; // add the costs from the summary
};

struct Petition {
    QString text;    // the wording; empty when refused
    QString refusal; // why there is none, in Czech
    // What the user must still check or add by hand (a rate the wording
    // cannot name, costs asked for but none in the calculation).
    QStringList notices;
};

Petition composePetition(const InterestAccounts& accounts, const Summary& summary, const PetitionOptions& options);

} // namespace summary
