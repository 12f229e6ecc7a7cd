#include "interest/ui/interestpage.h"

#include "interest/interestpagedescriptor.h"
#include "interest/lawlinks.h"

#include "widgets/pageparts.h"

#include "interest/ui/ratetablemodel.h"
#include "interest/ui/rateupdateflow.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/codelist.h"
#include "shell/messages.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/lazypart.h"
#include "widgets/linklabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace interest;

using namespace pageparts;

namespace {

// The rows up to which a change shows its statement at once; a larger
// matter waits for a pause of this many milliseconds, so that "Přidat"
// stays quick however many rows there are.
constexpr int kRowsShownAtOnce = 500;
constexpr int kLargeMatterPauseMs = 300;

QLineEdit* amountEdit(const char* name, QWidget* parent)
{
    QLineEdit* edit = lineEdit(name, 110, parent);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    takesAmount(edit);
    edit->setText(QStringLiteral("0,00"));
    return edit;
}


} // namespace

InterestPage::InterestPage(PageContext& context, QWidget* parent)
    : CalculatorPage(context, parent)
    , m_pager(new QTabWidget(this))
{
    m_pager->setObjectName(QStringLiteral("pagerProdleni"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    m_pager->addTab(buildClaimsPage(), u("Soukromé právo - vnitrostátní"));
    // The rate grid is seldom looked at and costs the most to build and fill:
    // it is built when first shown, showing the table loaded by then.
    m_ratesPart = new LazyPart([this](QWidget* part) { buildRatesPage(part); }, [this] { showRateTable(); });
    m_pager->addTab(m_ratesPart, u("Sazby ČNB"));
    m_pager->addTab(pageparts::regulationsPage(this, interest::lawLinks()), u("Související předpisy"));
}

QWidget* InterestPage::buildClaimsPage()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);

    // Claims.
    left->addWidget(boldLabel(u("Pohledávky:"), page));
    auto* claimInputs = new QGridLayout;
    m_cbVypocet1 = new QComboBox(page);
    m_cbVypocet1->setObjectName(QStringLiteral("cbVypocet1"));
    m_cbVypocet1->addItems(calculationTypeItems());
    m_cbVypocet1->setCurrentIndex(-1);
    m_cbVypocet1->setMinimumWidth(250);
    addLabelled(claimInputs, 0, u("Výpočet:"), m_cbVypocet1);
    m_edUrokPoznamka = lineEdit("edUrokPoznamka", 0, page);
    addLabelled(claimInputs, 1, u("Poznámka: "), m_edUrokPoznamka);
    claimInputs->setColumnStretch(1, 1);
    left->addLayout(claimInputs);
    connect(m_cbVypocet1, &QComboBox::activated, this, &InterestPage::chooseClaimKind);

    auto* claimValues = new QGridLayout;
    m_edCastka = amountEdit("edCastka", page);
    addLabelled(claimValues, 0, u("Částka:"), m_edCastka);
    m_dtDatumSplatnosti = datePicker("dtDatumSplatnosti", page);
    addLabelled(claimValues, 1, u("Datum splatnosti:"), m_dtDatumSplatnosti);
    m_dtUrokKeDni = datePicker("dtUrokKeDni", page);
    addLabelled(claimValues, 2, u("Úrok ke dni:"), m_dtUrokKeDni);
    m_edSazba = lineEdit("edSazba", 70, page);
    m_edSazba->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    claimValues->addWidget(m_edSazba, 1, 3);
    claimValues->addWidget(new QLabel(u("%"), page), 1, 4);
    m_btnPohledavky = new QPushButton(u("Přidat"), page);
    m_btnPohledavky->setObjectName(QStringLiteral("btnPohledavky"));
    claimValues->addWidget(m_btnPohledavky, 1, 5);
    m_chbNaklady = new QCheckBox(u("náklady spojené s uplatněním pohledávky (1 200 Kč)"), page);
    m_chbNaklady->setObjectName(QStringLiteral("chbNaklady"));
    claimValues->addWidget(m_chbNaklady, 2, 3, 1, 3);
    claimValues->setColumnStretch(6, 1);
    left->addLayout(claimValues);
    connect(m_btnPohledavky, &QPushButton::clicked, this, &InterestPage::addClaim);

    auto* splitter = new QSplitter(Qt::Vertical, page);
    m_grdUrokZProdleni1 = new CalcGridView(splitter);
    m_grdUrokZProdleni1->setObjectName(QStringLiteral("grdUrokZProdleni1"));
    m_grdUrokZProdleni1->setGrid(&m_context.calc.claims());
    // The design widths of a smaller font, widened so that a whole date and
    // amount fit.
    // "sazba" shows the statutory rate with the first day of the delay.
    m_grdUrokZProdleni1->setColumnWidths({40, 80, 82, 82, 45, 150, 80, 100, 120, 0, 80});
    connect(m_grdUrokZProdleni1, &CalcGridView::deleteRequested, this, [this](int row) {
        InterestForm f = form();
        if (deleteClaim(f, m_context.calc, row)) {
            applyForm(f);
            statementChanged();
        }
    });

    // Payments.
    auto* paymentsPane = new QWidget(splitter);
    auto* payments = new QVBoxLayout(paymentsPane);
    payments->setContentsMargins(0, 0, 0, 0);
    payments->addWidget(boldLabel(u("Úhrady:"), paymentsPane));
    auto* paymentInputs = new QGridLayout;
    m_edCastka2 = amountEdit("edCastka2", paymentsPane);
    addLabelled(paymentInputs, 0, u("Částka:"), m_edCastka2);
    m_dtDatumUhrady = datePicker("dtDatumUhrady", paymentsPane);
    addLabelled(paymentInputs, 1, u("Datum úhrady:"), m_dtDatumUhrady);
    m_cbPohl = new QComboBox(paymentsPane);
    m_cbPohl->setObjectName(QStringLiteral("cbPohl"));
    m_cbPohl->setMinimumWidth(120);
    m_cbPohl->addItems(m_shownClaimNumbers.toList());
    addLabelled(paymentInputs, 2, u("Na pohledávku: "), m_cbPohl);
    m_btnUhrady = new QPushButton(u("Přidat"), paymentsPane);
    m_btnUhrady->setObjectName(QStringLiteral("btnUhrady"));
    paymentInputs->addWidget(m_btnUhrady, 1, 3);
    paymentInputs->setColumnStretch(4, 1);
    payments->addLayout(paymentInputs);
    connect(m_cbPohl, &QComboBox::activated, this, &InterestPage::choosePaymentClaim);
    connect(m_btnUhrady, &QPushButton::clicked, this, &InterestPage::addPayment);

    m_grdUrokZProdleni2 = new CalcGridView(paymentsPane);
    m_grdUrokZProdleni2->setObjectName(QStringLiteral("grdUrokZProdleni2"));
    m_grdUrokZProdleni2->setGrid(&m_context.calc.payments());
    m_grdUrokZProdleni2->setColumnWidths({40, 80, 95, 100});
    payments->addWidget(m_grdUrokZProdleni2, 1);
    connect(m_grdUrokZProdleni2, &CalcGridView::deleteRequested, this, [this](int row) {
        if (deletePayment(m_context.calc, row))
            statementChanged();
    });

    // The free note.
    m_mUrok = addNotePane(splitter, "mUrok", m_context.calc.noteInterest);
    left->addWidget(splitter, 1);

    // The statement.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    m_btnCompute = new QPushButton(u("Vypočítat"), page);
    m_btnCompute->setObjectName(QStringLiteral("btnCompute"));
    right->addWidget(m_btnCompute, 0, Qt::AlignLeft);
    m_mVypocet = new QPlainTextEdit(page);
    m_mVypocet->setObjectName(QStringLiteral("mVypocet"));
    m_mVypocet->setReadOnly(true);
    m_mVypocet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_mVypocet->setLineWrapMode(QPlainTextEdit::NoWrap);
    right->addWidget(m_mVypocet, 1);
    connect(m_btnCompute, &QPushButton::clicked, this, &InterestPage::runStatement);
    m_statementTimer = new QTimer(this);
    m_statementTimer->setSingleShot(true);
    m_statementTimer->setInterval(kLargeMatterPauseMs);
    connect(m_statementTimer, &QTimer::timeout, this, &InterestPage::showCurrentStatement);

    applyForm(InterestForm());
    return page;
}

void InterestPage::buildRatesPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(boldLabel(u("Sazby ČNB"), page));
    m_rateModel = new RateTableModel(this);
    m_grd2TRepo = new QTableView(page);
    m_grd2TRepo->setObjectName(QStringLiteral("grd2TRepo"));
    m_grd2TRepo->setModel(m_rateModel);
    m_grd2TRepo->verticalHeader()->hide();
    m_grd2TRepo->verticalHeader()->setDefaultSectionSize(m_grd2TRepo->fontMetrics().height() + 6);
    m_grd2TRepo->setShowGrid(true);
    m_grd2TRepo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grd2TRepo->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grd2TRepo->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grd2TRepo->horizontalHeader()->setHighlightSections(false);
    m_grd2TRepo->setColumnWidth(0, 74);
    m_grd2TRepo->setColumnWidth(1, 70);
    m_grd2TRepo->setColumnWidth(2, 163);
    fitRateGridWidth();
    layout->addWidget(m_grd2TRepo, 1, Qt::AlignLeft);

    // Taking the bank's own files, checked and shown before they are written.
    m_rateUpdate = new RateUpdateFlow(m_context, page);
    auto* buttons = new QHBoxLayout;
    auto* fromBank = new QPushButton(u("Aktualizovat z ČNB"), page);
    fromBank->setObjectName(QStringLiteral("btnAktualizovatCNB"));
    auto* fromFiles = new QPushButton(u("Načíst ze souboru…"), page);
    fromFiles->setObjectName(QStringLiteral("btnNacistSazby"));
    buttons->addWidget(fromBank);
    buttons->addWidget(fromFiles);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(fromBank, &QPushButton::clicked, m_rateUpdate, &RateUpdateFlow::updateFromBank);
    connect(fromFiles, &QPushButton::clicked, m_rateUpdate, &RateUpdateFlow::updateFromFiles);
    connect(m_rateUpdate, &RateUpdateFlow::tableTaken, this, [this] { loadRateTable(); });
}

QWidget* InterestPage::focusTarget(int index, bool) const
{
    switch (index) {
    case 0:
        return m_cbVypocet1;
    case 1:
        // Asked for when the sub-page shows, which builds it anyway.
        m_ratesPart->ensureBuilt();
        return m_grd2TRepo;
    default:
        return nullptr;
    }
}

void InterestPage::resetInputs()
{
    InterestForm f = form();
    interest::resetInputs(f, m_context.calc.claims());
    applyForm(f);
    m_mUrok->clear();
    m_context.calc.noteInterest.clear();
    m_context.calc.statement.clear();
    m_mVypocet->clear();
}

bool InterestPage::loadRateTable()
{
    bool loaded = true;
    try {
        m_rates = LoadRateTable(m_context.programFolder, m_context.settings.userFolder());
    } catch (const codelist::Error&) {
        m_rates = RateTable();
        loaded = false;
    }
    if (m_ratesPart->isBuilt())
        showRateTable();
    if (loaded && m_rates.wasReordered())
        m_context.messages.warning(RateTable::reorderedWarning());
    // Other rates, another statement.
    keepStatementCurrent(m_context.calc, m_rates);
    statementChanged();
    return loaded;
}

void InterestPage::showRateTable()
{
    m_rateModel->setTable(m_rates);
    // The headers count too, so that they show whole without a single row.
    m_grd2TRepo->resizeColumnsToContents();
    for (int c = 0; c < m_rateModel->columnCount(); ++c)
        m_grd2TRepo->setColumnWidth(c, m_grd2TRepo->columnWidth(c) + 3);
    fitRateGridWidth();
}

void InterestPage::fitRateGridWidth()
{
    // As wide as its columns, so that the whole of each row shows.
    m_grd2TRepo->setFixedWidth(m_grd2TRepo->horizontalHeader()->length()
                               + m_grd2TRepo->verticalScrollBar()->sizeHint().width() + 2 * m_grd2TRepo->frameWidth());
}

int InterestPage::helpTopic(int index) const
{
    return subPageTopic(interest::pageDescriptor(), index);
}

void InterestPage::refreshFromCalculation()
{
    if (m_mUrok->toPlainText() != m_context.calc.noteInterest)
        m_mUrok->setPlainText(m_context.calc.noteInterest);
    InterestForm f = form();
    rebuildClaimList(f, m_context.calc.claims());
    applyForm(f);
    statementChanged();
}

InterestForm InterestPage::form() const
{
    InterestForm f;
    f.claimKind = m_cbVypocet1->currentIndex();
    f.claimNote = m_edUrokPoznamka->text();
    f.amountText = m_edCastka->text();
    f.dueDateText = m_dtDatumSplatnosti->text();
    f.endDateText = m_dtUrokKeDni->text();
    f.rateText = m_edSazba->text();
    f.rateEditable = m_edSazba->isEnabled();
    f.recoveryCosts = m_chbNaklady->isChecked();
    f.paymentAmountText = m_edCastka2->text();
    f.paymentDateText = m_dtDatumUhrady->text();
    f.claimNumbers = m_shownClaimNumbers;
    f.paymentClaim = m_cbPohl->currentIndex();
    f.paymentsEnabled = m_btnUhrady->isEnabled();
    return f;
}

void InterestPage::applyForm(const InterestForm& f)
{
    m_cbVypocet1->setCurrentIndex(f.claimKind);
    m_edUrokPoznamka->setText(f.claimNote);
    m_edCastka->setText(f.amountText);
    m_dtDatumSplatnosti->setText(f.dueDateText);
    m_dtUrokKeDni->setText(f.endDateText);
    m_edSazba->setText(f.rateText);
    m_edSazba->setEnabled(f.rateEditable);
    m_chbNaklady->setChecked(f.recoveryCosts);
    m_edCastka2->setText(f.paymentAmountText);
    m_dtDatumUhrady->setText(f.paymentDateText);
    showClaimList(f.claimNumbers);
    m_cbPohl->setCurrentIndex(f.paymentClaim);
    m_btnUhrady->setEnabled(f.paymentsEnabled);
}

void InterestPage::showClaimList(const ClaimNumberList& items)
{
    // A claim added or deleted changes the list by its last number only, so
    // the combo gains or loses that one item; filling it anew would cost the
    // whole list on every "Přidat".
    const int shown = m_shownClaimNumbers.claimCount();
    const int wanted = items.claimCount();
    if (wanted == shown + 1)
        m_cbPohl->insertItem(shown, items.at(shown));
    else if (wanted == shown - 1)
        m_cbPohl->removeItem(wanted);
    else if (wanted != shown) {
        m_cbPohl->clear();
        m_cbPohl->addItems(items.toList());
    }
    m_shownClaimNumbers = items;
}

void InterestPage::chooseClaimKind(int index)
{
    InterestForm f = form();
    interest::chooseClaimKind(f, index);
    applyForm(f);
}

void InterestPage::choosePaymentClaim(int index)
{
    InterestForm f = form();
    interest::choosePaymentClaim(f, index);
    applyForm(f);
}

void InterestPage::clearAndFocus(FocusField field)
{
    DatePicker* picker = nullptr;
    switch (field) {
    case FocusField::DueDate:
        picker = m_dtDatumSplatnosti;
        break;
    case FocusField::EndDate:
        picker = m_dtUrokKeDni;
        break;
    case FocusField::PaymentDate:
        picker = m_dtDatumUhrady;
        break;
    case FocusField::None:
        return;
    }
    picker->clear();
    picker->setFocus();
}

void InterestPage::addClaim()
{
    InterestForm f = form();
    const AddOutcome out = interest::addClaim(f, m_context.calc, m_context.messages, m_rates);
    applyForm(f);
    clearAndFocus(out.clearAndFocus);
    if (out.added)
        statementChanged();
}

void InterestPage::addPayment()
{
    if (!m_btnUhrady->isEnabled())
        return;
    InterestForm f = form();
    const AddOutcome out = interest::addPayment(f, m_context.calc, m_context.messages);
    applyForm(f);
    clearAndFocus(out.clearAndFocus);
    if (out.added)
        statementChanged();
}

void InterestPage::runStatement()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_statementTimer->stop();
    m_mVypocet->clear();
    interest::runStatement(m_context.calc, m_rates, m_context.messages);
    m_mVypocet->setPlainText(m_context.calc.statement);
    QApplication::restoreOverrideCursor();
}

PageWidgets interest::pageWidgets()
{
    return pageWidgetsOf<InterestPage>();
}

void InterestPage::statementChanged()
{
    if (!m_statementTimer)
        return; // still being built
    const Calculation& calc = m_context.calc;
    if (calc.grid(Calculation::Claims).dataRowCount() + calc.grid(Calculation::Payments).dataRowCount()
        <= kRowsShownAtOnce)
        showCurrentStatement();
    else
        m_statementTimer->start();
}

void InterestPage::showCurrentStatement()
{
    m_statementTimer->stop();
    m_context.calc.ensureStatementCurrent();
    if (m_mVypocet->toPlainText() != m_context.calc.statement)
        m_mVypocet->setPlainText(m_context.calc.statement);
}
