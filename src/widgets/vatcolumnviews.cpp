#include "widgets/vatcolumnviews.h"

#include "shell/appsettings.h"
#include "shell/vatcolumns.h"
#include "widgets/calcgridview.h"

void UpdateVatColumns(CalcGridView& view, Calculation::GridId grid, bool vatPayer)
{
    for (const vat::VatColumn& c : vat::vatColumnWidths(grid, vatPayer))
        view.setColumnWidth(c.column, c.width);
}

VatColumnViews::VatColumnViews(AppSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(&m_settings, &AppSettings::vatPayerChanged, this, &VatColumnViews::update);
}

void VatColumnViews::add(Calculation::GridId grid, CalcGridView* view)
{
    m_views.append({grid, view});
    UpdateVatColumns(*view, grid, m_settings.vatPayer());
}

void VatColumnViews::update()
{
    const bool vatPayer = m_settings.vatPayer();
    for (const View& v : m_views)
        if (v.view)
            UpdateVatColumns(*v.view, v.grid, vatPayer);
}
