#pragma once
// Page logic of the sub-page "Náhrada za promeškaný čas": the compensation
// for lost time chosen in cbTreeNahrada, with the VAT, as rows of grdNPC. No
// correction applies to it.

#include "fees/feeform.h"

#include <QString>

class Calculation;
class Messages;

namespace fees {

struct LostTimeForm {
    int item = -1; // position chosen in cbTreeNahrada (items 1-3 are 0-2); -1: none
    QString date;  // dtpNPC
    QString value; // edNPCValue "Mimosmluvní odměna: "
    QString count; // edNPCCount
    QString note;  // edNPCNote

    // Control states.
    bool valueShown = false; // edNPCValue
    bool countShown = false; // edNPCCount
    QString countLabel = QStringLiteral("Počet započatých půlhodin: ");
};

// The page reset's share: nothing chosen, the date, the count and the note
// emptied, the fee and the count hidden. (The fee keeps its text.)
void resetLostTimeForm(LostTimeForm& form);

// Item `position` of cbTreeNahrada was chosen.
void chooseLostTimeItem(LostTimeForm& form, int position);

// "Přidat": checks the inputs, computes the compensation and writes the row.
AddResult addLostTimeRow(LostTimeForm& form, Calculation& calc, Messages& messages);

// `grdNPCAutoDeleteRow`: deletes data row `row` by the grid's conventions;
// from then on the footer totals "DPH" too. False when there is no such row.
bool deleteLostTimeRow(Calculation& calc, int row);

} // namespace fees
