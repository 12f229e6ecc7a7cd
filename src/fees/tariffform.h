#pragma once
// Page logic of the sub-page "Tarifní výpočet": the fee per act of legal
// service under the attorney tariff (kind 0), for the management of a
// property (kind 1), for declarations of the authenticity of signatures
// (kind 2) or per act in the costs of proceedings over a small money claim
// (§ 14b, kind 3), with the cash expenses and the VAT, as rows of
// grdOdmenaAdvokataTarif. An act of § 11 odst. 2 chosen for kind 0 earns one
// half of the fee. An act done jointly for several persons (§ 12(4))
// is reduced by the rule of its date.
//
// The form holds the texts and choices of the sub-page's inputs and the states
// of its controls that the handlers set; the widgets show it as it stands
// after each handler.

#include "fees/feedates.h"
#include "fees/feeform.h"

#include <QDate>
#include <QString>

class CalcGrid;
class Calculation;
class Messages;

namespace fees {

// The items of rgOdmenaAdvokataTarif.
enum TariffKind : int { ActsKind = 0, PropertyKind = 1, SignaturesKind = 2, SmallClaimsKind = 3 };

// The acts of § 14b (kind 3): an act of the civil proceedings up to the
// motion (paragraph 1), an act of the enforcement of a money claim up to the
// motion (paragraph 3, before 2025 paragraph 2), or a further act of the
// civil proceedings at the rate of § 7 (paragraph 4, before 2025 paragraph
// 3). The fees of the civil acts together are at most the tariff value: the
// page caps them over the rows of the calculation, which is one matter.
enum SmallClaimStage : int { SmallClaimCivil = 0, SmallClaimEnforcement = 1, SmallClaimFurther = 2 };
inline constexpr int kSmallClaimStageCount = 3;

struct TariffForm {
    int kind = ActsKind;                          // rgOdmenaAdvokataTarif
    int matter = -1;                              // position chosen in cbTreeOA; -1: none
    QString date;                                 // dtpOADate
    QString value;                                // edOAValue "Částka: "
    QString input;                                // edOdmenaAdvokataTarif: income or signatures
    QString correction = QStringLiteral("100");   // edOAKorekce
    QString expenses = defaultCashExpensesText(); // edOATarifHV
    QString note;                                 // edOANote
    QString persons = QStringLiteral("1");        // edOAPocetOsob "počet zastoupených osob"
    int smallClaimStage = SmallClaimCivil;        // cbOA14b (kind 3)
    QString begun; // dtpOA14bZahajeni: the day the proceedings began (kind 3); empty: the act's date
    QString act;   // cbUkon: code of the act of § 11 (fees/legalacts.h); empty: none

    // Control states.
    bool treeVisible = true;   // lbTarif and cbTreeOA
    bool inputVisible = false; // edOdmenaAdvokataTarif
    QString inputLabel;        // its label
    bool valueVisible = true;  // edOAValue
    bool valueEnabled = false;
    bool dateEnabled = true; // dtpOADate
    bool correctionEnabled = true;
    bool noteEnabled = true;
    bool addEnabled = true;         // btnOdmenaAdvokataTarifPridat
    bool personsEnabled = true;     // edOAPocetOsob: kinds 0 and 3
    bool smallClaimVisible = false; // cbOA14b and dtpOA14bZahajeni: kind 3
    bool actVisible = true;         // cbUkon: kind 0
};

// The radio items' texts, by kind; kinds 1 and 2 describe their rows by them.
QString tariffKindText(int kind);
inline constexpr int kTariffKindCount = 4;

// The items of cbOA14b; the paragraph an item names follows the wording of
// the date (`date` invalid: the current wording).
QString smallClaimStageText(int stage, const QDate& date = QDate());

// The page reset's share: the inputs emptied, the correction "100", the cash
// expenses proposed before a date, nothing chosen, kind 0 chosen and its click handler run.
// The enabled states left by an earlier choice in the tree stay.
void resetTariffForm(TariffForm& form);

// Kind `kind` was chosen in rgOdmenaAdvokataTarif.
void chooseTariffKind(TariffForm& form, int kind);

// An act of § 11 was chosen in cbUkon (`code` empty: none). The act's text
// replaces the note, which the user may then change freely; the act's share
// of the fee (one half for the acts of § 11 odst. 2) applies when the row is
// added, by the wording of the act's date. Choosing none keeps the note and
// the whole fee.
void chooseLegalAct(TariffForm& form, const QString& code);

// Item `stage` of cbOA14b was chosen: a further act proposes its own lump
// sum of cash expenses, and leaving it that of the acts up to the motion.
void chooseSmallClaimStage(TariffForm& form, int stage);

// Node `position` of cbTreeOA was chosen.
void chooseTariffItem(TariffForm& form, int position);

// The date text changed (form.date holds the new text).
// A valid date proposes the cash expenses of its tariff (of § 14b for kind 3)
// and decides which matters take an amount; returns true when form.expenses
// was written.
bool changeTariffDate(TariffForm& form);

// "Přidat": checks the inputs, computes the fee and
// writes the row. Writes the tariff value used back into form.value (kinds 0
// and 3) and clears form.date when it is not a date. A row whose figures rest
// on a dated row not verified in the regulation's text carries the note
// (CalcGrid::rowSourceNote). A row of kind 3 keeps what it was computed from
// in the grid's hidden column (tariffcol::SmallClaim), and the civil acts of
// § 14b are capped together (capSmallClaimFees).
AddResult addTariffRow(TariffForm& form, Calculation& calc, Messages& messages);

// § 14b(5), before 2025 (4): walks the rows of kind 3 in grid order and
// gives each civil act at most what the tariff value leaves after the civil
// acts above it; a capped row says so in its description, with the amounts.
// The enforcement acts are not capped. Run after every addition and deletion.
void capSmallClaimFees(CalcGrid& grid);

// `grdOdmenaAdvokataTarifAutoDeleteRow`: deletes data row `row` by the grid's
// conventions and caps the acts of § 14b again; from then on the footer
// totals "DPH" too. False when there is no such row.
bool deleteTariffRow(Calculation& calc, int row);

} // namespace fees
