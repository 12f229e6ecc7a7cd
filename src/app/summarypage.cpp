#include "app/summarypage.h"

#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/czech.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

SummaryPage::SummaryPage(Calculation& calc, AppSettings& settings, RatesSource rates, QWidget* parent)
    : QWidget(parent)
    , m_calc(calc)
    , m_settings(settings)
    , m_rates(std::move(rates))
{
    auto* layout = new QVBoxLayout(this);
    auto* summaryCaption = new QLabel(QStringLiteral("<b>Souhrn:</b>"), this);
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("grdSouhrn"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("část"), QStringLiteral("částka"), QStringLiteral("stránka")});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setTabKeyNavigation(false);
    summaryCaption->setBuddy(m_grid);
    m_summaryNote = new QLabel(this);
    m_summaryNote->setObjectName(QStringLiteral("lbSouhrnPoznamka"));
    m_summaryNote->setWordWrap(true);

    auto* petitionCaption = new QLabel(QStringLiteral("<b>Návrh petitu:</b>"), this);
    m_petition = new QPlainTextEdit(this);
    m_petition->setObjectName(QStringLiteral("mPetit"));
    m_petition->setReadOnly(true);
    m_petition->setTabChangesFocus(true);
    m_petition->setMinimumHeight(110);
    petitionCaption->setBuddy(m_petition);
    m_petitionNote = new QLabel(this);
    m_petitionNote->setObjectName(QStringLiteral("lbPetitPoznamka"));
    m_petitionNote->setWordWrap(true);
    m_withCosts = new QCheckBox(QStringLiteral("včetně &nákladů řízení"), this);
    m_withCosts->setObjectName(QStringLiteral("chbNakladyRizeni"));
    m_copy = new QPushButton(QStringLiteral("&Kopírovat"), this);
    m_copy->setObjectName(QStringLiteral("btnKopirovat"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_withCosts);
    buttons->addStretch(1);
    buttons->addWidget(m_copy);

    layout->addWidget(summaryCaption);
    layout->addWidget(m_grid, 3);
    layout->addWidget(m_summaryNote);
    layout->addWidget(petitionCaption);
    layout->addWidget(m_petition, 2);
    layout->addWidget(m_petitionNote);
    layout->addLayout(buttons);

    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (QClipboard* clipboard = QApplication::clipboard())
            clipboard->setText(currentPetition().text);
    });
    // The tick belongs to the calculation: the document keeps it.
    connect(m_withCosts, &QCheckBox::toggled, this, [this](bool ticked) {
        m_calc.petitionWithCosts = ticked;
        markStale();
    });
    connect(&m_settings, &AppSettings::vatPayerChanged, this, &SummaryPage::markStale);
    for (int g = 0; g < Calculation::GridCount; ++g) {
        CalcGrid* grid = &m_calc.grid(Calculation::GridId(g));
        connect(grid, &QAbstractItemModel::rowsInserted, this, &SummaryPage::markStale);
        connect(grid, &QAbstractItemModel::rowsRemoved, this, &SummaryPage::markStale);
        connect(grid, &QAbstractItemModel::dataChanged, this, &SummaryPage::markStale);
        connect(grid, &QAbstractItemModel::modelReset, this, &SummaryPage::markStale);
        connect(grid, &QAbstractItemModel::layoutChanged, this, &SummaryPage::markStale);
        connect(grid, &CalcGrid::sumsChanged, this, &SummaryPage::markStale);
    }
}

void SummaryPage::syncFromCalculation()
{
    m_withCosts->setChecked(m_calc.petitionWithCosts);
}

void SummaryPage::markStale()
{
    m_stale = true;
    if (!isVisible() || m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

void SummaryPage::refresh()
{
    if (!m_stale)
        return;
    m_stale = false;
    const summary::InterestAccounts accounts = summary::readInterestAccounts(m_calc, m_rates());
    m_summary = summary::computeSummary(m_calc, accounts, m_settings.vatPayer());
    summary::PetitionOptions options;
    options.withCostsOfProceedings = m_calc.petitionWithCosts;
    m_petitionResult = summary::composePetition(accounts, m_summary, options);
    display(m_summary, m_petitionResult);
}

const summary::Summary& SummaryPage::currentSummary()
{
    refresh();
    return m_summary;
}

const summary::Petition& SummaryPage::currentPetition()
{
    refresh();
    return m_petitionResult;
}

QList<QStringList> SummaryPage::summaryRows()
{
    return summary::reportRows(currentSummary());
}

void SummaryPage::display(const summary::Summary& s, const summary::Petition& p)
{
    m_grid->setRowCount(int(s.parts.size()));
    for (int r = 0; r < s.parts.size(); ++r) {
        const summary::SummaryPart& part = s.parts.at(r);
        auto* caption = new QTableWidgetItem(part.label);
        auto* amount = new QTableWidgetItem(cz::formatAmount(part.amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* page = new QTableWidgetItem(part.page);
        if (part.kind == summary::PartKind::Total) {
            QFont bold = caption->font();
            bold.setBold(true);
            caption->setFont(bold);
            amount->setFont(bold);
        }
        m_grid->setItem(r, 0, caption);
        m_grid->setItem(r, 1, amount);
        m_grid->setItem(r, 2, page);
    }
    m_summaryNote->setText(!s.refusal.isEmpty() ? s.refusal
                                                : (s.isEmpty() ? summary::emptySummaryMessage() : QString()));
    m_summaryNote->setVisible(!m_summaryNote->text().isEmpty());

    m_petition->setPlainText(p.text);
    QStringList notes = p.notices;
    if (!p.refusal.isEmpty())
        notes.prepend(p.refusal);
    m_petitionNote->setText(notes.join(QLatin1Char('\n')));
    m_petitionNote->setVisible(!notes.isEmpty());
    m_copy->setEnabled(!p.text.isEmpty());
}

void SummaryPage::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}
