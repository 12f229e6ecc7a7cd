#pragma once
// The dated values of the court-fee schedules.
//
// The two choice trees keep the values of the schedule the program was first
// built on (law 549/1991 before the amendment 218/2011); those apply to fee
// obligations that arose before 1. 9. 2011. Every later wording of a node is a
// row here: the node's outline code (its path in the tree, as "tree
// proceedings" and "tree acts" list it), its first day, the rule that computes the
// fee from that day, the law and provision it follows, how sure the row is
// and, where the row needs it, a note that the grid row carries (why a node
// is charged nothing, or which reading of the schedule the node stands for).
// A later change of the law is one more row.

#include <QDate>
#include <QList>
#include <QString>

namespace courtfees {

// How the fee of a node is computed from a version's first day on.
enum class FeeRule {
    Fixed,                 // the version's value
    PerUnit,               // the version's value × the count
    NoFee,                 // 0, with the version's note (exempt, or not in the schedule)
    MoneyClaim2011,        // up to 20 000: 1 000; to 40 000 000: 5 %; above: 2 000 000 + 1 % of the part
                           // above 40 000 000 (the part above 250 000 000 not counted)
    PaymentOrder2011,      // up to 20 000: 800; above: 4 %
    PaymentOrder2013,      // up to 10 000: 400; up to 20 000: 800; above: 4 %
    Maintenance2011,       // up to 50 000: 500; above: 1 %, at most 15 000
    Maintenance2026,       // up to 50 000: 3 000; above: 3 000 + 1 % of the part above 50 000, at most 15 000
    Deposit2011,           // money deposited: up to 25 000: 250; above: 1 %
    Settlement2011,        // up to 25 000: 500; above: 2 %, at most 30 000
    Enforcement2011,       // money enforced: up to 25 000: 500; above: 2 %, at most 75 000
    Enforcement2013,       // money enforced: the scale of MoneyClaim2011
    SecondEnforcement2011, // half of Enforcement2011, at least 500
    SecondEnforcement2013, // half of Enforcement2013, at least 500
    Coownership2011,       // 2 000 + 5 000 a real estate + 15 000 a business
    RealEstates2011,       // 5 000 a real estate + 15 000 a business
    NonPecuniary2011,      // non-pecuniary harm: up to 200 000: 2 000; above: 1 %
    Knockdown2013,         // appeal against a knock-down: up to 250 000: 5 000; above: 2 %, at most 100 000
};

struct NodeVersion {
    const char* code; // the node's outline code, "1.1.1"
    QDate from;       // first day (the day the fee obligation arose)
    FeeRule rule;
    double value;     // Fixed, PerUnit: the fee (per unit); otherwise 0
    const char* text; // the value as the legal-state listing shows it
    const char* law;  // law and provision
    const char* mark; // VERIFIED, SECONDARY or UNVERIFIED (shell/lawmarks.h)
    const char* note; // the grid row's note, or nullptr
};

const QList<NodeVersion>& proceedingsVersions();
const QList<NodeVersion>& actsVersions();

// The version of the node with outline code `code` in force on `date`: the newest row whose
// first day is on or before it. nullptr before every row (and for an invalid
// date): the node's value in the tree applies.
const NodeVersion* versionAt(const QList<NodeVersion>& versions, const QString& code, const QDate& date);

// The first day of the schedule of law 218/2011.
inline const QDate kSchedule2011{2011, 9, 1};
// The amendment 396/2012: electronic payment order and enforcement by the court.
inline const QDate kSchedule2013{2013, 1, 1};
// The amendments 293/2013 (the schedule after the recodification of private
// law) and 458/2011 (the base of a percentage fee, § 6 odst. 7).
inline const QDate kSchedule2014{2014, 1, 1};
// The amendment 268/2025: maintenance and divorce.
inline const QDate kSchedule2026{2026, 1, 1};
// The amendment 285/2023: preventive restructuring (item 9a).
inline const QDate kRestructuring2023{2023, 9, 23};

// Nodes the rules name. The nodes added after the first schedule exist from
// their first day only (schedules.h).
inline constexpr const char* kElectronicPaymentOrderCode = "5";
inline constexpr const char* kDivorceCategoryCode = "6";
inline constexpr const char* kDivorceByAgreementCode = "6.1";
inline constexpr const char* kDivorceOtherCode = "6.2";

} // namespace courtfees
