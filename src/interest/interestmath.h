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

// The calculation types, by their position in the list "Výpočet:".
enum ClaimType {
    ContractualAnnual = 0,       // "smluvní úrok z prodlení"
    Statutory = 1,               // "zákonný úrok z prodlení"
    LateFee = 2,                 // "poplatky z prodlení"
    ContractualDaily = 3,        // "smluvní úrok z prodlení - denní"
    StatutoryPrincipalFirst = 4, // "zákonný úrok z prodlení - na jistinu"
    ChildMaintenance = 5,        // "výživné pro dítě"
    ClaimTypeCount = 6
};

// The rate field's text of a fee row. Saved documents tell a fee row by it,
// so it stays exactly this text although it is not a Czech number.
inline constexpr const char* kFeeRateText = "0.0025";

// The type marker (the claims grid's hidden column 9) of a child-maintenance
// claim; saved documents tell the type by it.
inline constexpr const char* kMaintenanceMarker = "výživné";

// The claims grid's column of the recovery costs ("náklady"): the amount, or
// empty for a claim without them.
inline constexpr int kRecoveryCostsColumn = 10;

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

// `ComputeClaimRow`: the row values of a claim of `type` (0 … 5). `rateText`
// is the rate field's text, read as a Czech number for types 0 and 3 only.
// Throws cz::ConversionError (rate not a number, rate lookup failing).
ClaimRowValues ComputeClaimRow(int type, double amount, const QDate& due, const QDate& end,
                               const QString& rateText, const RateTable& rates);

// `ComputeLateFee`: days × the daily share × amount, at least the monthly
// minimum for each calendar month from the due date's month to the end date's
// month; the rule of the due date (statutoryrules.h).
double ComputeLateFee(int days, double amount, const QDate& end, const QDate& due);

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
StatutoryInterest ComputeStatutoryInterest(double principal, const QDate& end, const QDate& start,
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
StatutoryInterest ComputeChildMaintenanceInterest(double principal, const QDate& end, const QDate& start,
                                                  const QDate& due, const RateTable& rates,
                                                  bool withBreakdown = true);

// The last day of the daily share of a child-maintenance delay that follows
// `due`; invalid when the delay keeps the statutory rule.
QDate childMaintenanceDailyShareEnd(const QDate& due);

// Interest of `days` days at an annual `rate` in per cent on basis 365.
double onePeriodInterest(double principal, int days, double rate);

// The year basis of an annual rate: 366 in a leap year, else 365.
int yearBasis(int year);

} // namespace interest
