// The page "Prodlení" under the offscreen platform: the controls bind to the
// page logic, the rate table loads, the links speak.
#include "interestfixture.h"

#include "interest/interestmath.h"
#include "interest/statutoryrules.h"
#include "interest/ui/interestpage.h"
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "pagefixture.h"
#include "testsupport.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/linklabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using testsupport::amt;

namespace {

using testsupport::u;

// Runs each test against a fresh InterestPage built by PageHarness, which also supplies the calc,
// messages, settings and context the tests read. The directory handed to the harness is where the
// page looks for its rate table. A context pointing at an empty directory makes loadRateTable
// fail, as RateTableLoadsOrShowsItsEmptyRows shows.
class InterestPageTest : public ::testing::Test, public PageHarness<InterestPage> {
protected:
    InterestPageTest()
        : PageHarness<InterestPage>(QStringLiteral(TOLARIUS_BIN_DIR))
    {
        page.resize(1200, 800);
    }

    // Looks a widget up by the object name the page gives it; every test here finds its controls
    // only through these names.
    template <typename T>
    T* child(const char* name)
    {
        return get<T>(name);
    }
};

TEST_F(InterestPageTest, HasItsSubPagesAndFocusTargets)
{
    // Index 1 is the rate grid. Index 2, the regulations sub-page, has no focus target, so nullptr
    // comes back.
    ASSERT_EQ(page.subPager()->count(), 3);
    EXPECT_EQ(page.subPager()->tabText(0), u("Soukromé právo - vnitrostátní"));
    EXPECT_EQ(page.subPager()->tabText(1), u("Sazby ČNB"));
    EXPECT_EQ(page.subPager()->tabText(2), u("Související předpisy"));
    EXPECT_EQ(page.focusTarget(0, true), child<QComboBox>("cbVypocet1"));
    QWidget* rateGrid = page.focusTarget(1, false); // the sub-page shows: built now
    EXPECT_EQ(rateGrid, child<QTableView>("grd2TRepo"));
    EXPECT_EQ(page.focusTarget(2, true), nullptr);
    // A fresh page shows a zero amount and no claim type chosen; after resetInputs the amount is
    // empty instead.
    EXPECT_EQ(child<QLineEdit>("edCastka")->text(), u("0,00"));
    EXPECT_EQ(child<QComboBox>("cbVypocet1")->currentIndex(), -1);
}

TEST_F(InterestPageTest, AddsAClaimAndAPaymentAndComputes)
{
    // Rates are loaded first because the statutory claim added below takes its rate from the
    // table. Each selection emits activated by hand because setCurrentIndex alone does not emit
    // it.
    ASSERT_TRUE(page.loadRateTable());
    auto* type = child<QComboBox>("cbVypocet1");
    auto* rate = child<QLineEdit>("edSazba");
    type->setCurrentIndex(2);
    emit type->activated(2);
    // Item 2 writes a fixed rate text and locks the field; item 1 clears it for the user to fill.
    EXPECT_EQ(rate->text(), u("0.0025"));
    EXPECT_FALSE(rate->isEnabled());
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_TRUE(rate->text().isEmpty());

    child<QLineEdit>("edCastka")->setText(u("10000"));
    child<DatePicker>("dtDatumSplatnosti")->setText(u("01.07.2010"));
    child<DatePicker>("dtUrokKeDni")->setText(u("31.12.2012"));
    child<QPushButton>("btnPohledavky")->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    ASSERT_EQ(calc.claims().dataRowCount(), 1);
    // 10 000 from 01.07.2010 to 31.12.2012 gives 1 940,68 in column 6, the same statutory figure
    // as in the arithmetic tests. The target list then holds claim 1, the separator and the
    // unassigned entry.
    EXPECT_EQ(calc.claims().cell(1, 6), amt("1 940,68"));
    auto* target = child<QComboBox>("cbPohl");
    EXPECT_EQ(target->count(), 3);

    child<QLineEdit>("edCastka2")->setText(u("500"));
    child<DatePicker>("dtDatumUhrady")->setText(u("01.07.2011"));
    target->setCurrentIndex(1);
    emit target->activated(1);
    EXPECT_FALSE(child<QPushButton>("btnUhrady")->isEnabled()); // the separator
    target->setCurrentIndex(0);
    emit target->activated(0);
    child<QPushButton>("btnUhrady")->click();
    ASSERT_EQ(calc.payments().dataRowCount(), 1);
    // Column 3 of a payment row holds the number of the claim it pays.
    EXPECT_EQ(calc.payments().cell(1, 3), u("1"));
    // The statement and the claim row follow the payment without "Vypočítat".
    const QString shown = child<QPlainTextEdit>("mVypocet")->toPlainText();
    EXPECT_TRUE(shown.contains(u("Dne 01.07.2011 uhrazena částka: 500,00"))) << shown.toStdString();
    // owedShown keeps the owed value as it stood after the payment, so the explicit compute below
    // can be shown to change neither it nor the statement.
    EXPECT_NE(calc.claims().cell(1, 7), amt("11 940,68"));
    const QString owedShown = calc.claims().cell(1, 7);

    child<QPushButton>("btnCompute")->click();
    const QString memo = child<QPlainTextEdit>("mVypocet")->toPlainText();
    EXPECT_EQ(memo, shown);
    EXPECT_EQ(calc.claims().cell(1, 7), owedShown);
    EXPECT_TRUE(
        memo.startsWith(u("******************************************\nPohledávka č.1, sazba: 7,75 % od 02.07.2010\n")))
        << memo.left(120).toStdString();
    EXPECT_TRUE(memo.contains(u("Dne 01.07.2011 uhrazena částka: 500,00")));

    // Deleting the claim unassigns the payment and rebuilds the list.
    emit child<CalcGridView>("grdUrokZProdleni1")->deleteRequested(1);
    EXPECT_EQ(calc.payments().cell(1, 3), QString());
    // Only the separator and the unassigned entry remain.
    EXPECT_EQ(target->count(), 2);
    EXPECT_FALSE(child<QPlainTextEdit>("mVypocet")->toPlainText().contains(u("Pohledávka č.1")));
}

TEST_F(InterestPageTest, AChildMaintenanceClaimWithTheWorkedExampleAndTheCostsBox)
{
    ASSERT_TRUE(page.loadRateTable());
    auto* type = child<QComboBox>("cbVypocet1");
    // Six claim types. The last, child maintenance, disables the rate field.
    ASSERT_EQ(type->count(), 6);
    EXPECT_EQ(type->itemText(5), u("výživné pro dítě"));
    type->setCurrentIndex(5);
    emit type->activated(5);
    EXPECT_FALSE(child<QLineEdit>("edSazba")->isEnabled());
    auto* costs = child<QCheckBox>("chbNaklady");
    EXPECT_EQ(costs->text(), u("náklady spojené s uplatněním pohledávky (1 200 Kč)"));
    EXPECT_FALSE(costs->isChecked());

    child<QLineEdit>("edCastka")->setText(u("5000"));
    child<DatePicker>("dtDatumSplatnosti")->setText(u("15.01.2026"));
    child<DatePicker>("dtUrokKeDni")->setText(u("15.07.2026"));
    child<QPushButton>("btnPohledavky")->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    ASSERT_EQ(calc.claims().dataRowCount(), 1);
    // Worked: 16.01–15.07.2026 is 181 days at 2,5 ‰ of 5 000. That is 12,50 a day, so 2 262,50
    // interest and 7 262,50 owed.
    EXPECT_EQ(calc.claims().cell(1, 4), u("181"));
    EXPECT_EQ(calc.claims().cell(1, 6), amt("2 262,50"));
    EXPECT_EQ(calc.claims().cell(1, 7), amt("7 262,50"));

    // The box on a maintenance claim is refused; on a statutory one the
    // costs join the row in their own column, which the grid shows.
    costs->setChecked(true);
    child<QPushButton>("btnPohledavky")->click();
    EXPECT_EQ(messages.lastText(), interest::recoveryCostsNotForMaintenanceMessage());
    EXPECT_EQ(calc.claims().dataRowCount(), 1);
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_TRUE(costs->isChecked()); // the box stays as the user left it
    child<QPushButton>("btnPohledavky")->click();
    ASSERT_EQ(calc.claims().dataRowCount(), 2);
    // Claim 2 is the statutory one. Its 1 200,00 of costs sits in its own visible column, while
    // column 9 stays hidden.
    EXPECT_EQ(calc.claims().cell(2, interest::kRecoveryCostsColumn), amt("1 200,00"));
    auto* grid = child<CalcGridView>("grdUrokZProdleni1");
    EXPECT_FALSE(grid->isColumnHidden(interest::kRecoveryCostsColumn));
    EXPECT_TRUE(grid->isColumnHidden(9));

    // The page reset clears the box.
    page.resetInputs();
    EXPECT_FALSE(costs->isChecked());
}

TEST_F(InterestPageTest, TheClaimListFollowsAddedDeletedAndOpenedClaims)
{
    auto* target = child<QComboBox>("cbPohl");
    // Reads the target combo's texts in order. numbersThen appends the separator and the
    // unassigned entry, which follow the claim numbers in every state checked here.
    const auto items = [target] {
        QStringList texts;
        for (int i = 0; i < target->count(); ++i)
            texts << target->itemText(i);
        return texts;
    };
    const auto numbersThen = [](QStringList numbers) { return numbers << u("-----------") << u("Nestanoveno"); };
    EXPECT_EQ(items(), numbersThen({}));

    interest::InterestForm f = page.form();
    interest::chooseClaimKind(f, interest::ContractualAnnual);
    f.rateText = u("10");
    f.amountText = u("1000");
    f.dueDateText = u("01.01.2020");
    f.endDateText = u("01.02.2020");
    // applyForm puts the form into the controls, so the three addClaim calls add identical claims
    // numbered 1 to 3. Deleting row 2 renumbers the rest to 1 and 2.
    page.applyForm(f);
    for (int i = 0; i < 3; ++i)
        page.addClaim();
    EXPECT_EQ(items(), numbersThen({u("1"), u("2"), u("3")}));
    emit child<CalcGridView>("grdUrokZProdleni1")->deleteRequested(2);
    EXPECT_EQ(items(), numbersThen({u("1"), u("2")}));

    // Documents opened with fewer and with more claims.
    for (const int claims : {1, 4}) {
        // clearGrids and interest::addClaim fill the calculation directly, bypassing the page, as
        // opening a document does. refreshFromCalculation must then rebuild the list, both for
        // fewer claims (1) and for more (4) than were listed.
        calc.clearGrids();
        interest::InterestForm other = f;
        for (int i = 0; i < claims; ++i)
            ASSERT_TRUE(interest::addClaim(other, calc, messages, page.rates()).added);
        page.refreshFromCalculation();
        QStringList numbers;
        for (int n = 1; n <= claims; ++n)
            numbers << QString::number(n);
        EXPECT_EQ(items(), numbersThen(numbers));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
}

TEST_F(InterestPageTest, ARefusedDateIsClearedAndFocused)
{
    // The page is shown so that focus can be set at all. The check accepts the picker or any
    // widget inside it, since focus may land on an inner editor.
    page.show();
    auto* type = child<QComboBox>("cbVypocet1");
    type->setCurrentIndex(1);
    emit type->activated(1);
    child<DatePicker>("dtDatumSplatnosti")->setText(u("xx"));
    child<DatePicker>("dtUrokKeDni")->setText(u("01.01.2020"));
    child<QPushButton>("btnPohledavky")->click();
    EXPECT_EQ(messages.texts(), QStringList{u("Chybně zadané datum.")});
    EXPECT_TRUE(child<DatePicker>("dtDatumSplatnosti")->text().isEmpty());
    QWidget* focused = page.focusWidget();
    EXPECT_TRUE(focused == child<DatePicker>("dtDatumSplatnosti")
                || child<DatePicker>("dtDatumSplatnosti")->isAncestorOf(focused));
}

TEST_F(InterestPageTest, RateTableLoadsOrShowsItsEmptyRows)
{
    page.focusTarget(1, true);
    auto* grid = child<QTableView>("grd2TRepo");
    // Before any table is loaded, the grid already shows 80 blank rows with full headers.
    EXPECT_EQ(grid->model()->rowCount(), 80);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), u("diskontní sazba (%)"));
    ASSERT_TRUE(page.loadRateTable());
    EXPECT_EQ(grid->model()->rowCount(), page.rates().rowCount());
    // After loading, the grid has one row per rate, and its first row is dated 19.06.2026.
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), u("19.06.2026"));

    QTemporaryDir empty;
    Calculation other;
    // A second page whose context points at an empty temporary directory finds no rate file, so
    // loading fails and its table stays empty.
    PageContext elsewhere{other, messages, settings, empty.path() + QLatin1Char('/'), vatViews};
    InterestPage second(elsewhere);
    second.focusTarget(1, true);
    EXPECT_FALSE(second.loadRateTable());
    EXPECT_EQ(second.rates().rowCount(), 0);
    // Without a single rate the headers still show whole.
    auto* emptyGrid = second.findChild<QTableView*>("grd2TRepo");
    // With no data to size the columns from, each width must still cover the header's size hint.
    for (int c = 0; c < emptyGrid->model()->columnCount(); ++c) {
        EXPECT_GE(emptyGrid->columnWidth(c), emptyGrid->horizontalHeader()->sectionSizeHint(c))
            << emptyGrid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    }
}

TEST_F(InterestPageTest, TheRateGridIsBuiltWhenFirstShownWithTheTableLoadedByThen)
{
    page.show();
    // Neither showing the page nor loading the table creates the rate grid; only switching to
    // sub-page 1 does.
    EXPECT_EQ(page.findChild<QTableView*>(QStringLiteral("grd2TRepo")), nullptr);
    ASSERT_TRUE(page.loadRateTable());
    EXPECT_EQ(page.findChild<QTableView*>(QStringLiteral("grd2TRepo")), nullptr);
    page.subPager()->setCurrentIndex(1);
    auto* grid = child<QTableView>("grd2TRepo");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), page.rates().rowCount());
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), u("19.06.2026"));

    // Built so, it is the grid that the first activation would have filled.
    InterestPage early(context);
    early.focusTarget(1, true);
    ASSERT_TRUE(early.loadRateTable());
    auto* earlyGrid = early.findChild<QTableView*>(QStringLiteral("grd2TRepo"));
    for (int c = 0; c < interest::RateTable::ColumnCount; ++c)
        EXPECT_EQ(grid->columnWidth(c), earlyGrid->columnWidth(c)) << c;
    EXPECT_EQ(grid->width(), earlyGrid->width());
}

TEST_F(InterestPageTest, ResetAndTheNoteFollowTheCalculation)
{
    // Edits in the note go straight into calc.noteInterest. resetInputs clears the note, that
    // field, the rate and the amount, and refreshFromCalculation copies the document's note back.
    auto* note = child<QPlainTextEdit>("mUrok");
    note->setPlainText(u("poznámka"));
    EXPECT_EQ(calc.noteInterest, u("poznámka"));
    child<QLineEdit>("edSazba")->setText(u("5"));
    page.resetInputs();
    EXPECT_TRUE(note->toPlainText().isEmpty());
    EXPECT_TRUE(calc.noteInterest.isEmpty());
    EXPECT_TRUE(child<QLineEdit>("edSazba")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("edCastka")->text().isEmpty());

    calc.noteInterest = u("z dokumentu");
    page.refreshFromCalculation();
    EXPECT_EQ(note->toPlainText(), u("z dokumentu"));
}

TEST_F(InterestPageTest, LinksHandTheirReferenceOver)
{
    // The page has nine link labels. Clicking the § 521 one emits infoSystemRequested once, with
    // two numbers and the web address of that provision.
    QSignalSpy spy(&page, &InterestPage::infoSystemRequested);
    const QList<LinkLabel*> labels = page.findChildren<LinkLabel*>();
    ASSERT_EQ(labels.size(), 9);
    QStringList captions;
    for (LinkLabel* l : labels)
        captions << l->text();
    EXPECT_TRUE(captions.contains(u("§ 521 občanského zákoníku (zrušeno)")));
    EXPECT_TRUE(captions.contains(u("33/2010 Sb. (zrušeno)")));
    for (LinkLabel* l : labels) {
        if (l->text() == u("§ 521 občanského zákoníku (zrušeno)"))
            emit l->clicked();
    }
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 288);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 1640);
    EXPECT_EQ(spy.at(0).at(2).toString(), u("https://www.e-sbirka.cz/sb/1964/40#par_521"));
}

} // namespace
