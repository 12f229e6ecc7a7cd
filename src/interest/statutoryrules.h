#pragma once
// The dated rules of late-payment interest and fees, one table each: how the
// statutory rate is formed (its source in the central bank's table, the
// margin added, whether the delay is split into half-years) and the general
// late-payment fee. A change of the law is one more row.

#include "shell/datedrule.h"

#include <QDate>
#include <QList>

namespace interest {

// Which figure of the central bank's table the statutory rate starts from.
enum class RateSource {
    DiscountAtDate,            // the discount rate in force on the date
    RepoAtDate,                // the repo rate in force on the date
    RepoEndOfPreviousHalfYear, // the repo rate in force on the last day of the previous half-year
    RepoStartOfHalfYear        // the repo rate in force on the first day of the date's half-year
};

struct StatutoryRegime {
    RateSource source = RateSource::DiscountAtDate;
    double factor = 1;      // the source rate is multiplied by this …
    double margin = 0;      // … and this is added, in percentage points
    bool halfYears = false; // one period per calendar half-year, each with its rate and basis
    // The rule is chosen by the first day of the delay (the day after the due
    // date) and its rate holds for the whole delay, whatever the bank does
    // later; older rules are chosen by the due date and asked again per period.
    bool byFirstDayOfDelay = false;
};

// The regimes by the date they are asked for.
const DatedRule<StatutoryRegime>& statutoryRegimes();
StatutoryRegime statutoryRegimeAt(const QDate& date);

// The date by which a delay that follows `due` picks its regime and its rate:
// the first day of the delay where the law says so, else the due date itself.
QDate regimeDateOfDelay(const QDate& due);

// The general late-payment fee: a share of the amount per day, at least a sum
// for each calendar month.
struct LateFeeRule {
    double perDay = 0;         // fraction of the amount
    double monthlyMinimum = 0; // crowns
    // The general fee no longer applies to delays from this row on; it is
    // still computed, so that an older account can be checked, with a warning.
    bool ended = false;
};
const DatedRule<LateFeeRule>& lateFeeRules();
LateFeeRule lateFeeRuleAt(const QDate& date);
QString lateFeeEndedWarning();

// Interest on child maintenance: a share of the amount owed for each day of
// the first months of the delay, the statutory rate after them. Chosen by
// the first day of the delay; a row whose share is 0 leaves maintenance to
// the statutory rule.
struct ChildMaintenanceRule {
    double perDay = 0; // fraction of the amount owed
    int months = 0;    // how long the daily share runs, counted from the due date
    bool applies() const { return perDay > 0 && months > 0; }
};
const DatedRule<ChildMaintenanceRule>& childMaintenanceRules();
// The rule for the delay that follows `due`.
ChildMaintenanceRule childMaintenanceRuleOfDelay(const QDate& due);

// The fixed costs of recovering a claim between businesses, chosen by the
// first day of the delay; 0 where the law gave none.
struct RecoveryCostsRule {
    double amount = 0; // crowns for each claim
};
const DatedRule<RecoveryCostsRule>& recoveryCostsRules();
RecoveryCostsRule recoveryCostsOfDelay(const QDate& due);
// The refusal of the costs for a delay that began before the law gave them,
// and for child maintenance, which is never a claim between businesses.
QString recoveryCostsTooEarlyMessage();
QString recoveryCostsNotForMaintenanceMessage();

// The tables as the legal-state listing shows them.
QList<LawTable> lawTables();

} // namespace interest
