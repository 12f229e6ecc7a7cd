#include "fees/ui/feespage.h"

#include "fees/feespagedescriptor.h"
#include "fees/lawlinks.h"

#include "widgets/pageparts.h"

#include "fees/feetrees.h"
#include "fees/legalacts.h"
#include "widgets/vatcolumnviews.h"
#include "shell/appsettings.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/linklabel.h"
#include "widgets/treecombobox.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

using namespace pageparts;

namespace {

// The references of the two regulations in the information system.

const QSize kTreeDropDown{700, 300};
const QSize kLostTimeDropDown{700, 150};


void setTextIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void setTextIfChanged(DatePicker* picker, const QString& text)
{
    if (picker->text() != text)
        picker->setText(text);
}

void showWith(QWidget* control, QLabel* label, bool shown)
{
    control->setVisible(shown);
    label->setVisible(shown);
}

} // namespace


FeesPage::FeesPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
    m_pager->setObjectName(QStringLiteral("pagerOdmenaAdvokata"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    m_pager->addTab(buildTariffPage(), u("Tarifní výpočet"));
    m_pager->addTab(buildFlatPage(), u("Paušální výpočet"));
    m_pager->addTab(buildLostTimePage(), u("Náhrada za promeškaný čas"));
    m_pager->addTab(pageparts::regulationsPage(this, fees::lawLinks()), u("Související předpisy"));
    connect(m_pager, &QTabWidget::currentChanged, this, &FeesPage::pagerOdmenaAdvokataChange);

    m_context.vatViews.add(Calculation::TariffFees, m_grdOdmenaAdvokataTarif);
    m_context.vatViews.add(Calculation::FlatFees, m_grdOdmenaAdvokataPausal);
    m_context.vatViews.add(Calculation::LostTime, m_grdNPC);

    // Until the main window resets the pages, the controls show the forms as
    // they start.
    showTariff(true);
    showFlat(true);
    showLostTime(true);
}

// ---- building ---------------------------------------------------------------

QWidget* FeesPage::buildTariffPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    m_rgOdmenaAdvokataTarif = new QGroupBox(page);
    m_rgOdmenaAdvokataTarif->setObjectName(QStringLiteral("rgOdmenaAdvokataTarif"));
    m_rgOdmenaAdvokataTarif->setFocusPolicy(Qt::TabFocus);
    auto* radios = new QVBoxLayout(m_rgOdmenaAdvokataTarif);
    radios->setContentsMargins(8, 4, 8, 4);
    radios->setSpacing(2);
    m_rgButtons = new QButtonGroup(m_rgOdmenaAdvokataTarif);
    for (int kind = 0; kind < fees::kTariffKindCount; ++kind) {
        auto* radio = new QRadioButton(fees::tariffKindText(kind), m_rgOdmenaAdvokataTarif);
        m_rgButtons->addButton(radio, kind);
        radios->addWidget(radio);
    }
    layout->addWidget(m_rgOdmenaAdvokataTarif);
    connect(m_rgButtons, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        if (checked && !m_showing)
            chooseTariffKind(kind);
    });

    // The tree and the income or count edit take the same place.
    auto* choice = new QGridLayout;
    m_lbTarif = new QLabel(u("Tarif:"), page);
    m_cbTreeOA = treeCombo("cbTreeOA", fees::tariffTree(), kTreeDropDown, page);
    m_lbOdmenaAdvokataTarif = new QLabel(page);
    m_edOdmenaAdvokataTarif = lineEdit("edOdmenaAdvokataTarif", 160, page);
    choice->addWidget(m_lbTarif, 0, 0);
    choice->addWidget(m_lbOdmenaAdvokataTarif, 0, 0);
    // The proceedings of § 14b take the same place for their kind.
    m_cbOA14b = new QComboBox(page);
    m_cbOA14b->setObjectName(QStringLiteral("cbOA14b"));
    for (int stage = 0; stage < fees::kSmallClaimStageCount; ++stage)
        m_cbOA14b->addItem(fees::smallClaimStageText(stage));
    choice->addWidget(m_cbTreeOA, 1, 0, 1, 4);
    choice->addWidget(m_edOdmenaAdvokataTarif, 1, 0, Qt::AlignLeft);
    choice->addWidget(m_cbOA14b, 1, 0, Qt::AlignLeft);
    // § 14b applies by the day its proceedings began; empty: the act's day.
    m_lbOA14bZahajeni = new QLabel(u("Zahájení řízení:"), page);
    m_dtpOA14bZahajeni = datePicker("dtpOA14bZahajeni", page);
    m_dtpOA14bZahajeni->setToolTip(
        u("Den zahájení řízení: § 14b advokátního tarifu platí jen v řízeních zahájených od 1. 7. 2014. "
          "Prázdné pole znamená den úkonu."));
    m_lbOA14bZahajeni->setBuddy(m_dtpOA14bZahajeni);
    choice->addWidget(m_lbOA14bZahajeni, 1, 1);
    choice->addWidget(m_dtpOA14bZahajeni, 1, 2, Qt::AlignLeft);
    choice->setColumnStretch(3, 1);
    layout->addLayout(choice);
    connect(m_cbTreeOA, &TreeComboBox::positionChosen, this, &FeesPage::chooseTariffItem);
    connect(m_cbOA14b, &QComboBox::currentIndexChanged, this, [this](int stage) {
        if (!m_showing && stage >= 0)
            chooseSmallClaimStage(stage);
    });

    auto* inputs = new QGridLayout;
    m_dtpOADate = datePicker("dtpOADate", page);
    addLabelled(inputs, 0, new QLabel(u("Datum: "), page), m_dtpOADate);
    m_lbOAValue = new QLabel(u("Částka: "), page);
    m_edOAValue = lineEdit("edOAValue", 110, page);
    takesAmount(m_edOAValue);
    addLabelled(inputs, 1, m_lbOAValue, m_edOAValue);
    m_edOAKorekce = lineEdit("edOAKorekce", 80, page);
    addLabelled(inputs, 2, new QLabel(u("Korekce(%):"), page), m_edOAKorekce);
    m_edOAPocetOsob = lineEdit("edOAPocetOsob", 60, page);
    m_edOAPocetOsob->setToolTip(
        u("Společný úkon pro více zastoupených nebo obhajovaných osob (§ 12 odst. 4 advokátního tarifu): "
          "odměna se sníží podle znění platného ke dni úkonu."));
    addLabelled(inputs, 3, new QLabel(u("počet zastoupených osob"), page), m_edOAPocetOsob);
    m_edOATarifHV = lineEdit("edOATarifHV", 100, page);
    takesAmount(m_edOATarifHV);
    addLabelled(inputs, 4, new QLabel(u("Hotové výdaje: "), page), m_edOATarifHV);
    // The act of § 11 writes the note, so it comes before the note in the tab order.
    auto* actRow = new QHBoxLayout;
    m_lbUkon = new QLabel(u("Úkon: "), page);
    m_cbUkon = new QComboBox(page);
    m_cbUkon->setObjectName(QStringLiteral("cbUkon"));
    m_cbUkon->setToolTip(u("Úkon právní služby podle § 11 advokátního tarifu: vyplní poznámku řádku; za úkon "
                           "podle § 11 odst. 2 náleží polovina odměny. Poznámku lze dál psát volně."));
    m_cbUkon->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cbUkon->setMinimumContentsLength(60);
    m_cbUkon->view()->setMinimumWidth(900);
    m_cbUkon->addItem(QString(), QString());
    for (const fees::LegalAct& act : fees::legalActsAt(QDate())) {
        const QString text = fees::legalActText(act);
        m_cbUkon->addItem(text, QString::fromLatin1(act.code));
        m_cbUkon->setItemData(m_cbUkon->count() - 1, text, Qt::ToolTipRole);
    }
    m_lbUkon->setBuddy(m_cbUkon);
    actRow->addWidget(m_lbUkon);
    actRow->addWidget(m_cbUkon, 1);
    m_edOANote = lineEdit("edOANote", 0, page);
    addLabelled(inputs, 5, new QLabel(u("Poznámka: "), page), m_edOANote);
    m_btnOdmenaAdvokataTarifPridat = addButton("btnOdmenaAdvokataTarifPridat", page);
    inputs->addWidget(m_btnOdmenaAdvokataTarifPridat, 1, 6);
    inputs->setColumnStretch(5, 1);
    layout->addLayout(inputs);
    layout->addLayout(actRow);
    connect(m_cbUkon, &QComboBox::activated, this, &FeesPage::chooseLegalAct);
    connect(m_dtpOADate, &DatePicker::textChanged, this, [this] {
        if (!m_showing)
            changeTariffDate();
    });
    connect(m_btnOdmenaAdvokataTarifPridat, &QPushButton::clicked, this, &FeesPage::addTariffRow);

    auto* splitter = new QSplitter(Qt::Vertical, page);
    m_grdOdmenaAdvokataTarif = gridView(m_context.calc, Calculation::TariffFees, "grdOdmenaAdvokataTarif",
                                        {30, 75, 330, 95, 80, 70, 80, 86, 67, 150}, splitter);
    connect(m_grdOdmenaAdvokataTarif, &CalcGridView::deleteRequested, this, [this](int row) {
        if (fees::deleteTariffRow(m_context.calc, row))
            m_grdOdmenaAdvokataTarif->fitRowHeights();
    });
    m_mOdmenaAdvokata = addNotePane(splitter, "mOdmenaAdvokata", m_context.calc.noteFees);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget* FeesPage::buildFlatPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    layout->addWidget(new QLabel(u("Paušál:"), page));
    m_cbTreeOA2 = treeCombo("cbTreeOA2", fees::flatTree(), kTreeDropDown, page);
    layout->addWidget(m_cbTreeOA2);
    connect(m_cbTreeOA2, &TreeComboBox::positionChosen, this, &FeesPage::chooseFlatItem);

    auto* inputs = new QGridLayout;
    m_dtpOADate2 = datePicker("dtpOADate2", page);
    addLabelled(inputs, 0, new QLabel(u("Datum: "), page), m_dtpOADate2);
    m_edOAValue2 = lineEdit("edOAValue2", 110, page);
    takesAmount(m_edOAValue2);
    addLabelled(inputs, 1, new QLabel(u("Částka: "), page), m_edOAValue2);
    m_edOAKorekce2 = lineEdit("edOAKorekce2", 80, page);
    addLabelled(inputs, 2, new QLabel(u("Korekce(%): "), page), m_edOAKorekce2);
    m_lbOAPausalHVPocet = new QLabel(u("Počet úkonů: "), page);
    m_edOAPausalHVPocet = lineEdit("edOAPausalHVPocet", 90, page);
    addLabelled(inputs, 3, m_lbOAPausalHVPocet, m_edOAPausalHVPocet);
    m_lbOAPausalHVOst = new QLabel(u("Ostatní a hotové výdaje (Kč): "), page);
    m_edOAPausalHVOst = lineEdit("edOAPausalHVOst", 170, page);
    takesAmount(m_edOAPausalHVOst);
    addLabelled(inputs, 4, m_lbOAPausalHVOst, m_edOAPausalHVOst);
    m_edOANote2 = lineEdit("edOANote2", 0, page);
    addLabelled(inputs, 5, new QLabel(u("Poznámka: "), page), m_edOANote2);
    m_btnOdmenaAdvokataTarifPridat2 = addButton("btnOdmenaAdvokataTarifPridat2", page);
    inputs->addWidget(m_btnOdmenaAdvokataTarifPridat2, 1, 6);
    inputs->setColumnStretch(5, 1);
    layout->addLayout(inputs);
    connect(m_btnOdmenaAdvokataTarifPridat2, &QPushButton::clicked, this, &FeesPage::addFlatRow);

    m_grdOdmenaAdvokataPausal = gridView(m_context.calc, Calculation::FlatFees, "grdOdmenaAdvokataPausal",
                                         {30, 75, 460, 90, 66, 77, 180}, page);
    connect(m_grdOdmenaAdvokataPausal, &CalcGridView::deleteRequested, this, [this](int row) {
        if (fees::deleteFlatRow(m_context.calc, row))
            m_grdOdmenaAdvokataPausal->fitRowHeights();
    });
    layout->addWidget(m_grdOdmenaAdvokataPausal, 1);
    return page;
}

QWidget* FeesPage::buildLostTimePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    layout->addWidget(boldLabel(u("Náhrada za promeškaný čas:"), page));
    m_cbTreeNahrada = treeCombo("cbTreeNahrada", fees::lostTimeTree(), kLostTimeDropDown, page);
    layout->addWidget(m_cbTreeNahrada);
    connect(m_cbTreeNahrada, &TreeComboBox::positionChosen, this, &FeesPage::chooseLostTimeItem);

    auto* inputs = new QGridLayout;
    m_dtpNPC = datePicker("dtpNPC", page);
    addLabelled(inputs, 0, new QLabel(u("Datum: "), page), m_dtpNPC);
    m_lbNPCValue = new QLabel(u("Mimosmluvní odměna: "), page);
    m_edNPCValue = lineEdit("edNPCValue", 140, page);
    takesAmount(m_edNPCValue);
    addLabelled(inputs, 1, m_lbNPCValue, m_edNPCValue);
    m_lbNPCCount = new QLabel(page);
    m_edNPCCount = lineEdit("edNPCCount", 180, page);
    addLabelled(inputs, 2, m_lbNPCCount, m_edNPCCount);
    m_edNPCNote = lineEdit("edNPCNote", 0, page);
    addLabelled(inputs, 3, new QLabel(u("Poznámka: "), page), m_edNPCNote);
    m_btnNPCAdd = addButton("btnNPCAdd", page);
    inputs->addWidget(m_btnNPCAdd, 1, 4);
    inputs->setColumnStretch(3, 1);
    layout->addLayout(inputs);
    connect(m_btnNPCAdd, &QPushButton::clicked, this, &FeesPage::addLostTimeRow);

    m_grdNPC = gridView(m_context.calc, Calculation::LostTime, "grdNPC", {30, 75, 460, 90, 71, 80, 180}, page);
    connect(m_grdNPC, &CalcGridView::deleteRequested, this, [this](int row) {
        if (fees::deleteLostTimeRow(m_context.calc, row))
            m_grdNPC->fitRowHeights();
    });
    layout->addWidget(m_grdNPC, 1);
    return page;
}

// ---- the page's share of the window -------------------------------------------

QWidget* FeesPage::focusTarget(int index, bool withinOwnPager) const
{
    switch (index) {
    case 0:
        return m_rgOdmenaAdvokataTarif;
    case 1:
        return m_cbTreeOA2;
    case 2:
        return withinOwnPager ? m_cbTreeNahrada : nullptr;
    default:
        return nullptr;
    }
}

void FeesPage::pagerOdmenaAdvokataChange(int index)
{
    if (isActiveInMainPager()) {
        if (QWidget* target = focusTarget(index, true))
            target->setFocus();
    }
    m_context.vatViews.update();
}

void FeesPage::resetInputs()
{
    readTariff();
    fees::resetTariffForm(m_tariff);
    showTariff(true);
    readFlat();
    fees::resetFlatForm(m_flat);
    showFlat(true);
    readLostTime();
    fees::resetLostTimeForm(m_lostTime);
    showLostTime(true);
    m_mOdmenaAdvokata->clear();
    m_context.calc.noteFees.clear();
}

int FeesPage::helpTopic(int index) const
{
    return subPageTopic(fees::pageDescriptor(), index);
}

void FeesPage::refreshFromCalculation()
{
    if (m_mOdmenaAdvokata->toPlainText() != m_context.calc.noteFees)
        m_mOdmenaAdvokata->setPlainText(m_context.calc.noteFees);
}

// ---- forms ----------------------------------------------------------------------

const fees::TariffForm& FeesPage::tariffForm()
{
    readTariff();
    return m_tariff;
}

const fees::FlatForm& FeesPage::flatForm()
{
    readFlat();
    return m_flat;
}

const fees::LostTimeForm& FeesPage::lostTimeForm()
{
    readLostTime();
    return m_lostTime;
}

void FeesPage::readTariff()
{
    m_tariff.kind = m_rgButtons->checkedId() < 0 ? m_tariff.kind : m_rgButtons->checkedId();
    m_tariff.matter = m_cbTreeOA->currentPosition();
    m_tariff.date = m_dtpOADate->text();
    m_tariff.value = m_edOAValue->text();
    m_tariff.input = m_edOdmenaAdvokataTarif->text();
    m_tariff.correction = m_edOAKorekce->text();
    m_tariff.expenses = m_edOATarifHV->text();
    m_tariff.note = m_edOANote->text();
    m_tariff.act = m_cbUkon->currentData().toString();
    m_tariff.persons = m_edOAPocetOsob->text();
    m_tariff.begun = m_dtpOA14bZahajeni->text();
    if (m_cbOA14b->currentIndex() >= 0)
        m_tariff.smallClaimStage = m_cbOA14b->currentIndex();
}

void FeesPage::readFlat()
{
    m_flat.item = m_cbTreeOA2->currentPosition();
    m_flat.date = m_dtpOADate2->text();
    m_flat.value = m_edOAValue2->text();
    m_flat.correction = m_edOAKorekce2->text();
    m_flat.acts = m_edOAPausalHVPocet->text();
    m_flat.other = m_edOAPausalHVOst->text();
    m_flat.note = m_edOANote2->text();
}

void FeesPage::readLostTime()
{
    m_lostTime.item = m_cbTreeNahrada->currentPosition();
    m_lostTime.date = m_dtpNPC->text();
    m_lostTime.value = m_edNPCValue->text();
    m_lostTime.count = m_edNPCCount->text();
    m_lostTime.note = m_edNPCNote->text();
}

void FeesPage::showTariff(bool texts)
{
    const fees::TariffForm& f = m_tariff;
    m_showing = true;
    m_lbTarif->setVisible(f.treeVisible);
    m_cbTreeOA->setVisible(f.treeVisible);
    m_lbOdmenaAdvokataTarif->setText(f.inputLabel);
    showWith(m_edOdmenaAdvokataTarif, m_lbOdmenaAdvokataTarif, f.inputVisible);
    showWith(m_edOAValue, m_lbOAValue, f.valueVisible);
    m_edOAValue->setEnabled(f.valueEnabled);
    m_dtpOADate->setEnabled(f.dateEnabled);
    m_edOAKorekce->setEnabled(f.correctionEnabled);
    m_edOANote->setEnabled(f.noteEnabled);
    m_btnOdmenaAdvokataTarifPridat->setEnabled(f.addEnabled);
    m_edOAPocetOsob->setEnabled(f.personsEnabled);
    m_cbOA14b->setVisible(f.smallClaimVisible);
    showWith(m_dtpOA14bZahajeni, m_lbOA14bZahajeni, f.smallClaimVisible);
    showWith(m_cbUkon, m_lbUkon, f.actVisible);
    m_cbUkon->setEnabled(f.noteEnabled);
    if (const int act = std::max(0, m_cbUkon->findData(f.act)); m_cbUkon->currentIndex() != act)
        m_cbUkon->setCurrentIndex(act);
    if (m_cbOA14b->currentIndex() != f.smallClaimStage)
        m_cbOA14b->setCurrentIndex(f.smallClaimStage);
    if (QAbstractButton* checked = m_rgButtons->button(f.kind)) {
        checked->setChecked(true);
        m_rgOdmenaAdvokataTarif->setFocusProxy(checked);
    }
    // The income or count is cleared by every change of the kind, so it is
    // always written back; the others only with `texts`.
    setTextIfChanged(m_edOdmenaAdvokataTarif, f.input);
    if (texts) {
        m_cbTreeOA->setCurrentPosition(f.matter);
        setTextIfChanged(m_dtpOADate, f.date);
        setTextIfChanged(m_edOAValue, f.value);
        setTextIfChanged(m_edOAKorekce, f.correction);
        setTextIfChanged(m_edOATarifHV, f.expenses);
        setTextIfChanged(m_edOANote, f.note);
        setTextIfChanged(m_edOAPocetOsob, f.persons);
        setTextIfChanged(m_dtpOA14bZahajeni, f.begun);
    }
    m_showing = false;
}

void FeesPage::showFlat(bool texts)
{
    const fees::FlatForm& f = m_flat;
    m_showing = true;
    m_edOAValue2->setEnabled(f.valueEnabled);
    m_dtpOADate2->setEnabled(f.dateEnabled);
    m_edOAKorekce2->setEnabled(f.correctionEnabled);
    m_edOANote2->setEnabled(f.noteEnabled);
    m_btnOdmenaAdvokataTarifPridat2->setEnabled(f.addEnabled);
    showWith(m_edOAPausalHVPocet, m_lbOAPausalHVPocet, f.expensesShown);
    showWith(m_edOAPausalHVOst, m_lbOAPausalHVOst, f.expensesShown);
    m_edOAPausalHVPocet->setEnabled(f.expensesShown);
    m_edOAPausalHVOst->setEnabled(f.expensesShown);
    if (texts) {
        m_cbTreeOA2->setCurrentPosition(f.item);
        setTextIfChanged(m_dtpOADate2, f.date);
        setTextIfChanged(m_edOAValue2, f.value);
        setTextIfChanged(m_edOAKorekce2, f.correction);
        setTextIfChanged(m_edOAPausalHVPocet, f.acts);
        setTextIfChanged(m_edOAPausalHVOst, f.other);
        setTextIfChanged(m_edOANote2, f.note);
    }
    m_showing = false;
}

void FeesPage::showLostTime(bool texts)
{
    const fees::LostTimeForm& f = m_lostTime;
    m_showing = true;
    showWith(m_edNPCValue, m_lbNPCValue, f.valueShown);
    m_lbNPCCount->setText(f.countLabel);
    showWith(m_edNPCCount, m_lbNPCCount, f.countShown);
    if (texts) {
        m_cbTreeNahrada->setCurrentPosition(f.item);
        setTextIfChanged(m_dtpNPC, f.date);
        setTextIfChanged(m_edNPCValue, f.value);
        setTextIfChanged(m_edNPCCount, f.count);
        setTextIfChanged(m_edNPCNote, f.note);
    }
    m_showing = false;
}

// ---- handlers -------------------------------------------------------------------

void FeesPage::chooseTariffKind(int kind)
{
    // The buttons already show the new kind; the handler needs the one it
    // leaves.
    const int previous = m_tariff.kind;
    readTariff();
    m_tariff.kind = previous;
    fees::chooseTariffKind(m_tariff, kind);
    showTariff(false);
    setTextIfChanged(m_edOATarifHV, m_tariff.expenses); // § 14b has its own lump sum
}

void FeesPage::chooseSmallClaimStage(int stage)
{
    // The combo box already shows the new stage; the handler needs the one it
    // leaves.
    const int previous = m_tariff.smallClaimStage;
    readTariff();
    m_tariff.smallClaimStage = previous;
    fees::chooseSmallClaimStage(m_tariff, stage);
    setTextIfChanged(m_edOATarifHV, m_tariff.expenses); // a further act has its own lump sum
}

void FeesPage::chooseLegalAct(int index)
{
    readTariff();
    fees::chooseLegalAct(m_tariff, m_cbUkon->itemData(index).toString());
    showTariff(true);
    m_edOANote->setCursorPosition(0); // the act's provision first
}

void FeesPage::chooseTariffItem(int position)
{
    readTariff();
    fees::chooseTariffItem(m_tariff, position);
    showTariff(false);
}

void FeesPage::changeTariffDate()
{
    readTariff();
    if (fees::changeTariffDate(m_tariff)) {
        showTariff(false); // from 2025 some matters take the amount
        setTextIfChanged(m_edOATarifHV, m_tariff.expenses);
    }
}

void FeesPage::chooseFlatItem(int position)
{
    readFlat();
    fees::chooseFlatItem(m_flat, position);
    showFlat(false);
}

void FeesPage::chooseLostTimeItem(int position)
{
    readLostTime();
    fees::chooseLostTimeItem(m_lostTime, position);
    showLostTime(false);
}

void FeesPage::addTariffRow()
{
    readTariff();
    const fees::AddResult r = fees::addTariffRow(m_tariff, m_context.calc, m_context.messages);
    showTariff(true);
    if (r.added)
        m_grdOdmenaAdvokataTarif->fitRowHeights();
    if (r.focusDate)
        m_dtpOADate->lineEdit()->setFocus();
}

void FeesPage::addFlatRow()
{
    readFlat();
    const fees::AddResult r = fees::addFlatRow(m_flat, m_context.calc, m_context.messages);
    showFlat(true);
    if (r.added)
        m_grdOdmenaAdvokataPausal->fitRowHeights();
    if (r.focusDate)
        m_dtpOADate2->lineEdit()->setFocus();
}

void FeesPage::addLostTimeRow()
{
    readLostTime();
    const fees::AddResult r = fees::addLostTimeRow(m_lostTime, m_context.calc, m_context.messages);
    showLostTime(true);
    if (r.added)
        m_grdNPC->fitRowHeights();
    if (r.focusDate)
        m_dtpNPC->lineEdit()->setFocus();
}

PageWidgets fees::pageWidgets()
{
    return pageWidgetsOf<FeesPage>();
}
