#pragma once
// The page "Soudní poplatky": the sub-pager `pagerSoudniPoplatky` with
// "Poplatky za řízení", "Poplatky za úkony" and "Související předpisy".
// The controls carry their program names as object names (`cbtreeSPRizeni`,
// `dtpSP1`, `edRizeniCastka`, `btnRizeniPridat`, …). What the buttons and
// the choices do lives in courtfees/courtfeeslogic.h; this class reads the
// forms from the controls and applies what the handlers return.

#include "courtfees/courtfeeslogic.h"
#include "widgets/calculatorpage.h"

class CalcGridView;
class DatePicker;
class LinkLabel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TreeComboBox;

class CourtFeesPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit CourtFeesPage(PageContext& context, QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    // 0: `cbtreeSPRizeni`; 1: `cbtreeSPUkony` only when switched within the
    // page's own pager; 2: none.
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    // The page's share of the reset of all pages, the note memo included.
    void resetInputs() override;
    // The first activation: both count fields hidden and "1".
    void initCountFields();
    // Before the reset: the first sub-page and the count fields.
    void prepareFirstActivation() override;
    int helpTopic(int index) const override;
    // The note memo shows Calculation::noteCourtFees again (after a document
    // was opened).
    void refreshFromCalculation() override;

    // The forms as the controls hold them now.
    courtfees::ProceedingsForm proceedingsForm() const;
    courtfees::ActsForm actsForm() const;

    // The two buttons, as a click would run them.
    void addProceedingsRow();
    void addActRow();

private:
    QWidget* buildProceedingsPage();
    QWidget* buildActsPage();
    void chooseProceedings(int position);
    void chooseAct(int position);
    void pagerSoudniPoplatkyChange(int index);
    // Shows the form's enabling, visibility and labels (and with `texts`
    // its texts and choice too).
    void applyProceedingsForm(const courtfees::ProceedingsForm& form, bool texts);
    void applyActsForm(const courtfees::ActsForm& form, bool texts);

    QTabWidget* m_pager = nullptr;

    TreeComboBox* m_cbtreeSPRizeni = nullptr;
    DatePicker* m_dtpSP1 = nullptr;
    QLabel* m_lbRizeniCastka = nullptr;
    QLineEdit* m_edRizeniCastka = nullptr;
    QLabel* m_lbRizeniPocet = nullptr;
    QLineEdit* m_edRizeniPocet = nullptr;
    QLineEdit* m_edSPPoznamka1 = nullptr;
    QPushButton* m_btnRizeniPridat = nullptr;
    CalcGridView* m_grdSoudniPoplatkyRizeni = nullptr;
    QPlainTextEdit* m_mSoudniPoplatky = nullptr;

    TreeComboBox* m_cbtreeSPUkony = nullptr;
    DatePicker* m_dtpSP2 = nullptr;
    QLabel* m_lbUkonyPocet = nullptr;
    QLineEdit* m_edUkonyPocet = nullptr;
    QLineEdit* m_edSPPoznamka2 = nullptr;
    QPushButton* m_btnUkonyPridat = nullptr;
    CalcGridView* m_grdSoudniPoplatkyUkony = nullptr;
};

namespace courtfees {
// The page as the window builds it (see src/pages/pagelist.h).
PageWidgets pageWidgets();
} // namespace courtfees
