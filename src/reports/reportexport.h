#pragma once
// The records of a report for other programs: an XLSX workbook (the first
// choice: numbers, dates and formulas a spreadsheet computes with), a CSV
// that current spreadsheets open as it is (UTF-8 with a byte order mark,
// semicolons) and an ODF text document whose tables keep the report's
// column widths. Each holds the client, the lists with their sums and the
// account of an interest report.

#include "reports/reportmodel.h"

#include <QByteArray>
#include <optional>

namespace report {

enum class ExportFormat { Xlsx, Csv, Odt };

// By the file name's suffix, in any letter case; nullopt for another one.
std::optional<ExportFormat> exportFormatOf(const QString& path);
// "xlsx", "csv", "odt".
QString exportSuffix(ExportFormat format);

// The title, "Klient" and "Popis", then every list: its caption, the header
// line, one line a record, the footer sums with each amount under the column
// it adds up, the notes; then the account. Amounts in money columns are
// written as spreadsheets read them ("8160,00"); a field that holds a
// semicolon, a quote or a line break is quoted. Lines end in CR LF.
QByteArray recordsAsCsv(const LaidOutReport& report);

// The ODF text document's bytes: the title, the client and the description,
// each list as a table (widths from the report's layout, a number or a date
// never broken), its sums and notes, then the account. Empty when the
// document cannot be made.
QByteArray recordsAsOdf(const LaidOutReport& report);

// The column widths (millimetres) an ODF table gets: the layout's widths
// where the list prints as a row of columns; a list whose record band is a
// block of lines is fitted to the page, the texts taking what the numbers
// and dates leave.
QList<double> odfColumnWidths(const RecordTable& table);
// The width of the text area the ODF tables are fitted to (A4 with the
// office suites' default 2 cm margins).
inline constexpr double kOdfTextWidth = 170;
// Room a table cell takes beside its text (padding and rules, as an office
// suite draws them).
inline constexpr double kOdfCellRoom = 4.5;

// The workbook's bytes: a sheet "Souhrn" (the title, client, description and
// every sum as a formula referring to its list), one sheet a list, the
// account on a sheet of its own. Empty, with the Czech reason, on failure.
QByteArray recordsAsXlsx(const LaidOutReport& report, QString* reason = nullptr);

// Written whole or not at all (ReplaceFileContent): false, with the Czech
// reason in `reason`, when the file cannot be written.
bool writeCsv(const LaidOutReport& report, const QString& path, QString* reason = nullptr);
bool writeOdf(const LaidOutReport& report, const QString& path, QString* reason = nullptr);
bool writeXlsx(const LaidOutReport& report, const QString& path, QString* reason = nullptr);
bool writeExport(ExportFormat format, const LaidOutReport& report, const QString& path, QString* reason = nullptr);

} // namespace report
