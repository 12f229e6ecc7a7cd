// The page "Právní stav": every dated table with its rows, read-only.
#include "shell/ui/lawtables.h"
#include "shell/ui/legalstatepage.h"
#include "testsupport.h"

#include <QTreeWidget>

namespace {

// The tree has one top-level item per law table, in the same order, labelled with the table's rule
// and holding one child per row. Editing is switched off.
TEST(LegalStatePage, ListsEveryTableAndRowReadOnly)
{
    LegalStatePage page;
    const QList<LawTable> tables = legalstate::allLawTables();
    QTreeWidget* tree = page.tree();
    ASSERT_EQ(tree->topLevelItemCount(), tables.size());
    for (int i = 0; i < tables.size(); ++i) {
        const QTreeWidgetItem* rule = tree->topLevelItem(i);
        EXPECT_EQ(rule->text(0), tables.at(i).rule);
        EXPECT_EQ(rule->childCount(), tables.at(i).rows.size()) << tables.at(i).rule.toStdString();
    }
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The VAT row of 2013 with its mark.
    const auto vat = tree->findItems(QString::fromUtf8("DPH z odměny a náhrad advokáta"), Qt::MatchExactly);
    ASSERT_EQ(vat.size(), 1);
    // The third row of the VAT table is checked. Column 0 holds its date in day.month.year form,
    // column 1 the source note, and column 3 the rate with a percent sign.
    const QTreeWidgetItem* row2013 = vat.first()->child(2);
    EXPECT_EQ(row2013->text(0), QStringLiteral("01.01.2013"));
    EXPECT_EQ(row2013->text(1), QString::fromUtf8("z více odborných zdrojů"));
    EXPECT_EQ(row2013->text(3), QStringLiteral("21 %"));
}

} // namespace
