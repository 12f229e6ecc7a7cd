#pragma once
// The choice trees of the attorney-fee page and the values of their nodes.
//
// `cbTreeOA` (tariffTree) holds the matters of the per-act computation,
// `cbTreeOA2` (flatTree) the proceedings of the flat-rate computation and
// `cbTreeNahrada` (lostTimeTree) the three kinds of compensation for lost
// time. Each tree is built from one table of nodes, and each node carries all
// it stands for: its outline code, its text, an explicit mark whether it is a
// category or an item, and its values by the date of the act (dated rows in
// the shape of shell/datedrule.h). The texts are held exactly as the program
// always held them, cut at 255 characters wherever that fell.
//
// Outline codes. A node's code is its path in the tree: the 1-based place of
// each ancestor among its siblings, root first, then its own, joined by dots
// ("1.1.2" is the second child of the first child of the first root). Codes
// are what the tables and the command line key by. They are stable because a
// node added by a later amendment is appended at the end of its branch, so
// the places of the nodes before it do not move.
//
// Positions. A node's position is its index in the combo box: the order the
// program has always listed the nodes in (the matters added after 2006 come
// after the tree of 2006, though their codes put them at the end of their
// branches). The forms hold the chosen position, the command line and the
// legal-state listing show positions; no table is indexed by them.

#include "shell/choicetree.h"
#include "shell/datedrule.h"

#include <QDate>
#include <QList>
#include <optional>

namespace fees {

const ChoiceTree& tariffTree();   // cbTreeOA
const ChoiceTree& flatTree();     // cbTreeOA2
const ChoiceTree& lostTimeTree(); // cbTreeNahrada

// Whether a node is a heading of its branch (nothing can be added for it) or
// an item that can be chosen.
enum class NodeMark { Category, Item };

// The position of the node whose outline code is `code` ("1.1.2"); -1 when
// the tree has no such node.
int positionOfCode(const ChoiceTree& tree, const QString& code);

// How the tariff value of a matter is found for an act on a given day.
enum class TariffValueKind {
    Fixed,   // `value` crowns
    NoValue, // the tariff gives the matter no value: the fee is the scale's
             // for a value of 0 (its lowest line)
    Typed,   // the amount typed into edOAValue, within `minimum` and `cap`
};

struct TariffValueRule {
    TariffValueKind kind = TariffValueKind::Fixed;
    int value = 0;         // Fixed: this many crowns
    int cap = 0;           // Typed: at most this; 0: no upper limit
    int minimum = 0;       // Typed: at least this
    bool optional = false; // Typed: an empty amount stands for the minimum
    bool typed() const { return kind == TariffValueKind::Typed; }
};

// A change of the tariff after `TariffChangeDate` (486/2012 from 1 January
// 2013, 390/2013 from 1 January 2014, 258/2024 from 1 January 2025, the
// finding 4/2026) that set the value of one or more matters: the provision
// and its dated rows. From the first row of a change on, its rule replaces
// the matter's own values.
struct TariffValueChange {
    const char* provision;
    DatedRule<TariffValueRule> values;
};

// A matter the tariff stopped covering: from the row marked true on, choosing
// it for an act warns with `warning` and adds nothing (a provision annulled,
// or one whose later wording the tree holds as other matters).
struct TariffMatterEnd {
    const char* what; // as the legal-state listing names it
    DatedRule<bool> ended;
    const char* warning;
};

// The wording of a matter's text, naming the provision `provision`: `text`,
// or with `text` empty the matter's own text (the wording of the tree of
// 2006) with `label` in place of the provision its text names in bold
// ("§10/1" for "<B>(§10/2)</B>"; empty: as it stands). A matter whose
// provision moved or whose words changed has one row per wording; a row of
// the grid describes the matter in the wording of its act's date.
struct MatterWording {
    QString text;
    QString provision;
    QString label = {};
};

// A matter of `cbTreeOA`.
struct TariffMatter {
    const char* code;
    const char* text;
    NodeMark mark = NodeMark::Item;
    // The values of the tariff of 1996 and of `TariffChangeDate`; no rows for
    // a matter added by a later amendment (it has no value before its change).
    DatedRule<TariffValueRule> values{};
    // The later change that set the matter's value, shared with the matters
    // it changed together; nullptr when none did.
    const TariffValueChange* change = nullptr;
    // From its row marked true on, the matter has no value at all.
    const TariffMatterEnd* end = nullptr;
    // Its later wordings; nullptr when the text never changed.
    const DatedRule<MatterWording>* wordings = nullptr;

    bool isCategory() const { return mark == NodeMark::Category; }
    // Added after 2006: no values of its own, only its change's rows.
    bool addedLater() const { return !isCategory() && values.rows().isEmpty(); }
};

// The matters in the order of their positions in `cbTreeOA`. The tree shows
// each in its current wording.
const QList<TariffMatter>& tariffMatters();
// The matter at `position`; nullptr outside the tree.
const TariffMatter* tariffMatterAt(int position);

// The matter's text in the wording of `date` (invalid: the current one),
// markup kept.
QString tariffMatterText(int position, const QDate& date);
// `ChoiceDescription` of the matter in the wording of `date`: the ancestors'
// texts, then its own of that day.
QString tariffMatterDescription(int position, const QDate& date);

// The changes, in the order the legal-state listing shows them.
const QList<const TariffValueChange*>& tariffValueChanges();
// The positions of the matters that `change` set, in tree order.
QList<int> tariffPositionsOf(const TariffValueChange& change);

// Where the tariff value of an act comes from: the rule and, when a dated
// change set it, that change and its row (their law and mark).
struct TariffValueSource {
    TariffValueRule rule;
    const TariffValueChange* change = nullptr; // nullptr: the matter's own values
    const DatedRule<TariffValueRule>::Row* row = nullptr;
};

// The source for cbTreeOA `position` on `actDate`; nullopt for a category and
// for a matter that has no value on that day (added by a later amendment).
std::optional<TariffValueSource> tariffValueSourceAt(int position, const QDate& actDate);

// The fixed tariff value of `position` on `actDate`; 0 for a category, for a
// matter without a value that day and for a matter whose value is the typed
// amount.
int tariffValueAt(int position, const QDate& actDate);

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
// Whether the amount may stay empty for the matter on `actDate` (the act is
// then valued at the rule's minimum).
bool tariffAmountOptional(int position, const QDate& actDate);

// Whether the matter at `position` is no longer covered on `actDate`, and
// what choosing it then says.
bool tariffMatterEnded(int position, const QDate& actDate);
QString tariffMatterEndWarning(int position);

// The guardian of an absent party ("1.2.6", § 9(5)) has no tariff value for
// acts from the day the finding annulled it.
inline constexpr const char* kAnnulledGuardianCode = "1.2.6";
const DatedRule<bool>& annulledTariffItem();

// The matters that end, and the positions of each, for the legal-state
// listing.
const QList<const TariffMatterEnd*>& tariffMatterEnds();
QList<int> tariffPositionsEndedBy(const TariffMatterEnd& end);

// What a proceeding of `cbTreeOA2` computes.
enum class FlatKind {
    Category,
    Fixed,        // its dated value
    Scale,        // the flat scale of the amount typed into edOAValue2
    HalfScale,    // half of that (enforcement of a money claim)
    CashExpenses, // "hotové výdaje": the lump sum per act times the acts, plus other expenses
};

// A proceeding of `cbTreeOA2`.
struct FlatProceeding {
    const char* code;
    const char* text;
    FlatKind kind = FlatKind::Fixed;
    // Fixed: the value of the decree of 2000 and of `TariffChangeDate`.
    DatedRule<int> values{};

    bool isCategory() const { return kind == FlatKind::Category; }
    bool takesAmount() const { return kind == FlatKind::Scale || kind == FlatKind::HalfScale; }
};

// The proceedings in the order of their positions in `cbTreeOA2`.
const QList<FlatProceeding>& flatProceedings();
// The proceeding at `position`; nullptr outside the tree.
const FlatProceeding* flatProceedingAt(int position);
// The fixed value of `position` for an act on `actDate`; 0 for the others.
int flatValueAt(int position, const QDate& actDate);

// What a compensation of `cbTreeNahrada` computes.
enum class LostTimeKind {
    TravelTime,            // started half-hours of travel
    AdjournedHearing,      // half of the fee for the hearing
    AdjournedForTheClient, // a quarter of it
};

struct LostTimeItem {
    const char* code;
    const char* text;
    LostTimeKind kind;

    bool isCategory() const { return false; } // the tree has no headings
};

// The items in the order of their positions in `cbTreeNahrada`.
const QList<LostTimeItem>& lostTimeItems();
// The item at `position`; nullptr outside the tree.
const LostTimeItem* lostTimeItemAt(int position);

} // namespace fees
