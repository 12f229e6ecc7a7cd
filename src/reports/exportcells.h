#pragma once
// What the exports make of a report's texts: which columns hold amounts,
// dates or counts, the numbers in them, and which column a footer sum adds
// up, so that a spreadsheet gets numbers, dates and formulas rather than
// the printed texts.

#include "reports/reportmodel.h"

#include <QDate>
#include <optional>

namespace report {

enum class ColumnKind {
    Text,   // descriptions, notes, the vehicle
    Count,  // the record numbers
    Number, // days, kilometres, the rate: numbers that are not money
    Money,  // every other field: amounts in crowns
    Date,
};

// By the data set's field name; a field the exports do not know is money
// when its cells read as numbers (and text where one does not).
ColumnKind columnKind(const QString& field);

// A cell's number as the grids read it (blanks between groups, decimal
// comma); nullopt for an empty cell or a text.
std::optional<double> cellNumber(const QString& text);
std::optional<QDate> cellDate(const QString& text);

// A footer line taken apart: "Celková suma úroků: 1 158,25".
struct SumLine {
    QString label; // "Celková suma úroků"
    QString text;  // the line as printed
    std::optional<double> amount;
    int column = -1; // the money column whose records add up to it
};

// The table's footer lines. A sum finds its column by value, to the haléř:
// the last money column whose records add up to it (a column of amounts
// and a column of debts agree when no interest ran; the debt is the sum).
QList<SumLine> sumLines(const RecordTable& table);

// The name the save dialogs propose: the client's name (characters that a
// file name cannot hold replaced), else the report's title; no suffix.
QString proposedFileName(const LaidOutReport& report);

} // namespace report
