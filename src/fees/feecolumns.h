#pragma once
// The columns of the three grids of the attorney-fee page, by name. Column 0
// holds the row numbers; the numbers are those the document and the reports
// read the grids by (shell/calculation.cpp lays the grids out with the
// headers in this order), so they never move.

namespace fees {

// grdOdmenaAdvokataTarif
namespace tariffcol {
enum : int { Date = 1, Act, TariffValue, Fee, Expenses, Total, Vat, TotalWithVat, Note, Last = Note };
// Hidden: what an act of § 14b was computed from, so that the cap over the
// acts of a matter can be applied again after a deletion, also in an opened
// document (its attribute "b14"). Empty for every other row.
inline constexpr int SmallClaim = Last + 1;
} // namespace tariffcol

// grdOdmenaAdvokataPausal
namespace flatcol {
enum : int { Date = 1, Act, Flat, Vat, TotalWithVat, Note, Last = Note };
}

// grdNPC
namespace losttimecol {
enum : int { Date = 1, Compensation, Amount, Vat, AmountWithVat, Note, Last = Note };
}

} // namespace fees
