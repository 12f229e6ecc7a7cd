#pragma once
// The sub-page "Souhrn" of "Úvodní stránka": the matter as one whole. A grid
// of the cost summary (each part, its amount and the page it comes from; the
// total last) and below it the wording for the petition in a read-only box
// with "Kopírovat" and the tick "včetně nákladů řízení", which the
// calculation keeps (and so the document).
//
// It follows the calculation: every change of a grid marks it stale; while
// the page is in view it is worked out again at the next turn of the event
// loop (many changes at once cost one), out of view when it comes into view.

#include "summary/petition.h"
#include "summary/summary.h"

#include <QWidget>
#include <functional>

class AppSettings;
class Calculation;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
namespace interest {
class RateTable;
}

class SummaryPage : public QWidget {
    Q_OBJECT
public:
    // `rates`: the central bank's table that the statement uses, asked for
    // each time the summary is worked out (an update may replace it).
    using RatesSource = std::function<const interest::RateTable&()>;
    SummaryPage(Calculation& calc, AppSettings& settings, RatesSource rates, QWidget* parent = nullptr);

    // Works the summary and the wording out now (if anything changed).
    void refresh();
    // Ticks "včetně nákladů řízení" as the calculation says (an opened
    // document, a new calculation).
    void syncFromCalculation();

    const summary::Summary& currentSummary();
    const summary::Petition& currentPetition();
    // The summary as the reports print it: caption, amount, page.
    QList<QStringList> summaryRows();

    QTableWidget* grid() const { return m_grid; }
    QPlainTextEdit* petitionBox() const { return m_petition; }
    QPushButton* copyButton() const { return m_copy; }
    QCheckBox* costsTick() const { return m_withCosts; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void markStale();
    void display(const summary::Summary& s, const summary::Petition& p);

    Calculation& m_calc;
    AppSettings& m_settings;
    RatesSource m_rates;
    bool m_stale = true;
    bool m_refreshQueued = false;
    summary::Summary m_summary;
    summary::Petition m_petitionResult;

    QTableWidget* m_grid = nullptr;
    QLabel* m_summaryNote = nullptr;
    QPlainTextEdit* m_petition = nullptr;
    QLabel* m_petitionNote = nullptr;
    QPushButton* m_copy = nullptr;
    QCheckBox* m_withCosts = nullptr;
};
