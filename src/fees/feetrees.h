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

// `TariffValueFor` (tree, position, date of the act): `ValueFrom` of the
// node's entry for acts on or after `TariffChangeDate`, else `ValueBefore`,
// unless a later change of § 9 (`tariffValueChanges`) sets the position's
// value by then; 0 for a node without an entry.
int TariffValueFor(FeeTree tree, int position, const QDate& actDate);

// The tariff values of § 9 changed after `TariffChangeDate` for groups of
// cbTreeOA positions; from the first row of a change on, its value replaces
// the table's column for those positions.
struct TariffValueChange {
    const char* provision;
    QList<int> positions;
    DatedRule<int> values;
};
const QList<TariffValueChange>& tariffValueChanges();

// cbTreeOA position 12 (a guardian of an absent party) has no tariff value
// for acts from the row marked true on: choosing it warns and adds nothing.
inline constexpr int kAnnulledGuardianPosition = 12;
const DatedRule<bool>& annulledTariffItem();
bool tariffItemAnnulled(int position, const QDate& actDate);
QString annulledTariffItemWarning();

} // namespace fees
