/*
 * Builds a read-only page with a short introduction above a four-column tree. Each dated rule from
 * legalstate::allLawTables gets one top-level item, and each of its rows gets a child item with
 * its first day, mark, law and value. Every time the page is shown, showRateMarks loads the rate
 * table from the program and user folders and replaces one extra rule item at the end of the tree.
 * That item therefore reflects the rate files as they stand at that moment. The constructor
 * creates m_tree, which showRateMarks relies on.
 */
#include "shell/ui/legalstatepage.h"

#include "interest/ratefiles.h"
#include "interest/ratetable.h"
#include "shell/ui/lawtables.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

LegalStatePage::LegalStatePage(QWidget* parent, const QString& programFolder, const QString& userFolder)
    : QWidget(parent)
    , m_programFolder(programFolder)
    , m_userFolder(userFolder)
{
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QString::fromUtf8("Pravidla, která se mění podle data, a jejich řádky. Výsledek výpočtu "
                                               "se řídí řádkem platným k rozhodnému dni (splatnost, úkon, podání)."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeLegalState"));
    m_tree->setColumnCount(4);
    // The value is the longest text: it goes last so that the law and the
    // mark stay in view.
    m_tree->setHeaderLabels({QString::fromUtf8("Pravidlo / od"), QString::fromUtf8("Označení"),
                             QString::fromUtf8("Předpis"), QString::fromUtf8("Hodnota")});
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const LawTable& t : legalstate::allLawTables()) {
        auto* rule = new QTreeWidgetItem(m_tree, {t.rule});
        // Spanning lets the rule text run across all four columns, since a rule item has no values
        // of its own.
        rule->setFirstColumnSpanned(true);
        for (const LawTableRow& r : t.rows) {
            auto* row = new QTreeWidgetItem(rule, {legalstate::fromText(r.from), legalstate::markText(r.mark), r.law, r.value});
            row->setToolTip(3, r.value); // a long value is cut at the page's edge
        }
    }
    // The tree is expanded before sizing to contents, so that every row is in view.
    m_tree->expandAll();
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_tree, 1);
}

void LegalStatePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Called on every show, not only the first, so a rate table changed meanwhile appears without
    // rebuilding the page.
    showRateMarks();
}

void LegalStatePage::showRateMarks()
{
    if (m_programFolder.isEmpty())
        return;
    // Deleting the previous item takes it out of the tree, so repeated shows leave one rate rule,
    // not several; a null pointer deletes nothing.
    delete m_rateRule;
    m_rateRule = nullptr;
    LawTable table;
    try {
        table = interest::rateMarksTable(interest::LoadRateTable(m_programFolder, m_userFolder));
    } catch (const codelist::Error&) {
        // The old item is already gone, so an unreadable table leaves no rate rule at all.
        return; // the interest page tells of a table it cannot read
    }
    // Added as the last top-level item, after the tables built in the constructor.
    m_rateRule = new QTreeWidgetItem(m_tree, {table.rule});
    m_rateRule->setFirstColumnSpanned(true);
    for (const LawTableRow& r : table.rows)
        new QTreeWidgetItem(m_rateRule, {legalstate::fromText(r.from), legalstate::markText(r.mark), r.law, r.value});
    // Only this item needs expanding: expandAll in the constructor ran before it existed.
    m_rateRule->setExpanded(true);
}
