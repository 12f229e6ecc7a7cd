#pragma once
// The choice trees of the attorney-fee page and the tariff value table.
//
// `cbTreeOA` (tariffTree) holds the matters of the per-act computation,
// `cbTreeOA2` (flatTree) the proceedings of the flat-rate computation and
// `cbTreeNahrada` (lostTimeTree) the three kinds of compensation for lost
// time. The trees are built in; their texts are held exactly as the program
// always held them, cut at 255 characters wherever that fell.
//
// A node's value only tells categories (-1) from choosable items; the
// computations take their numbers from `TariffValueTable`, which is indexed
// by the node's position.

#include "shell/choicetree.h"
#include "shell/datedrule.h"

#include <QDate>
#include <array>
#include <optional>

namespace fees {

const ChoiceTree& tariffTree();   // cbTreeOA
const ChoiceTree& flatTree();     // cbTreeOA2
const ChoiceTree& lostTimeTree(); // cbTreeNahrada

enum class FeeTree { Tariff, Flat };

// Special positions named by the computations.
namespace pos {
// cbTreeOA: the tariff value is the amount typed into edOAValue; at the two
// damage-claim items it is at least 10 000.
inline constexpr int ByValue = 2;
inline constexpr int DamagesCivil = 5;
inline constexpr int DamagesCriminal = 23;
// cbTreeOA2: the flat scale applies to the amount typed into edOAValue2; at
// EnforceMoney the result is halved. CashExpenses is the item "hotové výdaje".
inline constexpr int Coownership = 9;
inline constexpr int MoneyClaim = 10;
inline constexpr int AppealOther = 27;
inline constexpr int EnforceMoney = 31;
inline constexpr int CashExpenses = 35;
} // namespace pos

// `TariffValue`: the amount of an item for acts from `TariffChangeDate`
// (`ValueFrom`) and for earlier acts (`ValueBefore`), in crowns.
struct TariffValue {
    int valueFrom = 0;
    int valueBefore = 0;
};

inline constexpr int kTariffValueCount = 72;
inline constexpr int kFlatValueOffset = 37; // entry of cbTreeOA2 position 0

// `TariffValueTable`: entries 0-36 for cbTreeOA, 37-71 for cbTreeOA2
// positions 0-34. "hotové výdaje" (cbTreeOA2 position 35) has no entry.
const std::array<TariffValue, kTariffValueCount>& TariffValueTable();

// The table entry of a node; -1 when it has none.
int tariffValueIndex(FeeTree tree, int position);

// How the tariff value of a cbTreeOA matter is found for an act on a given
// day: a fixed amount, or the amount typed into edOAValue within limits.
struct TariffValueRule {
    int value = 0;   // > 0: this many crowns; 0: the typed amount
    int cap = 0;     // typed amount: at most this; 0: no upper limit
    int minimum = 0; // typed amount: at least this
    bool typed() const { return value <= 0; }
};

// `TariffValueFor` (tree, position, date of the act): `ValueFrom` of the
// node's entry for acts on or after `TariffChangeDate`, else `ValueBefore`,
// unless a later change of the tariff (`tariffValueChanges`) sets the
// position's value by then; 0 for a node without an entry and for a matter
// whose value is the typed amount on that day.
int TariffValueFor(FeeTree tree, int position, const QDate& actDate);

// The tariff values changed after `TariffChangeDate` (486/2012 from
// 1 January 2013, 258/2024 from 1 January 2025) for groups of cbTreeOA
// positions; from the first row of a change on, its rule replaces the table's
// column for those positions. The matters added after 2006 (positions from
// kFirstAddedTariffPosition on) have no entry in `TariffValueTable`: before
// the first row of their change they have no value at all.
struct TariffValueChange {
    const char* provision;
    QList<int> positions;
    DatedRule<TariffValueRule> values;
};
const QList<TariffValueChange>& tariffValueChanges();

inline constexpr int kFirstAddedTariffPosition = 37;

// Where the tariff value of an act comes from: the rule and, when a dated
// change set it, that change's row (its law and mark).
struct TariffValueSource {
    TariffValueRule rule;
    const TariffValueChange* change = nullptr; // nullptr: `TariffValueTable`
    const DatedRule<TariffValueRule>::Row* row = nullptr;
};

// The source for cbTreeOA `position` on `actDate`; nullopt for a category and
// for a matter that has no value on that day (added by a later amendment).
std::optional<TariffValueSource> tariffValueSourceAt(int position, const QDate& actDate);

// Whether the matter takes the amount typed into edOAValue on `actDate`;
// without a valid date, by the law of `TariffChangeDate` for the matters of
// the old tree and by the first row of an added matter.
bool tariffMatterTakesAmount(int position, const QDate& actDate);

// The first day a matter added after 2006 has a value; invalid for the others.
QDate tariffMatterFirstDay(int position);
// The warning of a matter chosen for an act before its first day.
QString tariffMatterNotYetWarning(int position);

// The tariff value of an act from the typed amount under `rule`.
double typedTariffValue(const TariffValueRule& rule, double amount);

// cbTreeOA position 12 (a guardian of an absent party) has no tariff value
// for acts from the row marked true on: choosing it warns and adds nothing.
inline constexpr int kAnnulledGuardianPosition = 12;
const DatedRule<bool>& annulledTariffItem();
bool tariffItemAnnulled(int position, const QDate& actDate);
QString annulledTariffItemWarning();

} // namespace fees
