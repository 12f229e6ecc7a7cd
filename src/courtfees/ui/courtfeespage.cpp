#include "courtfees/ui/courtfeespage.h"

#include "courtfees/courtfeespagedescriptor.h"
#include "courtfees/lawlinks.h"

#include "widgets/pageparts.h"

#include "courtfees/schedules.h"
#include "shell/calculation.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/linklabel.h"
#include "widgets/treecombobox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace pageparts;

namespace {

CalcGridView* gridView(Calculation& calc, Calculation::GridId id, const char* name, QWidget* parent)
{
    auto* view = new CalcGridView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setGrid(&calc.grid(id));
    view->setColumnWidths({30, 80, 520, 100, 200});
    return view;
}

} // namespace

CourtFeesPage::CourtFeesPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
    m_pager->setObjectName(QStringLiteral("pagerSoudniPoplatky"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    m_pager->addTab(buildProceedingsPage(), u("Poplatky za řízení"));
    m_pager->addTab(buildActsPage(), u("Poplatky za úkony"));
    m_pager->addTab(pageparts::regulationsPage(this, courtfees::lawLinks()), u("Související předpisy"));
    connect(m_pager, &QTabWidget::currentChanged, this, &CourtFeesPage::pagerSoudniPoplatkyChange);

    // The window shows the state of its first activation until the main
    // window runs it.
    applyProceedingsForm(courtfees::startProceedingsForm(), true);
    applyActsForm(courtfees::startActsForm(), true);
}

QWidget* CourtFeesPage::buildProceedingsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    layout->addWidget(boldLabel(u("Poplatky za řízení:"), page));
    m_cbtreeSPRizeni = new TreeComboBox(page);
    m_cbtreeSPRizeni->setObjectName(QStringLiteral("cbtreeSPRizeni"));
    m_cbtreeSPRizeni->setTree(&courtfees::proceedingsSchedule());
    m_cbtreeSPRizeni->setDropDownSize(QSize(700, 300));
    layout->addWidget(m_cbtreeSPRizeni);
    connect(m_cbtreeSPRizeni, &TreeComboBox::positionChosen, this, &CourtFeesPage::chooseProceedings);

    auto* inputs = new QGridLayout;
    m_dtpSP1 = new DatePicker(page);
    m_dtpSP1->setObjectName(QStringLiteral("dtpSP1"));
    m_dtpSP1->setFixedWidth(110);
    addLabelled(inputs, 0, new QLabel(u("Datum: "), page), m_dtpSP1);
    m_lbRizeniCastka = new QLabel(page);
    m_edRizeniCastka = lineEdit("edRizeniCastka", 120, page);
    takesAmount(m_edRizeniCastka);
    addLabelled(inputs, 1, m_lbRizeniCastka, m_edRizeniCastka);
    m_lbRizeniPocet = new QLabel(page);
    m_edRizeniPocet = lineEdit("edRizeniPocet", 100, page);
    addLabelled(inputs, 2, m_lbRizeniPocet, m_edRizeniPocet);
    m_edSPPoznamka1 = lineEdit("edSPPoznamka1", 0, page);
    addLabelled(inputs, 3, new QLabel(u("Poznámka: "), page), m_edSPPoznamka1);
    m_btnRizeniPridat = new QPushButton(u("Přidat"), page);
    m_btnRizeniPridat->setObjectName(QStringLiteral("btnRizeniPridat"));
    inputs->addWidget(m_btnRizeniPridat, 1, 4);
    inputs->setColumnStretch(3, 1);
    layout->addLayout(inputs);
    connect(m_btnRizeniPridat, &QPushButton::clicked, this, &CourtFeesPage::addProceedingsRow);

    auto* splitter = new QSplitter(Qt::Vertical, page);
    m_grdSoudniPoplatkyRizeni = gridView(m_context.calc, Calculation::CourtProceedings, "grdSoudniPoplatkyRizeni",
                                         splitter);
    connect(m_grdSoudniPoplatkyRizeni, &CalcGridView::deleteRequested, this, [this](int row) {
        if (courtfees::deleteProceedingsRow(m_context.calc, row))
            m_grdSoudniPoplatkyRizeni->fitRowHeights();
    });
    m_mSoudniPoplatky = addNotePane(splitter, "mSoudniPoplatky", m_context.calc.noteCourtFees);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget* CourtFeesPage::buildActsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    layout->addWidget(boldLabel(u("Poplatky za úkony:"), page));
    m_cbtreeSPUkony = new TreeComboBox(page);
    m_cbtreeSPUkony->setObjectName(QStringLiteral("cbtreeSPUkony"));
    m_cbtreeSPUkony->setTree(&courtfees::actsSchedule());
    m_cbtreeSPUkony->setDropDownSize(QSize(700, 300));
    layout->addWidget(m_cbtreeSPUkony);
    connect(m_cbtreeSPUkony, &TreeComboBox::positionChosen, this, &CourtFeesPage::chooseAct);

    auto* inputs = new QGridLayout;
    m_dtpSP2 = new DatePicker(page);
    m_dtpSP2->setObjectName(QStringLiteral("dtpSP2"));
    m_dtpSP2->setFixedWidth(110);
    addLabelled(inputs, 0, new QLabel(u("Datum: "), page), m_dtpSP2);
    m_lbUkonyPocet = new QLabel(u("Počet: "), page);
    m_edUkonyPocet = lineEdit("edUkonyPocet", 100, page);
    addLabelled(inputs, 1, m_lbUkonyPocet, m_edUkonyPocet);
    m_edSPPoznamka2 = lineEdit("edSPPoznamka2", 0, page);
    addLabelled(inputs, 2, new QLabel(u("Poznámka: "), page), m_edSPPoznamka2);
    m_btnUkonyPridat = new QPushButton(u("Přidat"), page);
    m_btnUkonyPridat->setObjectName(QStringLiteral("btnUkonyPridat"));
    inputs->addWidget(m_btnUkonyPridat, 1, 3);
    inputs->setColumnStretch(2, 1);
    layout->addLayout(inputs);
    connect(m_btnUkonyPridat, &QPushButton::clicked, this, &CourtFeesPage::addActRow);

    m_grdSoudniPoplatkyUkony = gridView(m_context.calc, Calculation::CourtActs, "grdSoudniPoplatkyUkony", page);
    connect(m_grdSoudniPoplatkyUkony, &CalcGridView::deleteRequested, this, [this](int row) {
        if (courtfees::deleteActRow(m_context.calc, row))
            m_grdSoudniPoplatkyUkony->fitRowHeights();
    });
    layout->addWidget(m_grdSoudniPoplatkyUkony, 1);
    return page;
}

QWidget* CourtFeesPage::focusTarget(int index, bool withinOwnPager) const
{
    switch (index) {
    case 0:
        return m_cbtreeSPRizeni;
    case 1:
        return withinOwnPager ? m_cbtreeSPUkony : nullptr;
    default:
        return nullptr;
    }
}

void CourtFeesPage::pagerSoudniPoplatkyChange(int index)
{
    if (!isActiveInMainPager())
        return;
    if (QWidget* target = focusTarget(index, true))
        target->setFocus();
}

void CourtFeesPage::resetInputs()
{
    courtfees::ProceedingsForm proceedings = proceedingsForm();
    courtfees::resetProceedingsForm(proceedings);
    applyProceedingsForm(proceedings, true);
    courtfees::ActsForm acts = actsForm();
    courtfees::resetActsForm(acts);
    applyActsForm(acts, true);
    m_mSoudniPoplatky->clear();
    m_context.calc.noteCourtFees.clear();
}

void CourtFeesPage::initCountFields()
{
    courtfees::ProceedingsForm proceedings = proceedingsForm();
    courtfees::ActsForm acts = actsForm();
    courtfees::initCountFields(proceedings, acts);
    applyProceedingsForm(proceedings, true);
    applyActsForm(acts, true);
}

void CourtFeesPage::prepareFirstActivation()
{
    m_pager->setCurrentIndex(0);
    initCountFields();
}

int CourtFeesPage::helpTopic(int index) const
{
    return subPageTopic(courtfees::pageDescriptor(), index);
}

void CourtFeesPage::refreshFromCalculation()
{
    if (m_mSoudniPoplatky->toPlainText() != m_context.calc.noteCourtFees)
        m_mSoudniPoplatky->setPlainText(m_context.calc.noteCourtFees);
}

courtfees::ProceedingsForm CourtFeesPage::proceedingsForm() const
{
    courtfees::ProceedingsForm f;
    f.position = m_cbtreeSPRizeni->currentPosition();
    f.enabled = m_btnRizeniPridat->isEnabled();
    f.date = m_dtpSP1->text();
    f.amount = m_edRizeniCastka->text();
    f.amountShown = !m_edRizeniCastka->isHidden();
    f.amountLabel = m_lbRizeniCastka->text();
    f.count = m_edRizeniPocet->text();
    f.countShown = !m_edRizeniPocet->isHidden();
    f.countLabel = m_lbRizeniPocet->text();
    f.note = m_edSPPoznamka1->text();
    return f;
}

courtfees::ActsForm CourtFeesPage::actsForm() const
{
    courtfees::ActsForm f;
    f.position = m_cbtreeSPUkony->currentPosition();
    f.enabled = m_btnUkonyPridat->isEnabled();
    f.date = m_dtpSP2->text();
    f.count = m_edUkonyPocet->text();
    f.countShown = !m_edUkonyPocet->isHidden();
    f.note = m_edSPPoznamka2->text();
    return f;
}

void CourtFeesPage::applyProceedingsForm(const courtfees::ProceedingsForm& f, bool texts)
{
    for (QWidget* w : {static_cast<QWidget*>(m_btnRizeniPridat), static_cast<QWidget*>(m_dtpSP1),
                       static_cast<QWidget*>(m_edSPPoznamka1)})
        w->setEnabled(f.enabled);
    m_lbRizeniCastka->setText(f.amountLabel);
    m_lbRizeniCastka->setVisible(f.amountShown);
    m_edRizeniCastka->setVisible(f.amountShown);
    m_lbRizeniPocet->setText(f.countLabel);
    m_lbRizeniPocet->setVisible(f.countShown);
    m_edRizeniPocet->setVisible(f.countShown);
    if (!texts)
        return;
    m_cbtreeSPRizeni->setCurrentPosition(f.position);
    m_dtpSP1->setText(f.date);
    m_edRizeniCastka->setText(f.amount);
    m_edRizeniPocet->setText(f.count);
    m_edSPPoznamka1->setText(f.note);
}

void CourtFeesPage::applyActsForm(const courtfees::ActsForm& f, bool texts)
{
    for (QWidget* w : {static_cast<QWidget*>(m_btnUkonyPridat), static_cast<QWidget*>(m_dtpSP2),
                       static_cast<QWidget*>(m_edSPPoznamka2)})
        w->setEnabled(f.enabled);
    m_lbUkonyPocet->setVisible(f.countShown);
    m_edUkonyPocet->setVisible(f.countShown);
    if (!texts)
        return;
    m_cbtreeSPUkony->setCurrentPosition(f.position);
    m_dtpSP2->setText(f.date);
    m_edUkonyPocet->setText(f.count);
    m_edSPPoznamka2->setText(f.note);
}

void CourtFeesPage::chooseProceedings(int position)
{
    courtfees::ProceedingsForm f = proceedingsForm();
    courtfees::chooseProceedings(f, position);
    applyProceedingsForm(f, false);
}

void CourtFeesPage::chooseAct(int position)
{
    courtfees::ActsForm f = actsForm();
    courtfees::chooseAct(f, position);
    applyActsForm(f, false);
}

void CourtFeesPage::addProceedingsRow()
{
    const courtfees::AddOutcome out = courtfees::addProceedingsRow(proceedingsForm(), m_context.calc,
                                                                   m_context.messages);
    if (out.added)
        m_grdSoudniPoplatkyRizeni->fitRowHeights();
}

void CourtFeesPage::addActRow()
{
    const courtfees::AddOutcome out = courtfees::addActRow(actsForm(), m_context.calc, m_context.messages);
    if (out.added)
        m_grdSoudniPoplatkyUkony->fitRowHeights();
}

PageWidgets courtfees::pageWidgets()
{
    return pageWidgetsOf<CourtFeesPage>();
}
