#pragma once
// Draws laid-out report pages: onto a PDF file, a printer or the preview.
// The boxes are drawn where the layout put them; nothing is measured again.

#include "reports/reportmodel.h"

class QByteArray;
class QPagedPaintDevice;
class QPainter;

namespace report {

// Draws one page with `pixelsPerMm` device pixels to a millimetre, the
// painter's origin at the sheet's top left corner.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMm);

// Every page onto `device` (A4 portrait, no margins of its own). False when
// the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const LaidOutReport& report);

// The report as the bytes of a PDF document; empty when it cannot be painted.
QByteArray pdfBytes(const LaidOutReport& report);

// The report as a PDF file, written whole or not at all (ReplaceFileContent):
// false, with the Czech reason in `reason`, when it cannot be written; an
// earlier file of that name is then left as it was.
bool writePdf(const LaidOutReport& report, const QString& path, QString* reason = nullptr);

} // namespace report
