#pragma once
// `UpdateVatColumns`, the rule: the VAT columns of the fee and travel grids are
// shown at fixed widths for a VAT payer and hidden (width 0) otherwise. The VAT
// itself is computed and stored either way; only the columns are hidden.
//
// The rule decides per grid; the window keeps every registered view of these
// grids in step with the setting (widgets/vatcolumnviews.h).

#include "shell/calculation.h"

#include <QList>

namespace vat {

struct VatColumn {
    int column = 0;
    int width = 0; // 0 hides the column
};

// The grids that have VAT columns.
QList<Calculation::GridId> vatGrids();

// The VAT columns of `grid` and the widths they get; empty for a grid without
// VAT columns.
QList<VatColumn> vatColumnWidths(Calculation::GridId grid, bool vatPayer);

} // namespace vat
