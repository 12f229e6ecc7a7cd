/*
 * Builds the settings page with one checkable row per report item and a petition tick box. The
 * rows mirror Calculation::reportChoices by index: syncFromCalculation copies the vector into the
 * list, and itemChanged copies a user's change back. m_syncing keeps the first from triggering the
 * second. The list is refreshed when the page is built, on tickAll and whenever the page is shown.
 */
#include "reports/ui/printchoicespage.h"

#include "pages/pagetable.h"
#include "shell/calculation.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The pages' items, in the order of Calculation::ReportItem.
QStringList itemCaptions()
{
    // Captions go in by item index, so rows follow the enum order whatever the page order. An item
    // that no page names stays a row with an empty caption.
    QStringList captions(Calculation::ReportItemCount);
    for (const PageDescriptor* page : pages::table())
        for (const PageReportItem& item : page->reportItems)
            captions[item.item] = QString::fromUtf8(item.caption);
    return captions;
}

} // namespace

PrintChoicesPage::PrintChoicesPage(Calculation& calc, QWidget* parent)
    : QWidget(parent)
    , m_calc(calc)
{
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Části tiskové sestavy:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("clbReports"));
    m_list->setMaximumWidth(360);
    caption->setBuddy(m_list);
    const QStringList captions = itemCaptions();
    for (const QString& text : captions) {
        auto* item = new QListWidgetItem(text, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    m_list->setCurrentRow(0);
    // The height fits every row without scrolling: one row's height times the count, plus the
    // frame on both sides and 4 pixels.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * int(captions.size()) + 2 * m_list->frameWidth() + 4);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    auto* interestCaption = new QLabel(QStringLiteral("Tisk úroků z prodlení:"), this);
    m_petition = new QCheckBox(QStringLiteral("Návrh &petitu"), this);
    m_petition->setObjectName(QStringLiteral("chbTiskPetitu"));
    layout->addSpacing(8);
    layout->addWidget(interestCaption);
    layout->addWidget(m_petition);
    layout->addStretch(1);
    syncFromCalculation();
    // The signal is connected only after the first sync, so the initial ticks are not written
    // back.
    connect(m_list, &QListWidget::itemChanged, this, &PrintChoicesPage::itemChanged);
}

bool PrintChoicesPage::printPetition() const
{
    return m_petition->isChecked();
}

void PrintChoicesPage::tickAll()
{
    m_calc.reportChoices.fill(true);
    syncFromCalculation();
}

void PrintChoicesPage::syncFromCalculation()
{
    m_syncing = true;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(m_calc.reportChoices[i] ? Qt::Checked : Qt::Unchecked);
    m_syncing = false;
}

void PrintChoicesPage::showEvent(QShowEvent* event)
{
    syncFromCalculation();
    QWidget::showEvent(event);
}

void PrintChoicesPage::itemChanged(QListWidgetItem* item)
{
    if (m_syncing)
        return;
    const int row = m_list->row(item);
    // A row outside the report items, such as -1 for an item not in the list, changes nothing.
    if (row >= 0 && row < Calculation::ReportItemCount)
        m_calc.reportChoices[row] = item->checkState() == Qt::Checked;
}
