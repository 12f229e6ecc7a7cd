#pragma once
// Draws laid-out report pages: onto a PDF file, a printer or the preview.
// The boxes are drawn where the layout put them; nothing is measured again.

#include "reports/reportmodel.h"

class QPagedPaintDevice;
class QPainter;

namespace report {

// Draws one page with `pixelsPerMm` device pixels to a millimetre, the
// painter's origin at the sheet's top left corner.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMm);

// Every page onto `device` (A4 portrait, no margins of its own). False when
// the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const LaidOutReport& report);

// The report as a PDF file; false when the file cannot be written.
bool writePdf(const LaidOutReport& report, const QString& path);

} // namespace report
