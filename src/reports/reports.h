#pragma once
// The two printed reports of a calculation, laid out and ready for a painter
// (reportpainter.h) or an export (reportexport.h).

#include "reports/reportmodel.h"

#include <QDate>

class Calculation;

namespace report {

// Shown instead of an empty preview.
inline constexpr const char* kNothingToPrint = "Není co tisknout.";

// Said when a PDF or an export cannot be written to `path`, with the Czech
// reason (ReplaceFileContent's) on the lines below.
QString cannotSaveMessage(const QString& path, const QString& reason = {});

// The interest report: claims, payments and the statement's account. Without
// claims and payments there is nothing to print (no pages). A footer sum that
// is not whole (a cell that is not a number, a sum too large) refuses the
// whole report: no pages, and the reason in `refusal`. The same for the main
// report. Under each list go the notes of its rows that rest on a figure not
// verified in the regulation's text.
LaidOutReport interestReport(const Calculation& calc, const QDate& printDate = QDate::currentDate());

// The same with what the caller worked out besides the grids (reportdata.h):
// the wording for the petition under the account.
struct MatterExtras;
LaidOutReport interestReport(const Calculation& calc, const MatterExtras& extras,
                             const QDate& printDate = QDate::currentDate());

// The main report: the client and the description, then each section that is
// ticked in the check list and has rows. None: no pages.
LaidOutReport mainReport(const Calculation& calc, bool vatPayer, bool amortisation,
                         const QDate& printDate = QDate::currentDate());
// The same with the matter's summary as its last section.
LaidOutReport mainReport(const Calculation& calc, bool vatPayer, bool amortisation, const MatterExtras& extras,
                         const QDate& printDate = QDate::currentDate());

} // namespace report
