/*
 * Turns a laid-out report into drawing calls. paintPage draws one page's boxes, scaling their
 * millimetres to device pixels. paintReport sets an A4 portrait sheet without margins and paints
 * each page in turn. pdfBytes runs paintReport on a PDF writer that fills a memory buffer, and
 * writePdf passes those bytes to ReplaceFileContent only when they are not empty.
 */
#include "reports/reportpainter.h"

#include "reports/reportlayout.h"
#include "shell/replacefile.h"

#include <QBuffer>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 1200;

} // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMm)
{
    // A point is 1/72 inch. At the PDF's 1200 dpi, pixelsPerMm is about 47.24, so pixelsPerPoint
    // is 47.24 × 25.4 / 72 ≈ 16.67.
    const double pixelsPerPoint = pixelsPerMm * kMmPerInch / 72;
    const auto px = [pixelsPerMm](const QRectF& mm) {
        return QRectF(mm.x() * pixelsPerMm, mm.y() * pixelsPerMm, mm.width() * pixelsPerMm, mm.height() * pixelsPerMm);
    };
    QHash<int, QFont> fonts; // a handful of styles on thousands of boxes
    int currentFont = -1;
    for (const Box& b : page.boxes) {
        switch (b.kind) {
        case Box::Fill:
            painter.fillRect(px(b.rect), QColor::fromRgb(b.color));
            break;
        case Box::Frame: {
            QPen pen(Qt::black);
            // The frame line stays 0.2 mm wide at any device resolution.
            pen.setWidthF(0.2 * pixelsPerMm);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(px(b.rect));
            break;
        }
        case Box::Text: {
            // The key packs the size in tenths of a point with the bold flag. For example, 10.5 pt
            // bold gives 105 × 2 + 1 = 211, and 10.5 pt regular gives 210. Colour and alignment
            // are set per box, outside the key.
            const int key = int(b.style.points * 10) * 2 + (b.style.bold ? 1 : 0);
            // setFont is called only when the style differs from the last text box, and each font
            // is built once per key.
            if (key != currentFont) {
                auto it = fonts.find(key);
                if (it == fonts.end())
                    it = fonts.insert(key, reportFont(b.style, pixelsPerPoint));
                painter.setFont(*it);
                currentFont = key;
            }
            painter.setPen(QColor::fromRgb(b.style.color));
            const Qt::Alignment h = b.style.alignRight ? Qt::AlignRight
                                    : b.style.centred  ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
            // TextDontClip lets text overrun its box rather than be cut off.
            painter.drawText(px(b.rect), int(h | Qt::AlignVCenter | Qt::TextDontClip), b.text);
            break;
        }
        }
    }
}

bool paintReport(QPagedPaintDevice& device, const LaidOutReport& report)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // At kPdfResolution this is 1200 / 25.4 ≈ 47.24 pixels to a millimetre.
    const double pixelsPerMm = device.logicalDpiX() / kMmPerInch;
    for (int p = 0; p < report.pages.size(); ++p) {
        // A new sheet is started only between pages. A report with no pages still begins and ends
        // the painter.
        if (p > 0)
            device.newPage();
        paintPage(painter, report.pages.at(p), pixelsPerMm);
    }
    return painter.end();
}

QByteArray pdfBytes(const LaidOutReport& report)
{
    // Painted in memory first: the PDF writer writes its file in place and
    // says nothing when the disk fills up under it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Tolarius"));
        // An empty array is the only failure signal that writePdf checks.
        if (!paintReport(writer, report))
            return QByteArray();
    }
    buffer.close();
    return bytes;
}

bool writePdf(const LaidOutReport& report, const QString& path, QString* reason)
{
    const QByteArray bytes = pdfBytes(report);
    if (bytes.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("Sestavu se nepodařilo vykreslit do PDF.");
        return false;
    }
    return ReplaceFileContent(path, bytes, reason);
}

} // namespace report
