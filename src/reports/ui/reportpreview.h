#pragma once
// The preview of a laid-out report: the print preview with zoom, page
// navigation, printing and page setup, and two more buttons at the head of
// its tool bar, "Uložit jako PDF" and "Exportovat" (an XLSX workbook, a CSV
// table or an ODF text document). It opens maximised with the page fitted to
// the window's width; its save dialogs start in the documents folder with
// the client's name. It shows the report as it was laid out: later changes
// of the calculation do not reach it.

#include "reports/reportmodel.h"

#include <QPrintPreviewDialog>
#include <functional>

class Messages;
class QAction;
class QPrinter;

class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // Asks for a file name: caption, proposed path, filters; empty = cancelled.
    using AskPath = std::function<QString(const QString& caption, const QString& name, const QString& filters)>;

    ReportPreview(report::LaidOutReport report, Messages& messages, QWidget* parent = nullptr);

    const report::LaidOutReport& report() const { return m_report; }
    QAction* savePdfAction() const { return m_savePdf; }
    QAction* exportAction() const { return m_export; }
    // Replaces the file dialog (tests).
    void setAskPath(AskPath ask) { m_askPath = std::move(ask); }

    void savePdf();
    void exportRecords();
    // What the preview and the printer are given to paint.
    void paintOn(QPrinter* printer);
    // The documents folder, the client's name (else the title), `suffix`.
    QString proposedPath(const QString& suffix) const;

private:
    report::LaidOutReport m_report;
    Messages& m_messages;
    AskPath m_askPath;
    QAction* m_savePdf = nullptr;
    QAction* m_export = nullptr;
};

// The print command's end: the report's refusal (a sum that is not whole),
// "Není co tisknout." for a report without pages,
// else the preview, modal (blocking the window until it closes) or not.
// Returns the preview when it is left open (not modal), else nullptr.
ReportPreview* previewReport(report::LaidOutReport report, Messages& messages, QWidget* parent, bool modal);
