#pragma once
// The attorney-fee rules that change on a date of the act, as dated-rule
// tables: the versions of the attorney tariff (its scales; `TariffChangeDate`
// is the version of 1 September 2006; the values of the matters are dated in
// their nodes, feetrees.h) and the VAT rate (`VatChangeDate`). An act dated on the
// change day already falls under the new value.

#include "shell/datedrule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

namespace fees {

inline const QDate TariffChangeDate{2006, 9, 1};
inline const QDate VatChangeDate{2010, 1, 1};

// A line of a scale: amounts over `over` (up to the next line's `over`) pay
// `fixed`, plus `perStep` for each started `step` over `over` (TariffScale)
// or a percentage `rateNumerator / rateDenominator` of (A − over), the whole
// rounded up to tens (FlatScale).
struct TariffLine {
    qint64 over; // the line applies to values above this; kNoLimit: to all
    qint64 fixed;
    qint64 step; // 0: no steps
    qint64 perStep;
};

struct FlatLine {
    qint64 over;
    qint64 fixed;
    qint64 rateNumerator; // 0: no percentage
    qint64 rateDenominator;
};

inline constexpr qint64 kNoLimit = -1; // marks the first line: no lower limit

// A version of the tariff: its two scales.
struct TariffPeriod {
    std::span<const TariffLine> tariffScale;
    std::span<const FlatLine> flatScale;
};

const DatedRule<TariffPeriod>& tariffPeriods();
const TariffPeriod& tariffPeriodAt(const QDate& date);

// VAT on fees and compensations, in per cent.
const DatedRule<int>& vatPercents();
int vatPercentAt(const QDate& date);

// VAT of an amount at the date of the act; not rounded (the cells round when
// they show it).
double vatOf(double amount, const QDate& date);

// Flat cash expenses per act of legal service, in crowns: proposed for the
// tariff computation by the date of the act and used by the flat item
// "hotové výdaje".
const DatedRule<int>& cashExpensesPerAct();
int cashExpensesPerActAt(const QDate& date);
// What the tariff form proposes before a date is entered: the lump sum of
// the tariff of `TariffChangeDate`.
QString defaultCashExpensesText();

// Compensation for lost time per started half-hour, in crowns.
const DatedRule<int>& lostTimePerHalfHour();
int lostTimePerHalfHourAt(const QDate& date);

// Property management (§ 6(2)): the least fee; signatures (§ 6(3)): the fee
// per signature, in crowns.
const DatedRule<int>& propertyMinimumFee();
const DatedRule<int>& feePerSignature();

// The flat-fee decree was annulled with effect from this day; its rows are
// still computed, with a warning, so that older bills can be checked.
inline const QDate FlatDecreeAnnulledDate{2013, 5, 7};
const DatedRule<bool>& flatDecreeAnnulled();
bool flatDecreeAnnulledAt(const QDate& date);
QString flatDecreeAnnulledWarning();

// § 12(4): one act done jointly for several represented or defended persons.
// The fee of the act is reduced for the persons; `shares` gives the per cent
// of the fee for the 1st, 2nd, … person of two or more, the last share
// standing for every further person. One person pays the whole fee.
struct JointActShares {
    std::array<int, 5> shares;
};
const DatedRule<JointActShares>& jointActShares();
// The per cent of one act's fee for `persons` persons (100 for one).
int jointActPercent(int persons, const QDate& date);

// § 14b: the fee per act in the costs of proceedings over a money claim
// whose tariff value is at most kSmallClaimLimit. Paragraph 1 (civil
// proceedings begun on a standard form): per act up to the motion, by the
// tariff value; paragraph 3 (before 2025 paragraph 2; enforcement of a money
// claim): per act up to the motion; paragraph 4 (before 2025 paragraph 3):
// every further act by § 7. The decree brought § 14b in for proceedings
// begun from SmallClaimsFirstDay (120/2014, čl. II); the rates of an act are
// those of its day, the earliest being those of that day.
inline const QDate SmallClaimsFirstDay{2014, 7, 1};
inline constexpr int kSmallClaimLimit = 50000;
// Whether § 14b applies to proceedings begun on a day.
const DatedRule<bool>& smallClaimProceedings();
struct SmallClaimRates {
    int upTo10000;
    int upTo30000;
    int upTo50000;
};
const DatedRule<SmallClaimRates>& smallClaimCivilRates();
const DatedRule<int>& smallClaimEnforcementRate();
// § 14b(5)(a), from 2025 (6)(a): the lump sum of cash expenses per such act.
const DatedRule<int>& smallClaimCashExpenses();
// § 14b(5)(b), from 2025 (6)(b): the lump sum per further act (paragraph 3,
// from 2025 paragraph 4).
const DatedRule<int>& smallClaimFurtherActExpenses();
// § 14b(4), from 2025 (5): the total fee in the civil proceedings (from 2025
// also those of paragraph 2) is at most the tariff value; the enforcement of
// paragraph 3 is not capped in either wording.
struct SmallClaimCap {
    const char* provision; // "§ 14b odst. 5"
    const char* covers;    // what the cap covers, as the listing says it
};
const DatedRule<SmallClaimCap>& smallClaimCap();

// § 12b: legal advice under § 18a (per started half-hour) and § 18b (per
// started hour) of the Advocacy Act.
const DatedRule<int>& legalAdvicePerHalfHour();
const DatedRule<int>& legalAdvicePerHour();

// The tables as the legal-state listing shows them.
QList<LawTable> lawTables();

} // namespace fees
