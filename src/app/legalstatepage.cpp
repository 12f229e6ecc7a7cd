#include "app/legalstatepage.h"

#include "interest/ratefiles.h"
#include "interest/ratetable.h"
#include "law/lawtables.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A tree view sizes its rows for one line; this gives a wrapped value the
// height of every line it takes at the column's present width.
class WrappedValueDelegate : public QStyledItemDelegate {
public:
    WrappedValueDelegate(QTreeWidget* tree, int column)
        : QStyledItemDelegate(tree)
        , m_tree(tree)
        , m_column(column)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() != m_column)
            return size;
        const int width = m_tree->header()->sectionSize(m_column) - kTextMargins;
        if (width <= 0)
            return size;
        const QRect text = option.fontMetrics.boundingRect(QRect(0, 0, width, 1000000), Qt::TextWordWrap,
                                                           index.data(Qt::DisplayRole).toString());
        size.setHeight(std::max(size.height(), text.height() + kVerticalPadding));
        return size;
    }

private:
    static constexpr int kTextMargins = 8; // the style's margins left and right of an item's text
    static constexpr int kVerticalPadding = 4;
    QTreeWidget* m_tree;
    int m_column;
};

constexpr int kValueColumn = 3;

} // namespace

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
        rule->setFirstColumnSpanned(true);
        for (const LawTableRow& r : t.rows) {
            auto* row = new QTreeWidgetItem(rule, {legalstate::fromText(r.from), legalstate::markText(r.mark), r.law,
                                                   r.value});
            row->setToolTip(3, r.value);
        }
    }
    m_tree->expandAll();
    // A long value (a scale, a list of fuels) wraps in the last column, which
    // takes the rest of the width, so that it is read whole, never cut.
    m_tree->setWordWrap(true);
    m_tree->setTextElideMode(Qt::ElideNone);
    m_tree->setItemDelegate(new WrappedValueDelegate(m_tree, kValueColumn));
    QHeaderView* header = m_tree->header();
    // The first column holds the rule's name across the row, but its own
    // cells are dates: sized for those, it leaves the width to the value.
    const QFontMetrics fm(m_tree->font());
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->resizeSection(0, 2 * m_tree->indentation() + fm.horizontalAdvance(QStringLiteral("00.00.0000")) + 16);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    connect(header, &QHeaderView::sectionResized, m_tree, [this](int section) {
        if (section == kValueColumn)
            m_tree->doItemsLayout();
    });
    layout->addWidget(m_tree, 1);
}

void LegalStatePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showRateMarks();
}

void LegalStatePage::showRateMarks()
{
    if (m_programFolder.isEmpty())
        return;
    delete m_rateRule;
    m_rateRule = nullptr;
    LawTable table;
    try {
        table = interest::rateMarksTable(interest::LoadRateTable(m_programFolder, m_userFolder));
    } catch (const codelist::Error&) {
        return; // the interest page tells of a table it cannot read
    }
    m_rateRule = new QTreeWidgetItem(m_tree, {table.rule});
    m_rateRule->setFirstColumnSpanned(true);
    for (const LawTableRow& r : table.rows)
        new QTreeWidgetItem(m_rateRule, {legalstate::fromText(r.from), legalstate::markText(r.mark), r.law, r.value});
    m_rateRule->setExpanded(true);
}
