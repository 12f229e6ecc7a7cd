// The page "Odměna a náhrady advokáta" offscreen: the controls follow the
// choices, the buttons add rows, the VAT columns follow the setting, the reset,
// the memo and the links.
#include "fees/ui/feespage.h"

#include "fees/feetrees.h"

#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "pagefixture.h"
#include "testsupport.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/linklabel.h"
#include "widgets/treecombobox.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

struct PageFixture : PageHarness<FeesPage> {
    PageFixture()
    {
        page.resize(1100, 640);
        page.resetInputs();
        page.show();
    }
    QString text(const char* name) { return get<QLineEdit>(name)->text(); }
    void type(const char* name, const QString& text) { get<QLineEdit>(name)->setText(text); }
    QRadioButton* kind(int index)
    {
        return get<QGroupBox>("rgOdmenaAdvokataTarif")->findChildren<QRadioButton*>().at(index);
    }
};

TEST(FeesPage, TariffSubPage)
{
    PageFixture f;
    QTabWidget* pager = f.page.subPager();
    ASSERT_EQ(pager->count(), 4);
    EXPECT_EQ(pager->tabText(0), QString::fromUtf8("Tarifní výpočet"));
    EXPECT_EQ(pager->tabText(3), QString::fromUtf8("Související předpisy"));
    EXPECT_EQ(f.page.focusTarget(0, false), f.get<QGroupBox>("rgOdmenaAdvokataTarif"));
    EXPECT_EQ(f.page.focusTarget(1, false), f.get<TreeComboBox>("cbTreeOA2"));
    EXPECT_EQ(f.page.focusTarget(2, false), nullptr);
    EXPECT_EQ(f.page.focusTarget(2, true), f.get<TreeComboBox>("cbTreeNahrada"));
    EXPECT_EQ(f.page.focusTarget(3, true), nullptr);

    // The reset's state.
    EXPECT_TRUE(f.kind(0)->isChecked());
    EXPECT_EQ(f.text("edOAKorekce"), "100");
    EXPECT_EQ(f.text("edOATarifHV"), "300");
    EXPECT_TRUE(f.shown("cbTreeOA"));
    EXPECT_FALSE(f.shown("edOdmenaAdvokataTarif"));

    // The date proposes the cash expenses.
    f.get<DatePicker>("dtpOADate")->setText("31.8.2006");
    EXPECT_EQ(f.text("edOATarifHV"), "75");

    auto* tree = f.get<TreeComboBox>("cbTreeOA");
    auto* add = f.get<QPushButton>("btnOdmenaAdvokataTarifPridat");
    tree->choose(0);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(f.get<DatePicker>("dtpOADate")->isEnabled());
    tree->choose(5);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(f.get<QLineEdit>("edOAValue")->isEnabled());
    f.type("edOAValue", "3000");
    add->click();
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.lastText().toStdString();
    const CalcGrid& grid = f.calc.grid(Calculation::TariffFees);
    ASSERT_EQ(grid.dataRowCount(), 1);
    EXPECT_EQ(grid.cell(1, 4), QString::fromUtf8("1\u00a0000,00"));
    EXPECT_EQ(f.text("edOAValue"), "10000"); // the tariff value used

    // Another kind shows its edit in place of the tree; back again clears it.
    f.kind(2)->click();
    EXPECT_FALSE(f.shown("cbTreeOA"));
    EXPECT_TRUE(f.shown("edOdmenaAdvokataTarif"));
    EXPECT_FALSE(f.shown("edOAValue"));
    f.type("edOdmenaAdvokataTarif", "3");
    f.kind(0)->click();
    EXPECT_TRUE(f.text("edOdmenaAdvokataTarif").isEmpty());
    EXPECT_EQ(tree->currentPosition(), 5);

    // An invalid date is refused, cleared and focused.
    f.get<DatePicker>("dtpOADate")->setText("32.1.2010");
    add->click();
    EXPECT_EQ(f.messages.texts(), QStringList{QString::fromUtf8("Chybně zadané datum.")});
    EXPECT_TRUE(f.get<DatePicker>("dtpOADate")->text().isEmpty());
    EXPECT_EQ(grid.dataRowCount(), 1);

    // The memo is the calculation's note.
    f.get<QPlainTextEdit>("mOdmenaAdvokata")->setPlainText("pozn");
    EXPECT_EQ(f.calc.noteFees, "pozn");
    f.calc.noteFees = "jiná";
    f.page.refreshFromCalculation();
    EXPECT_EQ(f.get<QPlainTextEdit>("mOdmenaAdvokata")->toPlainText(), QString::fromUtf8("jiná"));

    f.page.resetInputs();
    EXPECT_TRUE(f.get<QPlainTextEdit>("mOdmenaAdvokata")->toPlainText().isEmpty());
    EXPECT_EQ(tree->currentPosition(), -1);
    EXPECT_EQ(f.text("edOATarifHV"), "300");
    EXPECT_TRUE(f.text("edOAValue").isEmpty());
}

// The controls of 2025: the number of persons of a joint act, the fourth kind
// (§ 14b) with its proceedings, and a matter that takes the amount by date.
TEST(FeesPage, PersonsAndSmallClaims)
{
    PageFixture f;
    EXPECT_EQ(f.text("edOAPocetOsob"), "1");
    EXPECT_FALSE(f.shown("cbOA14b"));
    auto* tree = f.get<TreeComboBox>("cbTreeOA");
    auto* add = f.get<QPushButton>("btnOdmenaAdvokataTarifPridat");
    const CalcGrid& grid = f.calc.grid(Calculation::TariffFees);

    tree->choose(15);
    EXPECT_FALSE(f.get<QLineEdit>("edOAValue")->isEnabled());
    f.get<DatePicker>("dtpOADate")->setText("15.3.2026");
    EXPECT_TRUE(f.get<QLineEdit>("edOAValue")->isEnabled()); // § 9a: the amount claimed
    EXPECT_EQ(f.text("edOATarifHV"), "450");
    f.type("edOAValue", "200000");
    f.type("edOAPocetOsob", "2");
    add->click();
    ASSERT_EQ(grid.dataRowCount(), 1) << f.messages.lastText().toStdString();
    EXPECT_EQ(grid.cell(1, 3), QString::fromUtf8("200\u00a0000,00"));
    EXPECT_EQ(grid.cell(1, 4), QString::fromUtf8("16\u00a0380,00")); // 9 100 + 80 % for the second person

    f.kind(3)->click();
    EXPECT_TRUE(f.shown("cbOA14b"));
    EXPECT_FALSE(f.shown("cbTreeOA"));
    EXPECT_TRUE(f.get<QLineEdit>("edOAValue")->isEnabled());
    EXPECT_EQ(f.text("edOATarifHV"), "100"); // § 14b(6)(a)
    f.get<QComboBox>("cbOA14b")->setCurrentIndex(fees::SmallClaimEnforcement);
    f.type("edOAValue", "20000");
    f.type("edOAPocetOsob", "1");
    add->click();
    ASSERT_EQ(grid.dataRowCount(), 2) << f.messages.lastText().toStdString();
    EXPECT_EQ(grid.cell(2, 4), QStringLiteral("150,00"));
    EXPECT_TRUE(grid.cell(2, 2).contains(QString::fromUtf8("výkon rozhodnutí")));

    f.kind(1)->click();
    EXPECT_FALSE(f.get<QLineEdit>("edOAPocetOsob")->isEnabled());
    EXPECT_EQ(f.text("edOATarifHV"), "450");
}

// The window shows what the rules give: the acts of § 14b with the day the
// proceedings began, capped together over the grid and again after a
// deletion; a further act proposes its own lump sum; the injured party from
// 2025 without an amount; the guardian before 2006 without one either.
TEST(FeesPage, SmallClaimsCappedTogetherAndTheMattersOf2025)
{
    PageFixture f;
    EXPECT_FALSE(f.shown("dtpOA14bZahajeni"));
    auto* add = f.get<QPushButton>("btnOdmenaAdvokataTarifPridat");
    auto* stage = f.get<QComboBox>("cbOA14b");
    auto* begun = f.get<DatePicker>("dtpOA14bZahajeni");
    const CalcGrid& grid = f.calc.grid(Calculation::TariffFees);

    f.kind(3)->click();
    EXPECT_TRUE(f.shown("dtpOA14bZahajeni"));
    ASSERT_EQ(stage->count(), fees::kSmallClaimStageCount);
    f.get<DatePicker>("dtpOADate")->setText("15.7.2014");
    f.type("edOAValue", "250");
    begun->setText("30.6.2014");
    add->click();
    EXPECT_EQ(grid.dataRowCount(), 0);
    EXPECT_TRUE(f.messages.lastText().contains(QString::fromUtf8("zahájených od 1. 7. 2014")));

    begun->setText("");
    f.get<DatePicker>("dtpOADate")->setText("15.3.2026");
    for (int i = 0; i < 3; ++i) {
        f.type("edOAValue", "250");
        add->click();
    }
    ASSERT_EQ(grid.dataRowCount(), 3) << f.messages.lastText().toStdString();
    EXPECT_EQ((QStringList{grid.cell(1, 4), grid.cell(2, 4), grid.cell(3, 4)}),
              (QStringList{"250,00", "0,00", "0,00"}));
    EXPECT_TRUE(grid.cell(3, 2).contains(QString::fromUtf8("snížena z 300,00 Kč na 0,00 Kč")));

    stage->setCurrentIndex(fees::SmallClaimFurther);
    EXPECT_EQ(f.text("edOATarifHV"), "450");
    stage->setCurrentIndex(fees::SmallClaimCivil);
    EXPECT_EQ(f.text("edOATarifHV"), "100");

    // The Delete key on the first row: the next act takes what it leaves.
    auto* view = f.get<CalcGridView>("grdOdmenaAdvokataTarif");
    view->setCurrentRow(1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(view->table(), &del);
    ASSERT_EQ(grid.dataRowCount(), 2);
    EXPECT_EQ((QStringList{grid.cell(1, 4), grid.cell(2, 4)}), (QStringList{"250,00", "0,00"}));

    // The injured party from 2025 by the penalty, no amount: the act is not
    // one needed for the claim.
    f.kind(0)->click();
    auto* tree = f.get<TreeComboBox>("cbTreeOA");
    tree->choose(fees::positionOfCode(fees::tariffTree(), QStringLiteral("2.3.2")));
    EXPECT_TRUE(f.get<QLineEdit>("edOAValue")->isEnabled());
    f.type("edOAValue", "");
    add->click();
    ASSERT_EQ(grid.dataRowCount(), 3) << f.messages.lastText().toStdString();
    EXPECT_EQ(grid.cell(3, 3), QString::fromUtf8("40\u00a0000,00"));

    // The guardian before 2006: no amount asked, the lowest fee.
    tree->choose(12);
    f.get<DatePicker>("dtpOADate")->setText("15.8.2006");
    EXPECT_FALSE(f.get<QLineEdit>("edOAValue")->isEnabled());
    add->click();
    ASSERT_EQ(grid.dataRowCount(), 4) << f.messages.lastText().toStdString();
    EXPECT_EQ((QStringList{grid.cell(4, 3), grid.cell(4, 4)}), (QStringList{"0,00", "250,00"}));
}

// The acts of § 11: chosen by keyboard, the act fills the note and an act of
// paragraph 2 halves the fee; the note stays editable; another kind hides the list.
TEST(FeesPage, ActsOfSection11)
{
    PageFixture f;
    auto* acts = f.get<QComboBox>("cbUkon");
    EXPECT_TRUE(f.shown("cbUkon"));
    EXPECT_EQ(acts->currentIndex(), 0);
    EXPECT_TRUE(acts->focusPolicy() & Qt::TabFocus);
    f.get<TreeComboBox>("cbTreeOA")->choose(3);
    f.get<DatePicker>("dtpOADate")->setText("15.3.2026");

    // Keyboard: focus the list and step down to the first act.
    acts->setFocus();
    QTest::keyClick(acts, Qt::Key_Down);
    EXPECT_EQ(acts->currentData().toString(), QStringLiteral("1a"));
    EXPECT_TRUE(f.text("edOANote").startsWith(QString::fromUtf8("§ 11 odst. 1 písm. a) – převzetí a příprava")));

    const int appeal = acts->findData(QStringLiteral("2c"));
    ASSERT_GT(appeal, 0);
    acts->setCurrentIndex(appeal);
    emit acts->activated(appeal);
    EXPECT_TRUE(f.text("edOANote").startsWith(QString::fromUtf8("§ 11 odst. 2 písm. c) – odvolání")));
    f.type("edOANote", QString::fromUtf8("odvolání proti usnesení o nákladech"));
    f.get<QPushButton>("btnOdmenaAdvokataTarifPridat")->click();
    const CalcGrid& grid = f.calc.grid(Calculation::TariffFees);
    ASSERT_EQ(grid.dataRowCount(), 1) << f.messages.lastText().toStdString();
    EXPECT_EQ(grid.cell(1, 4), QString::fromUtf8("1\u00a0850,00")); // half of 3 700
    EXPECT_EQ(grid.cell(1, 9), QString::fromUtf8("odvolání proti usnesení o nákladech"));

    f.kind(1)->click();
    EXPECT_FALSE(f.shown("cbUkon"));
    f.kind(0)->click();
    EXPECT_TRUE(f.shown("cbUkon"));
    EXPECT_EQ(acts->currentIndex(), 0);
}

TEST(FeesPage, FlatAndLostTimeSubPages)
{
    PageFixture f;
    f.page.subPager()->setCurrentIndex(1);
    EXPECT_FALSE(f.shown("edOAPausalHVPocet"));
    f.get<TreeComboBox>("cbTreeOA2")->choose(35);
    EXPECT_TRUE(f.shown("edOAPausalHVPocet"));
    EXPECT_TRUE(f.shown("edOAPausalHVOst"));
    EXPECT_FALSE(f.get<QLineEdit>("edOAValue2")->isEnabled());
    f.get<DatePicker>("dtpOADate2")->setText("1.9.2006");
    f.type("edOAPausalHVPocet", "3");
    f.type("edOAPausalHVOst", "120");
    f.get<QPushButton>("btnOdmenaAdvokataTarifPridat2")->click();
    EXPECT_EQ(f.calc.grid(Calculation::FlatFees).cell(1, 3), QString::fromUtf8("1\u00a0020,00"));

    f.page.subPager()->setCurrentIndex(2);
    EXPECT_FALSE(f.shown("edNPCValue"));
    EXPECT_FALSE(f.shown("edNPCCount"));
    f.get<TreeComboBox>("cbTreeNahrada")->choose(0);
    EXPECT_TRUE(f.shown("edNPCCount"));
    EXPECT_FALSE(f.shown("edNPCValue"));
    f.get<QPushButton>("btnNPCAdd")->click();
    EXPECT_EQ(f.messages.texts(), QStringList{"Zadejte datum."});
    f.get<DatePicker>("dtpNPC")->setText("1.9.2006");
    f.type("edNPCCount", "5");
    f.get<QPushButton>("btnNPCAdd")->click();
    EXPECT_EQ(f.calc.grid(Calculation::LostTime).cell(1, 3), "500,00");
    f.page.resetInputs();
    EXPECT_FALSE(f.shown("edNPCCount"));
}

TEST(FeesPage, VatColumnsFollowTheSettingAndTheLinksHandOverTheirReference)
{
    PageFixture f;
    auto* tariff = f.get<CalcGridView>("grdOdmenaAdvokataTarif");
    auto* npc = f.get<CalcGridView>("grdNPC");
    CalcGridView travel; // another page's view, registered later
    travel.setGrid(&f.calc.grid(Calculation::Travel));
    f.vatViews.add(Calculation::Travel, &travel);
    f.settings.setVatPayer(false);
    EXPECT_TRUE(tariff->isColumnHidden(7));
    EXPECT_TRUE(tariff->isColumnHidden(8));
    EXPECT_FALSE(tariff->isColumnHidden(6));
    EXPECT_TRUE(npc->isColumnHidden(4));
    EXPECT_TRUE(travel.isColumnHidden(8));
    f.settings.setVatPayer(true);
    EXPECT_FALSE(tariff->isColumnHidden(7));
    EXPECT_FALSE(travel.isColumnHidden(7));

    QSignalSpy spy(&f.page, &FeesPage::infoSystemRequested);
    f.get<LinkLabel>("lnkPausalniVyhlaska")->clicked();
    f.get<LinkLabel>("lnkAdvokatniTarif")->clicked();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 5648);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 936);
    EXPECT_EQ(spy.at(1).at(1).toInt(), 0);
}

} // namespace
