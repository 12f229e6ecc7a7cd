#pragma once
// Page logic of the sub-page "Tarifní výpočet": the fee per act of legal
// service under the attorney tariff (kind 0), for the management of a
// property (kind 1) or for declarations of the authenticity of signatures
// (kind 2), with the cash expenses and the VAT, as rows of
// grdOdmenaAdvokataTarif.
//
// The form holds the texts and choices of the sub-page's inputs and the states
// of its controls that the handlers set; the widgets show it as it stands
// after each handler.

#include "fees/feedates.h"
#include "fees/feeform.h"

#include <QString>

class Calculation;
class Messages;

namespace fees {

// The items of rgOdmenaAdvokataTarif.
enum TariffKind : int { ActsKind = 0, PropertyKind = 1, SignaturesKind = 2 };

struct TariffForm {
    int kind = ActsKind;     // rgOdmenaAdvokataTarif
    int matter = -1;         // position chosen in cbTreeOA; -1: none
    QString date;            // dtpOADate
    QString value;           // edOAValue "Částka: "
    QString input;           // edOdmenaAdvokataTarif: income or signatures
    QString correction = QStringLiteral("100"); // edOAKorekce
    QString expenses = defaultCashExpensesText(); // edOATarifHV
    QString note;            // edOANote

    // Control states.
    bool treeVisible = true;     // lbTarif and cbTreeOA
    bool inputVisible = false;   // edOdmenaAdvokataTarif
    QString inputLabel;          // its label
    bool valueVisible = true;    // edOAValue
    bool valueEnabled = false;
    bool dateEnabled = true;     // dtpOADate
    bool correctionEnabled = true;
    bool noteEnabled = true;
    bool addEnabled = true;      // btnOdmenaAdvokataTarifPridat
};

// The radio items' texts, by kind; kinds 1 and 2 describe their rows by them.
QString tariffKindText(int kind);
inline constexpr int kTariffKindCount = 3;

// The page reset's share: the inputs emptied, the correction "100", the cash
// expenses proposed before a date, nothing chosen, kind 0 chosen and its click handler run.
// The enabled states left by an earlier choice in the tree stay.
void resetTariffForm(TariffForm& form);

// `rgOdmenaAdvokataTarifClick`: item `kind` was chosen.
void rgOdmenaAdvokataTarifClick(TariffForm& form, int kind);

// `cbTreeOAChange`: node `position` of cbTreeOA was chosen.
void cbTreeOAChange(TariffForm& form, int position);

// `dtpOADateChange`: the date text changed (form.date holds the new text).
// A valid date proposes the cash expenses of its tariff; returns true when
// form.expenses was written.
bool dtpOADateChange(TariffForm& form);

// `btnOdmenaAdvokataTarifPridatClick`: checks the inputs, computes the fee and
// writes the row. Writes the tariff value used back into form.value (kind 0)
// and clears form.date when it is not a date.
AddResult btnOdmenaAdvokataTarifPridatClick(TariffForm& form, Calculation& calc, Messages& messages);

// `grdOdmenaAdvokataTarifAutoDeleteRow`: deletes data row `row` by the grid's
// conventions; from then on the footer totals "DPH" too. False when there is
// no such row.
bool deleteTariffRow(Calculation& calc, int row);

} // namespace fees
