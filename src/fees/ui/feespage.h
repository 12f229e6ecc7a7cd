#pragma once
// The page "Odměna a náhrady advokáta": the sub-pager `pagerOdmenaAdvokata`
// with "Tarifní výpočet", "Paušální výpočet", "Náhrada za promeškaný čas" and
// "Související předpisy". The controls carry their program names as object
// names (`rgOdmenaAdvokataTarif`, `cbTreeOA`, `dtpOADate`, `edOAValue`, …).
//
// What the choices and the buttons do lives in fees/tariffform.h,
// fees/flatform.h and fees/losttimeform.h. The page keeps one form per
// sub-page: the handlers set the states of the controls in it, the page reads
// the typed texts into it before a handler runs and shows it afterwards.

#include "fees/flatform.h"
#include "fees/losttimeform.h"
#include "fees/tariffform.h"
#include "shell/calculation.h"
#include "widgets/calculatorpage.h"

#include <QList>
#include <QPointer>

class CalcGridView;
class DatePicker;
class LinkLabel;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TreeComboBox;

class FeesPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit FeesPage(PageContext& context, QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    // 0: `rgOdmenaAdvokataTarif`; 1: `cbTreeOA2`; 2: `cbTreeNahrada` only
    // when switched within the page's own pager; 3: none.
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    // The page's share of the reset of all pages: the inputs of the three
    // sub-pages, both lost-time fields hidden, the first kind chosen and its
    // click handler run, the note memo emptied. (The tariff value table is
    // built in and never changes, so it is always in place.)
    void resetInputs() override;
    // The note memo shows Calculation::noteFees again (after a document was
    // opened).
    void refreshFromCalculation() override;
    int helpTopic(int index) const override;


    // The buttons, as a click would run them.
    void addTariffRow();
    void addFlatRow();
    void addLostTimeRow();

    // The forms as the controls hold them now.
    const fees::TariffForm& tariffForm();
    const fees::FlatForm& flatForm();
    const fees::LostTimeForm& lostTimeForm();


private:
    QWidget* buildTariffPage();
    QWidget* buildFlatPage();
    QWidget* buildLostTimePage();

    void chooseTariffKind(int kind);
    void chooseTariffItem(int position);
    void chooseLegalAct(int index);
    void chooseSmallClaimStage(int stage);
    void changeTariffDate();
    void chooseFlatItem(int position);
    void chooseLostTimeItem(int position);
    void pagerOdmenaAdvokataChange(int index);

    // Copy the typed texts and the choices into the forms.
    void readTariff();
    void readFlat();
    void readLostTime();
    // Show the forms: the states always, the texts and choices with `texts`.
    void showTariff(bool texts);
    void showFlat(bool texts);
    void showLostTime(bool texts);

    fees::TariffForm m_tariff;
    fees::FlatForm m_flat;
    fees::LostTimeForm m_lostTime;
    bool m_showing = false; // the page writes its controls: their signals are not the user's

    QTabWidget* m_pager = nullptr;

    // "Tarifní výpočet"
    QGroupBox* m_rgOdmenaAdvokataTarif = nullptr;
    QButtonGroup* m_rgButtons = nullptr;
    QLabel* m_lbTarif = nullptr;
    TreeComboBox* m_cbTreeOA = nullptr;
    QLabel* m_lbOdmenaAdvokataTarif = nullptr;
    QLineEdit* m_edOdmenaAdvokataTarif = nullptr;
    DatePicker* m_dtpOADate = nullptr;
    QLabel* m_lbOAValue = nullptr;
    QLineEdit* m_edOAValue = nullptr;
    QLineEdit* m_edOAKorekce = nullptr;
    QComboBox* m_cbOA14b = nullptr; // the acts of § 14b
    QLabel* m_lbOA14bZahajeni = nullptr;
    DatePicker* m_dtpOA14bZahajeni = nullptr; // the day the proceedings of § 14b began
    QLineEdit* m_edOAPocetOsob = nullptr;
    QLineEdit* m_edOATarifHV = nullptr;
    QLabel* m_lbUkon = nullptr;
    QComboBox* m_cbUkon = nullptr; // the acts of § 11
    QLineEdit* m_edOANote = nullptr;
    QPushButton* m_btnOdmenaAdvokataTarifPridat = nullptr;
    CalcGridView* m_grdOdmenaAdvokataTarif = nullptr;
    QPlainTextEdit* m_mOdmenaAdvokata = nullptr;

    // "Paušální výpočet"
    TreeComboBox* m_cbTreeOA2 = nullptr;
    DatePicker* m_dtpOADate2 = nullptr;
    QLineEdit* m_edOAValue2 = nullptr;
    QLineEdit* m_edOAKorekce2 = nullptr;
    QLabel* m_lbOAPausalHVPocet = nullptr;
    QLineEdit* m_edOAPausalHVPocet = nullptr;
    QLabel* m_lbOAPausalHVOst = nullptr;
    QLineEdit* m_edOAPausalHVOst = nullptr;
    QLineEdit* m_edOANote2 = nullptr;
    QPushButton* m_btnOdmenaAdvokataTarifPridat2 = nullptr;
    CalcGridView* m_grdOdmenaAdvokataPausal = nullptr;

    // "Náhrada za promeškaný čas"
    TreeComboBox* m_cbTreeNahrada = nullptr;
    DatePicker* m_dtpNPC = nullptr;
    QLabel* m_lbNPCValue = nullptr;
    QLineEdit* m_edNPCValue = nullptr;
    QLabel* m_lbNPCCount = nullptr;
    QLineEdit* m_edNPCCount = nullptr;
    QLineEdit* m_edNPCNote = nullptr;
    QPushButton* m_btnNPCAdd = nullptr;
    CalcGridView* m_grdNPC = nullptr;
};

namespace fees {
// The page as the window builds it (see src/pages/pagelist.h).
PageWidgets pageWidgets();
} // namespace fees
