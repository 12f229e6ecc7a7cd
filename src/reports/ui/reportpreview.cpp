#include "reports/ui/reportpreview.h"

#include "reports/reportexport.h"
#include "reports/reportpainter.h"
#include "reports/reports.h"
#include "shell/messages.h"

#include "reports/exportcells.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

namespace {

const char* const kPdfFilter = "Dokument PDF (*.pdf)";
const char* const kXlsxFilter = "Sešit XLSX (*.xlsx)";
const char* const kCsvFilter = "Tabulka CSV (*.csv)";
const char* const kOdfFilter = "Textový dokument ODF (*.odt)";

// The suffixes the filters name ("pdf"; "xlsx", "csv", "odt").
QStringList filterSuffixes(const QString& filters)
{
    static const QRegularExpression suffix(QStringLiteral("\\*\\.(\\w+)"));
    QStringList out;
    for (auto it = suffix.globalMatch(filters); it.hasNext();)
        out << it.next().captured(1).toLower();
    return out;
}

// A name whose suffix is none of the offered ones takes the given one
// ("Novák s.r.o" is no file of type "o").
QString withSuffix(const QString& path, const QStringList& offered, const QString& suffix)
{
    return offered.contains(QFileInfo(path).suffix().toLower()) ? path : path + QLatin1Char('.') + suffix;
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
        const QString path = QFileDialog::getSaveFileName(this, caption, name, filters, &chosen);
        // A name typed without one of the suffixes takes the chosen filter's.
        const QStringList chosenSuffix = filterSuffixes(chosen);
        if (path.isEmpty() || chosenSuffix.isEmpty())
            return path;
        return withSuffix(path, filterSuffixes(filters), chosenSuffix.first());
    };
    m_savePdf = new QAction(QStringLiteral("Uložit jako PDF"), this);
    m_savePdf->setObjectName(QStringLiteral("actSavePdf"));
    m_export = new QAction(QStringLiteral("Exportovat"), this);
    m_export->setObjectName(QStringLiteral("actExport"));
    connect(m_savePdf, &QAction::triggered, this, &ReportPreview::savePdf);
    connect(m_export, &QAction::triggered, this, &ReportPreview::exportRecords);
    // First in the tool bar, so that a narrow window does not hide them
    // behind the bar's overflow button.
    if (auto* bar = findChild<QToolBar*>()) {
        QAction* first = bar->actions().value(0);
        bar->insertAction(first, m_savePdf);
        bar->insertAction(first, m_export);
        bar->insertSeparator(first);
    }
    // The whole screen, a page as wide as the window. A window manager may
    // keep a dialog from being maximised: it starts as large as the screen's
    // free room all the same, and may be maximised by hand.
    if (auto* fitWidth = findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

QString ReportPreview::proposedPath(const QString& suffix) const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(report::proposedFileName(m_report) + QLatin1Char('.') + suffix);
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
    QString path = m_askPath(QStringLiteral("Uložit jako PDF"), proposedPath(QStringLiteral("pdf")),
                             QString::fromUtf8(kPdfFilter));
    if (path.isEmpty())
        return;
    path = withSuffix(path, {QStringLiteral("pdf")}, QStringLiteral("pdf"));
    QString reason;
    if (!report::writePdf(m_report, path, &reason))
        m_messages.warning(report::cannotSaveMessage(path, reason));
}

void ReportPreview::exportRecords()
{
    const QString filters = QString::fromUtf8(kXlsxFilter) + QStringLiteral(";;") + QString::fromUtf8(kCsvFilter)
                            + QStringLiteral(";;") + QString::fromUtf8(kOdfFilter);
    QString path = m_askPath(QStringLiteral("Exportovat"), proposedPath(QStringLiteral("xlsx")), filters);
    if (path.isEmpty())
        return;
    path = withSuffix(path, filterSuffixes(filters), QStringLiteral("xlsx"));
    const report::ExportFormat format = report::exportFormatOf(path).value_or(report::ExportFormat::Xlsx);
    QString reason;
    if (!report::writeExport(format, m_report, path, &reason))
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
    preview->showMaximized();
    return preview;
}
