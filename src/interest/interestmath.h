#pragma once
// The arithmetic of the late-payment calculator: the values of a claim when it
// is added (days, interest or fee, amount owed) by its calculation type, the
// late-payment fee, and statutory interest over its legal regimes.
//
// Amounts are doubles and are never rounded here; they are rounded only when
// shown. Every interest amount is days × day rate × principal, the day rate
// (annual rate ÷ 100 ÷ year basis, or daily rate ÷ 100) being formed first.

#include "interest/ratetable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace interest {

// The kinds of claim (the calculation types), by their position in the list
// "Výpočet:". A stored claim row tells its kind by its rate cell and marker
// (claimKindOf); the statement settles payments by it.
enum ClaimKind {
    ContractualAnnual = 0,       // "smluvní úrok z prodlení"
    Statutory = 1,               // "zákonný úrok z prodlení"
    LateFee = 2,                 // "poplatky z prodlení"
    ContractualDaily = 3,        // "smluvní úrok z prodlení - denní"
    StatutoryPrincipalFirst = 4, // "zákonný úrok z prodlení - na jistinu"
    ChildMaintenance = 5,        // "výživné pro dítě"
    ClaimKindCount = 6
};

// The kind of a stored claim row, from its rate cell (column 5) and marker
// (column 9): "0.0025" is the fee; another rate is the daily kind with the
// marker "denní", else the annual one; no rate is the principal-first
// statutory kind with the marker "jistina", child maintenance with the
// marker "výživné", else plain statutory interest.
ClaimKind claimKindOf(const QString& rateCell, const QString& marker);

// Statutory interest (plain, principal first, child maintenance): the rate
// comes from the law, not from the claim row.
bool isStatutory(ClaimKind kind);

// The rate of a claim as the grid, the statement and the report show it:
// for statutory interest the rate of the delay and its first day ("12,00 %
// od 11.01.2025"; "sazby pololetí od …" where each half-year has its own),
// for child maintenance the daily share before it; a contractual rate as
// typed; the fee as "2,5 ‰ denně". Empty where no rate is known.
QString shownRate(ClaimKind kind, const QString& rateCell, const QDate& due, const RateTable& rates);

// The rate field's text of a fee row. Saved documents tell a fee row by it,
// so it stays exactly this text although it is not a Czech number.
inline constexpr const char* kFeeRateText = "0.0025";

// The type marker (the claims grid's hidden column 9) of a child-maintenance
// claim; saved documents tell the type by it.
inline constexpr const char* kMaintenanceMarker = "výživné";

// The columns of the claims grid `grdUrokZProdleni1` (0 holds the row
// numbers). Kind holds the marker ("denní", "jistina", "výživné" or empty),
// not shown; RecoveryCosts the costs of recovery ("náklady"), or empty for a
// claim without them; ShownRate the rate as the grid and the report show it
// in the place of Rate (which keeps what saved documents tell the kind by).
namespace claimcol {
enum : int {
    Number = 0,
    Amount = 1,
    Due = 2,
    End = 3,
    Days = 4,
    Rate = 5,
    Interest = 6,
    Owed = 7,
    Note = 8,
    Kind = 9,
    RecoveryCosts = 10,
    ShownRate = 11
};
}
inline constexpr int kRecoveryCostsColumn = claimcol::RecoveryCosts;

// The columns of the payments grid `grdUrokZProdleni2`.
namespace paymentcol {
enum : int { Number = 0, Amount = 1, Date = 2, Claim = 3 };
}

// A span that the half-year regime cannot compute (its end lies in an earlier
// calendar year than its start).
class ComputationError : public std::runtime_error {
public:
    explicit ComputationError(const QString& message);
    QString message() const;
};

struct ClaimRowValues {
    int days = 0;
    double interest = 0; // the fee for type 2
    double owed = 0;     // amount + interest
};

// `ComputeClaimRow`: the row values of a claim of kind `type` (0 … 5), due on
// `due` (the delay starts the day after) with interest up to `end`. `rateText`
// is the rate field's text, read as a Czech number for types 0 and 3 only.
// Throws cz::ConversionError (rate not a number, rate lookup failing).
ClaimRowValues ComputeClaimRow(int type, double amount, const QDate& due, const QDate& end, const QString& rateText,
                               const RateTable& rates);

// `ComputeLateFee`: days × the daily share × amount, at least the monthly
// minimum for each calendar month from the due date's month to the end date's
// month; the rule of the due date (statutoryrules.h).
double ComputeLateFee(int days, double amount, const QDate& due, const QDate& end);

struct StatutoryInterest {
    double interest = 0;
    double owed = 0;       // principal + interest
    QStringList breakdown; // the half-year lines; empty in the one-period regimes
};

// `ComputeStatutoryInterest`: statutory interest on `principal` from `start`
// (not counted) to `end`. The regime follows from `start`: before 28.04.2005
// and from 01.07.2010 one period, in between one period per calendar
// half-year, each with its own rate and year basis. Throws cz::ConversionError
// when a rate lookup fails and ComputationError for a half-year span that ends
// in an earlier year than it starts. `withBreakdown` false skips the lines.
StatutoryInterest ComputeStatutoryInterest(double principal, const QDate& start, const QDate& end,
                                           const RateTable& rates, bool withBreakdown = true);

// The statutory rate of the delay that follows `due` when the law fixes it
// for the whole delay (delays from 1. 7. 2010 on); nullopt for the older
// regimes, which ask again for each period. Throws like RateTable::lookup.
std::optional<RateTable::Rate> fixedStatutoryRate(const QDate& due, const RateTable& rates);

// Interest on child maintenance due on `due`, for the span from `start` (not
// counted; the due date or the start of a statement period) to `end`. Where
// the delay began on or after 1. 1. 2026 the first six months of the delay
// (from the day after `due` to the same day number six months on, or that
// month's last day) bear a daily share of the amount, the rest the statutory
// rate of the delay's first day; the breakdown shows each part in the span.
// An earlier delay is plain statutory interest from `start`. Throws like
// ComputeStatutoryInterest.
StatutoryInterest ComputeChildMaintenanceInterest(double principal, const QDate& start, const QDate& end,
                                                  const QDate& due, const RateTable& rates, bool withBreakdown = true);

// The last day of the daily share of a child-maintenance delay that follows
// `due`; invalid when the delay keeps the statutory rule.
QDate childMaintenanceDailyShareEnd(const QDate& due);

// Interest of `days` days at an annual `rate` in per cent on basis 365.
double onePeriodInterest(double principal, int days, double rate);

// The year basis of an annual rate: 366 in a leap year, else 365.
int yearBasis(int year);

} // namespace interest
