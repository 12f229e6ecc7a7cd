#pragma once
// The one place that decides the widths of the VAT columns on screen: every
// view of a grid with VAT columns registers here, and all of them follow the
// VAT payer setting together.

#include "shell/calculation.h"

#include <QList>
#include <QObject>
#include <QPointer>

class AppSettings;
class CalcGridView;

// `UpdateVatColumns` for one view of one grid: the VAT columns at their
// widths for a VAT payer, hidden otherwise. Nothing for a grid without VAT
// columns.
void UpdateVatColumns(CalcGridView& view, Calculation::GridId grid, bool vatPayer);

class VatColumnViews : public QObject {
    Q_OBJECT
public:
    explicit VatColumnViews(AppSettings& settings, QObject* parent = nullptr);

    // `view` shows `grid`; its VAT columns follow the setting from now on.
    void add(Calculation::GridId grid, CalcGridView* view);
    // `UpdateVatColumns` for every registered view.
    void update();

private:
    struct View {
        Calculation::GridId grid;
        QPointer<CalcGridView> view;
    };
    AppSettings& m_settings;
    QList<View> m_views;
};
