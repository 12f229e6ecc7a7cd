#pragma once
// Helpers for the page-logic tests of the attorney-fee sub-pages.
#include "fees/tariffform.h"
#include "shell/calculation.h"
#include "shell/messages.h"

#include <QString>
#include <QStringList>

// Cells 1 … n of a grid row, as the grid shows them.
inline QStringList cellsOf(const CalcGrid& grid, int row)
{
    return grid.rowCells(row).mid(1, grid.visibleColumnCount() - 1);
}

// One "Přidat" on the tariff sub-page as the user does it: the kind, the
// date, the matter, the act of § 14b, then the typed fields; into `calc`
// when given (so that rows add up), else into a calculation of its own.
struct TariffAdd {
    int kind = fees::ActsKind;
    const char* date = "";
    int matter = -1;
    const char* amount = "";
    const char* persons = "1";
    int stage = fees::SmallClaimCivil;
    const char* correction = "100";
    const char* begun = "";
    const char* act = "";
};

struct AddedRow {
    bool added = false;
    QStringList messages;
    QStringList cells; // "datum" … "poznámka"
    QString sourceNote;
    QString expensesProposed;
};

inline AddedRow addTariff(const TariffAdd& a, Calculation* into = nullptr)
{
    Calculation own;
    Calculation& calc = into ? *into : own;
    RecordingMessages messages;
    fees::TariffForm f;
    fees::resetTariffForm(f);
    fees::chooseTariffKind(f, a.kind);
    f.date = QString::fromLatin1(a.date);
    fees::changeTariffDate(f);
    fees::chooseSmallClaimStage(f, a.stage);
    if (a.matter >= 0)
        fees::chooseTariffItem(f, a.matter);
    if (*a.act)
        fees::chooseLegalAct(f, QString::fromLatin1(a.act));
    AddedRow out;
    out.expensesProposed = f.expenses;
    f.value = QString::fromLatin1(a.amount);
    f.persons = QString::fromLatin1(a.persons);
    f.correction = QString::fromLatin1(a.correction);
    f.begun = QString::fromLatin1(a.begun);
    const fees::AddResult r = fees::addTariffRow(f, calc, messages);
    out.added = r.added;
    out.messages = messages.texts();
    if (r.added) {
        out.cells = cellsOf(calc.grid(Calculation::TariffFees), r.row);
        out.sourceNote = calc.grid(Calculation::TariffFees).rowSourceNote(r.row);
    }
    return out;
}
