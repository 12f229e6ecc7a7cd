#pragma once
// The layout pass: a report definition and its value source become A4 pages
// of positioned boxes. It needs fonts (a QGuiApplication, the offscreen
// platform will do) but no screen and no printer.
//
// Text is measured with the report font at a fixed resolution, so that the
// same calculation gives the same boxes on any screen; every box holds one
// line of text, so what is laid out is exactly what prints.

#include "reports/reportmodel.h"

#include <QDate>
#include <QFont>

namespace report {

// The report font ("Arial"; the font system stands in a metric-compatible
// face such as Liberation Sans) at `pixelsPerPoint`.
QFont reportFont(const TextStyle& style, double pixelsPerPoint);

// Height of one line of text in millimetres.
double lineHeight(const TextStyle& style);
// Width of `text` on one line in millimetres.
double textWidth(const QString& text, const TextStyle& style);
// `text` broken into lines no wider than `width` millimetres: at line breaks,
// between words, and inside a word that alone is too wide.
QStringList wrapText(const QString& text, double width, const TextStyle& style);

// Lays the report out; `printDate` goes into every page footer. A definition
// in which nothing prints gives a report without pages.
LaidOutReport layOut(const ReportDef& definition, const ValueSource& source, const QDate& printDate);

// The laid-out boxes as text, one line a box (page, kind, position and size
// to a tenth of a millimetre, text): what the golden files hold.
QString describe(const LaidOutReport& report);

} // namespace report
