#pragma once
// Helpers for the page-logic tests of the attorney-fee sub-pages.
#include "shell/calculation.h"
#include "shell/messages.h"

#include <QString>
#include <QStringList>

// An amount as the cells show it: "2 100,00" with the no-break space that
// groups thousands.
inline QString amt(const char* text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char(' '), QChar(0x00A0));
    return s;
}

// Cells 1 … n of a grid row.
inline QStringList cellsOf(const CalcGrid& grid, int row)
{
    return grid.rowCells(row).mid(1);
}
