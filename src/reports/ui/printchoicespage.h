#pragma once
// The sub-page "Tisk" of the page "Nastavení": the check list `clbReports`
// of the main report's sections. The ticks live in the calculation (they are
// saved with it); the list shows them whenever the page comes into view.

#include <QWidget>

class Calculation;
class QCheckBox;
class QListWidget;
class QListWidgetItem;

class PrintChoicesPage : public QWidget {
    Q_OBJECT
public:
    explicit PrintChoicesPage(Calculation& calc, QWidget* parent = nullptr);

    QListWidget* checkList() const { return m_list; }

    // "Návrh petitu": the interest report prints the wording for the petition
    // under the account (not ticked at start; not saved with the document).
    bool printPetition() const;
    QCheckBox* petitionTick() const { return m_petition; }

    // First activation: every item ticked.
    void tickAll();
    // Shows the calculation's ticks (after a document was opened).
    void syncFromCalculation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void itemChanged(QListWidgetItem* item);

    Calculation& m_calc;
    QListWidget* m_list = nullptr;
    QCheckBox* m_petition = nullptr;
    bool m_syncing = false;
};
