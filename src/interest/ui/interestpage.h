#pragma once
// The page "Prodlení": the sub-pager `pagerProdleni` with "Soukromé právo -
// vnitrostátní" (claims, payments and the statement), "Sazby ČNB" (the
// central bank's rates) and "Související předpisy" (links to the laws).
// The controls carry their program names as object names (`cbVypocet1`,
// `edCastka`, `dtDatumSplatnosti`, `btnPohledavky`, `grdUrokZProdleni1`, …).
// What the buttons do lives in interest/interestlogic.h; this class reads the
// form from the controls and applies what the handlers return.

#include "interest/interestlogic.h"
#include "interest/ratetable.h"
#include "widgets/calculatorpage.h"

class CalcGridView;
class DatePicker;
class LazyPart;
class LinkLabel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class RateTableModel;
class RateUpdateFlow;

class InterestPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit InterestPage(PageContext& context, QWidget* parent = nullptr);

    QTabWidget* subPager() const override { return m_pager; }
    // 0: `cbVypocet1`; 1: the rate grid `grd2TRepo`; 2: none.
    QWidget* focusTarget(int index, bool withinOwnPager) const override;
    // The page's share of the reset of all pages: the late-payment inputs
    // emptied, no type chosen, the claim list rebuilt, the note memo `mUrok`
    // (and Calculation::noteInterest) and the result memo `mVypocet` emptied.
    void resetInputs() override;

    // `LoadRateTable` from the program folder (or the user's copy taken from
    // the bank, when it is at least as new). False when the file is
    // missing, unreadable or empty: the grid then shows its empty rows and
    // every statutory computation fails, as the first activation expects.
    bool loadRateTable();
    const interest::RateTable& rates() const { return m_rates; }
    // The first activation loads the rate table; without it the rest stops.
    bool finishFirstActivation() override { return loadRateTable(); }
    int helpTopic(int index) const override;

    // After a document was opened: the note memo shows
    // Calculation::noteInterest and the claim list follows the claims.
    void refreshFromCalculation() override;

    // The form as the controls hold it now, and the controls showing a form.
    interest::InterestForm form() const;
    void applyForm(const interest::InterestForm& form);

    // The buttons, as a click runs them: "Přidat" of a claim and of a
    // payment, "Vypočítat".
    void addClaim();
    void addPayment();
    void runStatement();

    // The claims and payments changed: the statement and the claims'
    // interest are brought up to date and shown, at once for a matter of
    // ordinary size, else when the user pauses (a report, a save or a sum
    // asks for them current in any case).
    void statementChanged();
    // Brings them up to date and shows them now.
    void showCurrentStatement();

private:
    QWidget* buildClaimsPage();
    void buildRatesPage(QWidget* page);
    void showRateTable();
    void chooseClaimKind(int index);
    void choosePaymentClaim(int index);
    void clearAndFocus(interest::FocusField field);
    void showClaimList(const interest::ClaimNumberList& items);
    void fitRateGridWidth();

    QTabWidget* m_pager = nullptr;
    interest::RateTable m_rates;

    QComboBox* m_cbVypocet1 = nullptr;
    QLineEdit* m_edUrokPoznamka = nullptr;
    QLineEdit* m_edCastka = nullptr;
    DatePicker* m_dtDatumSplatnosti = nullptr;
    DatePicker* m_dtUrokKeDni = nullptr;
    QLineEdit* m_edSazba = nullptr;
    QCheckBox* m_chbNaklady = nullptr; // recovery costs of the claim
    QPushButton* m_btnPohledavky = nullptr;
    CalcGridView* m_grdUrokZProdleni1 = nullptr;
    QLineEdit* m_edCastka2 = nullptr;
    DatePicker* m_dtDatumUhrady = nullptr;
    QComboBox* m_cbPohl = nullptr;
    interest::ClaimNumberList m_shownClaimNumbers; // what m_cbPohl holds
    QPushButton* m_btnUhrady = nullptr;
    CalcGridView* m_grdUrokZProdleni2 = nullptr;
    QPlainTextEdit* m_mUrok = nullptr;
    QPushButton* m_btnCompute = nullptr;
    QPlainTextEdit* m_mVypocet = nullptr;
    QTimer* m_statementTimer = nullptr; // a large matter's statement, after a pause

    LazyPart* m_ratesPart = nullptr; // the sub-page "Sazby ČNB"; the two below once built
    RateTableModel* m_rateModel = nullptr;
    QTableView* m_grd2TRepo = nullptr;
    RateUpdateFlow* m_rateUpdate = nullptr; // "Aktualizovat z ČNB", "Načíst ze souboru…"

public:
    // The rate update of "Sazby ČNB" (built with the sub-page).
    RateUpdateFlow* rateUpdate() const { return m_rateUpdate; }
};

namespace interest {
// The page as the window builds it (see src/pages/pagelist.h).
PageWidgets pageWidgets();
} // namespace interest
