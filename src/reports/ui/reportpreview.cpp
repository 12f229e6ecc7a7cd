#include "reports/ui/reportpreview.h"

#include "reports/reportexport.h"
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "shell/messages.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>

namespace {

const char* const kPdfFilter = "Dokument PDF (*.pdf)";
const char* const kCsvFilter = "Tabulka CSV (*.csv)";
const char* const kOdfFilter = "Textový dokument ODF (*.odt)";

QString withSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(suffix) : path;
}

} // namespace

ReportPreview::ReportPreview(report::LaidOutReport report, Messages& messages, QWidget* parent)
    : QPrintPreviewDialog(parent)
    , m_report(std::move(report))
    , m_messages(messages)
{
    setWindowTitle(m_report.title);
    printer()->setFullPage(true);
    printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer()->setDocName(m_report.title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paintOn);

    m_askPath = [this](const QString& caption, const QString& name, const QString& filters) {
        QString chosen;
        QString path = QFileDialog::getSaveFileName(this, caption, name, filters, &chosen);
        // A name typed without a suffix takes the one of the chosen filter.
        static const QRegularExpression suffix(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch m = suffix.match(chosen);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && m.hasMatch())
            path += QLatin1Char('.') + m.captured(1);
        return path;
    };
    m_savePdf = new QAction(QStringLiteral("Uložit jako PDF"), this);
    m_savePdf->setObjectName(QStringLiteral("actSavePdf"));
    m_export = new QAction(QStringLiteral("Exportovat"), this);
    m_export->setObjectName(QStringLiteral("actExport"));
    connect(m_savePdf, &QAction::triggered, this, &ReportPreview::savePdf);
    connect(m_export, &QAction::triggered, this, &ReportPreview::exportRecords);
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(m_savePdf);
        bar->addAction(m_export);
    }
}

void ReportPreview::paintOn(QPrinter* printer)
{
    // "Print to file" as PDF would have the printer write the file in place:
    // it goes the way of "Uložit jako PDF" instead, whole or not at all.
    const QPaintEngine* engine = printer->paintEngine();
    if (engine && engine->type() == QPaintEngine::Pdf && !printer->outputFileName().isEmpty()) {
        const QString path = printer->outputFileName();
        QString reason;
        if (!report::writePdf(m_report, path, &reason))
            m_messages.warning(report::cannotSaveMessage(path, reason));
        return;
    }
    report::paintReport(*printer, m_report);
}

void ReportPreview::savePdf()
{
    QString path = m_askPath(QStringLiteral("Uložit jako PDF"), m_report.title + QStringLiteral(".pdf"),
                             QString::fromUtf8(kPdfFilter));
    if (path.isEmpty())
        return;
    path = withSuffix(path, "pdf");
    QString reason;
    if (!report::writePdf(m_report, path, &reason))
        m_messages.warning(report::cannotSaveMessage(path, reason));
}

void ReportPreview::exportRecords()
{
    QString path = m_askPath(QStringLiteral("Exportovat"), m_report.title + QStringLiteral(".csv"),
                             QString::fromUtf8(kCsvFilter) + QStringLiteral(";;") + QString::fromUtf8(kOdfFilter));
    if (path.isEmpty())
        return;
    path = withSuffix(path, "csv");
    const bool odf = QFileInfo(path).suffix().compare(QLatin1String("odt"), Qt::CaseInsensitive) == 0;
    QString reason;
    const bool written = odf ? report::writeOdf(m_report, path, &reason) : report::writeCsv(m_report, path, &reason);
    if (!written)
        m_messages.warning(report::cannotSaveMessage(path, reason));
}

ReportPreview* previewReport(report::LaidOutReport report, Messages& messages, QWidget* parent, bool modal)
{
    if (!report.refusal.isEmpty()) {
        messages.warning(report.refusal);
        return nullptr;
    }
    if (report.isEmpty()) {
        messages.warning(QString::fromUtf8(report::kNothingToPrint));
        return nullptr;
    }
    auto* preview = new ReportPreview(std::move(report), messages, parent);
    if (modal) {
        preview->exec();
        delete preview;
        return nullptr;
    }
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::NonModal);
    preview->show();
    return preview;
}
