#pragma once
// Page logic of the sub-page "Paušální výpočet": the flat-rate fee of a whole
// proceeding chosen in cbTreeOA2, or the flat cash-expense item
// "hotové výdaje", with the VAT, as rows of grdOdmenaAdvokataPausal.

#include "fees/feeform.h"

#include <QString>

class Calculation;
class Messages;

namespace fees {

struct FlatForm {
    int item = -1;                              // position chosen in cbTreeOA2; -1: none
    QString date;                               // dtpOADate2
    QString value;                              // edOAValue2 "Částka: "
    QString correction = QStringLiteral("100"); // edOAKorekce2
    QString acts;                               // edOAPausalHVPocet "Počet úkonů: "
    QString other = QStringLiteral("0");        // edOAPausalHVOst
    QString note;                               // edOANote2

    // Control states.
    bool valueEnabled = false; // edOAValue2
    bool dateEnabled = true;   // dtpOADate2
    bool correctionEnabled = true;
    bool noteEnabled = true;
    bool addEnabled = true;     // btnOdmenaAdvokataTarifPridat2
    bool expensesShown = false; // edOAPausalHVPocet and edOAPausalHVOst: shown and enabled
};

// The page reset's share: inputs emptied, correction "100", other expenses
// "0", nothing chosen. The states left by an earlier choice stay.
void resetFlatForm(FlatForm& form);

// Node `position` of cbTreeOA2 was chosen.
void chooseFlatItem(FlatForm& form, int position);

// "Přidat": checks the inputs, computes the flat fee (or the cash expenses) and
// writes the row.
AddResult addFlatRow(FlatForm& form, Calculation& calc, Messages& messages);

// `grdOdmenaAdvokataPausalAutoDeleteRow`: deletes data row `row` by the
// grid's conventions. False when there is no such row.
bool deleteFlatRow(Calculation& calc, int row);

} // namespace fees
