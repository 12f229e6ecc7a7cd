// The page "Právní stav": every dated table with its rows, read-only.
#include "law/lawtables.h"
#include "app/legalstatepage.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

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
    const QTreeWidgetItem* row2013 = vat.first()->child(2);
    EXPECT_EQ(row2013->text(0), QStringLiteral("01.01.2013"));
    EXPECT_EQ(row2013->text(1), QString::fromUtf8("z více odborných zdrojů"));
    EXPECT_EQ(row2013->text(3), QStringLiteral("21 %"));
}

// A value longer than its column wraps onto further lines of its row instead
// of being cut at the page's edge.
TEST(LegalStatePage, LongValuesAreShownWhole)
{
    LegalStatePage page;
    page.resize(700, 500);
    page.show();
    auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("treeLegalState"));
    ASSERT_NE(tree, nullptr);
    QCoreApplication::processEvents();
    const int valueWidth = tree->columnWidth(3);
    ASSERT_GT(valueWidth, 0);
    const QFontMetrics fm(tree->font());
    int longRows = 0;
    for (int t = 0; t < tree->topLevelItemCount(); ++t) {
        for (int r = 0; r < tree->topLevelItem(t)->childCount(); ++r) {
            QTreeWidgetItem* row = tree->topLevelItem(t)->child(r);
            const QString value = row->text(3);
            if (fm.horizontalAdvance(value) <= valueWidth)
                continue;
            ++longRows;
            const QRect needed = fm.boundingRect(QRect(0, 0, valueWidth - 8, 100000), Qt::TextWordWrap, value);
            EXPECT_GE(tree->visualItemRect(row).height(), needed.height()) << value.toStdString();
        }
    }
    EXPECT_GT(longRows, 0); // the narrow page has values that need more than one line
}

TEST(LegalStatePage, ListsTheRateTablesMarkedRowsFromTheTableRead)
{
    // The shipped table: its newest row is the one no announcement confirms.
    QTemporaryDir user;
    LegalStatePage page(nullptr, QStringLiteral(TOLARIUS_BIN_DIR), user.path());
    page.show();
    QTreeWidget* tree = page.tree();
    ASSERT_EQ(tree->topLevelItemCount(), legalstate::allLawTables().size() + 1);
    const QTreeWidgetItem* rates = tree->topLevelItem(tree->topLevelItemCount() - 1);
    EXPECT_EQ(rates->text(0), QString::fromUtf8("Sazby ČNB (soubor 2t.csv)"));
    ASSERT_GE(rates->childCount(), 1);
    EXPECT_EQ(rates->child(0)->text(0), QStringLiteral("19.06.2026"));
    EXPECT_EQ(rates->child(0)->text(1), QString::fromUtf8("neověřeno"));
    // Shown again, listed once.
    page.hide();
    page.show();
    EXPECT_EQ(tree->topLevelItemCount(), legalstate::allLawTables().size() + 1);
}

} // namespace
