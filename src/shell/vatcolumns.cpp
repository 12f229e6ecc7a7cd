/*
 * Holds one fixed table of VAT column indexes and payer widths per grid, and answers from it which
 * grids have VAT columns and what widths their columns get.
 */
#include "shell/vatcolumns.h"

namespace vat {

namespace {

struct GridVatColumns {
    Calculation::GridId grid;
    VatColumn vat;
    VatColumn withVat;
};

// The widths a VAT payer sees, in pixels.
constexpr GridVatColumns kVatColumns[] = {
    {Calculation::TariffFees, {7, 86}, {8, 67}},  {Calculation::FlatFees, {4, 66}, {5, 77}},
    {Calculation::LostTime, {4, 71}, {5, 80}},    {Calculation::Travel, {7, 63}, {8, 81}},
    {Calculation::ProvenFares, {3, 80}, {4, 70}},
};

} // namespace

QList<Calculation::GridId> vatGrids()
{
    QList<Calculation::GridId> out;
    for (const auto& g : kVatColumns)
        out << g.grid;
    return out;
}

QList<VatColumn> vatColumnWidths(Calculation::GridId grid, bool vatPayer)
{
    for (const auto& g : kVatColumns) {
        if (g.grid != grid)
            continue;
        // A non-payer gets the same columns at width 0, so the caller hides them. For example,
        // TariffFees gives {7, 0} and {8, 0} instead of {7, 86} and {8, 67}.
        if (vatPayer)
            return {g.vat, g.withVat};
        return {{g.vat.column, 0}, {g.withVat.column, 0}};
    }
    return {};
}

} // namespace vat
