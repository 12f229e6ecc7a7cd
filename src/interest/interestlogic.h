#pragma once
// What the buttons of the sub-page "Soukromé právo - vnitrostátní" do: adding
// claims and payments, deleting their rows, and the statement. The functions
// work on a form (the texts and choices of the page's inputs as the user left
// them), on the calculation's two grids and on Messages; they write back into
// the form what the screen must show afterwards and say which input to clear
// and focus. The window, the document loader and the command-line companion
// all drive these same functions.

#include "interest/ratetable.h"
#include "shell/addchecks.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Calculation;
class CalcGrid;
class Messages;

namespace interest {

// The items of "Na pohledávku: ": "1" … the number of claims, then the
// separator and "Nestanoveno". The items depend on that number alone, so the
// list is kept as the number: copying a form, adding a claim or finding an
// item then costs the same with 10 000 claims as with one.
class ClaimNumberList {
public:
    explicit ClaimNumberList(int claims = 0)
        : m_claims(claims > 0 ? claims : 0)
    {
    }

    int claimCount() const { return m_claims; }
    qsizetype size() const { return m_claims + 2; }
    // Item i, as the list shows it; empty outside the list.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    bool isSeparator(qsizetype i) const { return i == m_claims; }
    // The item that reads `text`, or -1. A claim number matches only as the
    // list writes it ("7", not "07" or " 7").
    qsizetype indexOf(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QStringList toList() const;

    friend bool operator==(const ClaimNumberList&, const ClaimNumberList&) = default;

private:
    int m_claims = 0;
};

// The inputs of the sub-page, named after their controls.
struct InterestForm {
    int cbVypocet1 = -1;             // calculation type 0 … 5; -1: nothing chosen
    QString edUrokPoznamka;          // the claim's note
    QString edCastka = QStringLiteral("0,00");  // the claim's amount
    QString dtDatumSplatnosti;       // due date, as typed
    QString dtUrokKeDni;             // date up to which interest runs, as typed
    QString edSazba;                 // rate
    bool edSazbaEnabled = true;
    // "náklady spojené s uplatněním pohledávky (1 200 Kč)": the claim also
    // carries the fixed costs of recovery; kept when the type changes.
    bool recoveryCosts = false;
    QString edCastka2 = QStringLiteral("0,00"); // the payment's amount
    QString dtDatumUhrady;           // payment date, as typed
    ClaimNumberList cbPohlItems;     // "1" … "n", "-----------", "Nestanoveno"
    int cbPohl = -1;                 // chosen item; -1: none
    bool btnUhradyEnabled = true;    // the payment's "Přidat"

    // The dates of the three date texts when whoever filled the form has read
    // them already (a document being opened): "Přidat" takes them instead of
    // reading the texts again. Each must be what its text reads as. They
    // serve the next "Přidat" only, which empties them whatever it decides.
    std::optional<QDate> dueDateRead;
    std::optional<QDate> endDateRead;
    std::optional<QDate> paymentDateRead;
};

// The items of "Výpočet:", in type order.
QStringList calculationTypeItems();

// The list of "Na pohledávku: " for a claims counter: "1" … counter − 1, then
// the separator and "Nestanoveno".
ClaimNumberList claimNumberItems(int claimsRowCounter);
inline constexpr const char* kClaimSeparator = "-----------";

// Which date picker the screen must clear and focus after a refused date.
enum class FocusField { None, DueDate, EndDate, PaymentDate };

// The row is the one written, before a payment sort.
struct AddOutcome : pageadd::Outcome {
    FocusField clearAndFocus = FocusField::None;
    bool claimListRebuilt = false;     // cbPohlItems was rebuilt and its choice dropped
};

// `cbVypocet1Change`: the rate field follows the chosen type.
void cbVypocet1Change(InterestForm& form);

// `cbPohlChange`: the separator item disables the payment's "Přidat".
void cbPohlChange(InterestForm& form);

// Rebuilds the claim-number list from the claims counter; drops the choice.
void rebuildClaimList(InterestForm& form, const CalcGrid& claims);

// `btnPohledavkyClick`: checks the inputs, computes and adds a claim row.
AddOutcome btnPohledavkyClick(InterestForm& form, Calculation& calc, Messages& messages, const RateTable& rates);

// `btnUhradyClick`: checks the inputs and adds a payment row, then sorts the
// payments by date. The caller leaves it alone while btnUhradyEnabled is
// false (the button cannot be pressed).
AddOutcome btnUhradyClick(InterestForm& form, Calculation& calc, Messages& messages);

// The Delete key in the claims grid: deletes claim `row` and does what
// follows (`grdUrokZProdleni1AutoDeleteRow`): the payments that pointed to it
// point to none, the claim list is rebuilt. False when there is no such row.
bool deleteClaimRow(InterestForm& form, Calculation& calc, int row);

// The Delete key in the payments grid (`grdUrokZProdleni2AutoDeleteRow`).
bool deletePaymentRow(Calculation& calc, int row);

// `btnComputeClick`: runs the statement over both grids, rewrites columns 6
// and 7 of the claims it reached, leaves each payment's settlement state on
// its row and returns the memo's lines. A run that stopped part-way also
// shows its last line as a warning.
QStringList btnComputeClick(Calculation& calc, const RateTable& rates, Messages& messages);

// The page reset's share of these inputs: no type, empty fields, the claim
// list rebuilt from the claims counter.
void resetInputs(InterestForm& form, const CalcGrid& claims);

// The calculation type of a stored claim row, from its rate cell (column 5)
// and marker (column 9): "0.0025" is the fee; another rate is the daily type
// with the marker "denní", else the annual one; no rate is the principal-first
// statutory type with the marker "jistina", child maintenance with the marker
// "výživné", else plain statutory interest.
int storedClaimType(const QString& rateCell, const QString& marker);

// A date picker's date value: days since 30.12.1899, 0 when the text is not
// a date. The checks compare these values, as the picker reports them.
int datePickerValue(const QString& text);

} // namespace interest
