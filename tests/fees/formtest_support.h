#pragma once
// Helpers for the page-logic tests of the attorney-fee sub-pages.
#include "shell/calculation.h"
#include "shell/messages.h"

#include <QString>
#include <QStringList>

// Cells 1 … n of a grid row.
inline QStringList cellsOf(const CalcGrid& grid, int row)
{
    return grid.rowCells(row).mid(1);
}
