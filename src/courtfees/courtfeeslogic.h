#pragma once
// What the controls of the page "Soudní poplatky" do, on plain forms: the
// choice handlers that show, hide, enable and label the inputs, the two
// "Přidat" handlers, the deletion of rows and the notes of the rows of an
// opened document. The window reads a form from its
// controls, calls a handler and applies the result; the command-line companion
// and the tests drive the same functions.

#include "shell/addchecks.h"

#include <QString>

class Calculation;
class Messages;

namespace courtfees {

// The columns of both grids of the page (grdSoudniPoplatkyRizeni and
// grdSoudniPoplatkyUkony), by name; column 0 holds the row numbers.
namespace courtfeecol {
enum : int { Date = 1, Description, Amount, Note, Last = Note };
}

// Labels of the proceedings inputs, which change with the chosen item.
inline const char* const kAmountLabel = "Částka:";
inline const char* const kRealEstatesLabel = "Počet nemovitostí:";
inline const char* const kCountLabel = "Počet:";
inline const char* const kEnterprisesLabel = "Počet podniků:";

// The sub-page "Poplatky za řízení" as the user left it.
struct ProceedingsForm {
    int position = -1;   // chosen node of `cbtreeSPRizeni`; -1 nothing chosen
    bool enabled = true; // `btnRizeniPridat`, `dtpSP1` and `edSPPoznamka1`
    QString date;        // `dtpSP1`, as typed
    QString amount;      // `edRizeniCastka`
    bool amountShown = false;
    QString amountLabel = QString::fromUtf8(kAmountLabel);
    QString count; // `edRizeniPocet`
    bool countShown = false;
    QString countLabel = QString::fromUtf8(kCountLabel);
    QString note; // `edSPPoznamka1`
};

// The sub-page "Poplatky za úkony".
struct ActsForm {
    int position = -1;   // chosen node of `cbtreeSPUkony`; -1 nothing chosen
    bool enabled = true; // `btnUkonyPridat`, `dtpSP2` and `edSPPoznamka2`
    QString date;        // `dtpSP2`
    QString count;       // `edUkonyPocet`
    bool countShown = false;
    QString note; // `edSPPoznamka2`
};

// Node `position` of `cbtreeSPRizeni` was chosen; the inputs follow it
// (enabled for an item, disabled for a category; the amount, the count, both
// as real estates and enterprises, or neither shown, with their labels).
// The texts typed stay.
void chooseProceedings(ProceedingsForm& form, int position);

// Node `position` of `cbtreeSPUkony` was chosen: enabled for an item, disabled for a category; the
// count shown for the items charged per page or document.
void chooseAct(ActsForm& form, int position);

// The first activation of the window: both counts hidden and "1".
void initCountFields(ProceedingsForm& proceedings, ActsForm& acts);

// The page's share of the reset of all pages: no choice, the date, amount,
// count and note of "Poplatky za řízení" and the date and note of "Poplatky
// za úkony" emptied, the amount hidden. The acts count keeps its text;
// visibility, labels and enabling otherwise stay as the last choice left them.
void resetProceedingsForm(ProceedingsForm& form);
void resetActsForm(ActsForm& form);

// The forms as the window shows them after its first activation.
ProceedingsForm startProceedingsForm();
ActsForm startActsForm();

// What the screen must do after "Přidat".
using AddOutcome = pageadd::Outcome;

// "Přidat" of "Poplatky za řízení": checks the form in order, stopping at the first
// warning ("Zadejte typ řízení.", "Zadejte datum.", "Zadejte částku."); then
// computes the fee by the row's date and adds a row to the grid
// CourtProceedings; a node that did not exist on that date is refused. The
// row's amount carries the notes of its fee (CalcGrid::setRowSourceNote).
// An item charged from an amount keeps the amount as typed in its field and
// shows the base the fee was computed from at the head of the row's note
// ("základ 123 460 Kč, § 6 odst. 7; " and the note typed). Marks the
// calculation as changed first, also when it refuses. A disabled button (a
// category chosen) does nothing.
AddOutcome addProceedingsRow(const ProceedingsForm& form, Calculation& calc, Messages& messages);

// "Přidat" of "Poplatky za úkony": the same for CourtActs ("Zadejte úkon.",
// "Zadejte datum."); a count that cannot be read shows the conversion error
// and adds nothing.
AddOutcome addActRow(const ActsForm& form, Calculation& calc, Messages& messages);

// A document was opened: the rows of both grids get back the notes of their
// amounts, which the document does not keep. A row is known by its
// description (the item's ChoiceDescription, which every item has its own)
// and its date; a row of neither schedule, or without a date, gets none.
void restoreRowNotes(Calculation& calc);

// The Delete key on data row `row`: the row goes, the grid is renumbered and
// re-summed, its counter lowered, the calculation marked as changed. False
// (and nothing changed) when there is no such row.
bool deleteProceedingsRow(Calculation& calc, int row);
bool deleteActRow(Calculation& calc, int row);

} // namespace courtfees
