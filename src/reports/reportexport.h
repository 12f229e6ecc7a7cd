#pragma once
// The records of a report for other programs: a spreadsheet-readable CSV as a
// Czech office spreadsheet opens it (Windows-1250, semicolons, CR LF) and an
// ODF text document with one table a list.

#include "reports/reportmodel.h"

#include <QByteArray>

namespace report {

// Every list: its caption, the header line, one line a record. A field that
// holds a semicolon, a quote or a line break is quoted; a character that
// Windows-1250 lacks becomes "?".
QByteArray recordsAsCsv(const LaidOutReport& report);

// The ODF text document's bytes.
QByteArray recordsAsOdf(const LaidOutReport& report);

// Written whole or not at all (ReplaceFileContent): false, with the Czech
// reason in `reason`, when the file cannot be written.
bool writeCsv(const LaidOutReport& report, const QString& path, QString* reason = nullptr);
bool writeOdf(const LaidOutReport& report, const QString& path, QString* reason = nullptr);

} // namespace report
