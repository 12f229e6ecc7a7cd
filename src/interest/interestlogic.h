#pragma once
// The page logic of the sub-page "Soukromé právo - vnitrostátní": adding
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

// The inputs of the sub-page, as the user left them (the controls keep
// their program names: `cbVypocet1`, `edCastka`, `dtDatumSplatnosti`, …).
struct InterestForm {
    int claimKind = -1;                          // `cbVypocet1`: a ClaimKind 0 … 5; -1: nothing chosen
    QString claimNote;                           // `edUrokPoznamka`
    QString amountText = QStringLiteral("0,00"); // `edCastka`: the claim's amount
    QString dueDateText;                         // `dtDatumSplatnosti`, as typed
    QString endDateText;                         // `dtUrokKeDni`: interest runs up to it, as typed
    QString rateText;                            // `edSazba`
    bool rateEditable = true;                    // whether `edSazba` takes input
    // "náklady spojené s uplatněním pohledávky (1 200 Kč)": the claim also
    // carries the fixed costs of recovery; kept when the kind changes.
    bool recoveryCosts = false;
    QString paymentAmountText = QStringLiteral("0,00"); // `edCastka2`
    QString paymentDateText;                            // `dtDatumUhrady`, as typed
    ClaimNumberList claimNumbers;                       // `cbPohl`'s items: "1" … "n", "-----------", "Nestanoveno"
    int paymentClaim = -1;                              // the chosen item of claimNumbers; -1: none
    bool paymentsEnabled = true;                        // whether the payment's "Přidat" can be pressed

    // The dates of the three date texts when whoever filled the form has read
    // them already (a document being opened): "Přidat" takes them instead of
    // reading the texts again. Each must be what its text reads as. They
    // serve the next "Přidat" only, which empties them whatever it decides.
    std::optional<QDate> dueDateRead;
    std::optional<QDate> endDateRead;
    std::optional<QDate> paymentDateRead;
};

// The items of "Výpočet:", in ClaimKind order.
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
    bool claimListRebuilt = false; // claimNumbers was rebuilt and its choice dropped
};

// Chooses the claim kind (`cbVypocet1`); the rate field follows it: empty
// and open for a contractual rate, the fee's rate for the fee, closed for
// statutory interest.
void chooseClaimKind(InterestForm& form, int kind);

// Chooses the claim a payment goes to (`cbPohl`), by its item; the separator
// item disables the payment's "Přidat".
void choosePaymentClaim(InterestForm& form, int item);

// Rebuilds the claim-number list from the claims counter; drops the choice.
void rebuildClaimList(InterestForm& form, const CalcGrid& claims);

// Checks the inputs, computes and adds a claim row (`btnPohledavky`). The
// statement is stale afterwards.
AddOutcome addClaim(InterestForm& form, Calculation& calc, Messages& messages, const RateTable& rates);

// Checks the inputs and adds a payment row (`btnUhrady`), then sorts the
// payments by date. The caller leaves it alone while paymentsEnabled is
// false (the button cannot be pressed). The statement is stale afterwards.
AddOutcome addPayment(InterestForm& form, Calculation& calc, Messages& messages);

// The Delete key in the claims grid: deletes claim `row` and does what
// follows: the payments that pointed to it point to none, the claim list is
// rebuilt. False when there is no such row.
bool deleteClaim(InterestForm& form, Calculation& calc, int row);

// The Delete key in the payments grid.
bool deletePayment(Calculation& calc, int row);

// "Vypočítat": runs the statement over both grids, rewrites the interest and
// owed columns of the claims it reached, leaves each payment's settlement
// state on its row, keeps the memo's lines as Calculation::statement and
// returns them. A run that stopped part-way also shows its last line as a
// warning.
QStringList runStatement(Calculation& calc, const RateTable& rates, Messages& messages);

// The same run without a warning, only where a claim or payment changed
// since the last one (Calculation::isStatementStale).
void refreshStatement(Calculation& calc, const RateTable& rates);

// From now on the calculation brings its statement and the claims' interest
// up to date itself, with these rates, before anything reads them
// (Calculation::ensureStatementCurrent); marks them stale. Called again when
// the rates change.
void keepStatementCurrent(Calculation& calc, const RateTable& rates);

// The page reset's share of these inputs: no kind, empty fields, the claim
// list rebuilt from the claims counter.
void resetInputs(InterestForm& form, const CalcGrid& claims);

// A date picker's date value: days since 30.12.1899, 0 when the text is not
// a date. The checks compare these values, as the picker reports them.
int datePickerValue(const QString& text);

} // namespace interest
