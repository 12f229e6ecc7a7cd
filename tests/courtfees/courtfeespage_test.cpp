// The page "Soudní poplatky" offscreen: the controls follow the choices, the
// buttons add rows that show the base of their fee, the reset, the memo, the
// Delete key and the link; and the rows are those tolarius-cli prints.
#include "courtfees/ui/courtfeespage.h"

#include "cli/clirun.h"
#include "courtfees/schedules.h"
#include "nodes.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

struct PageFixture : PageHarness<CourtFeesPage> {
    PageFixture()
    {
        page.resize(1000, 600);
        page.prepareFirstActivation();
        page.resetInputs();
        page.show();
    }
};

} // namespace

TEST(CourtFeesPage, SubPagesControlsAndFocusTargets)
{
    PageFixture f;
    QTabWidget* pager = f.page.subPager();
    ASSERT_EQ(pager->count(), 3);
    EXPECT_EQ(pager->tabText(0), QString::fromUtf8("Poplatky za řízení"));
    EXPECT_EQ(pager->tabText(1), QString::fromUtf8("Poplatky za úkony"));
    EXPECT_EQ(pager->tabText(2), QString::fromUtf8("Související předpisy"));
    EXPECT_EQ(f.page.focusTarget(0, false), f.get<TreeComboBox>("cbtreeSPRizeni"));
    EXPECT_EQ(f.page.focusTarget(1, true), f.get<TreeComboBox>("cbtreeSPUkony"));
    EXPECT_EQ(f.page.focusTarget(1, false), nullptr);
    EXPECT_EQ(f.page.focusTarget(2, true), nullptr);

    // After the first activation and the reset: no amount, no counts shown;
    // the acts count holds "1", the proceedings count is empty.
    EXPECT_FALSE(f.shown("edRizeniCastka"));
    EXPECT_FALSE(f.shown("edRizeniPocet"));
    EXPECT_FALSE(f.shown("edUkonyPocet"));
    EXPECT_EQ(f.get<QLineEdit>("edUkonyPocet")->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.get<QLineEdit>("edRizeniPocet")->text().isEmpty());
}

TEST(CourtFeesPage, ProceedingsFollowTheChoiceAndAddRows)
{
    PageFixture f;
    auto* tree = f.get<TreeComboBox>("cbtreeSPRizeni");
    auto* button = f.get<QPushButton>("btnRizeniPridat");

    tree->choose(51); // a category
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(f.get<DatePicker>("dtpSP1")->isEnabled());
    EXPECT_FALSE(f.get<QLineEdit>("edSPPoznamka1")->isEnabled());

    tree->choose(11);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(f.shown("edRizeniCastka"));
    EXPECT_TRUE(f.shown("edRizeniPocet"));
    const QList<QLabel*> labels = f.page.findChildren<QLabel*>();
    auto hasLabel = [&](const char* text) {
        for (QLabel* l : labels)
            if (l->text() == QString::fromUtf8(text) && !l->isHidden())
                return true;
        return false;
    };
    EXPECT_TRUE(hasLabel("Počet nemovitostí:"));
    EXPECT_TRUE(hasLabel("Počet podniků:"));

    tree->choose(2);
    EXPECT_TRUE(f.shown("edRizeniCastka"));
    EXPECT_FALSE(f.shown("edRizeniPocet"));
    EXPECT_TRUE(hasLabel("Částka:"));
    EXPECT_FALSE(hasLabel("Počet nemovitostí:"));

    f.get<DatePicker>("dtpSP1")->setText(QStringLiteral("1.2.2010"));
    f.get<QLineEdit>("edRizeniCastka")->setText(QStringLiteral("1234567"));
    f.get<QLineEdit>("edSPPoznamka1")->setText(QStringLiteral("pozn"));
    button->click();
    EXPECT_TRUE(f.messages.isEmpty());
    const CalcGrid& grid = f.calc.grid(Calculation::CourtProceedings);
    ASSERT_EQ(grid.dataRowCount(), 1);
    EXPECT_EQ(grid.cell(1, 3), QString::fromUtf8("10\u00A0000,00"));
    // The amount stays as typed; the row shows the base the fee was computed from.
    EXPECT_EQ(f.get<QLineEdit>("edRizeniCastka")->text(), QStringLiteral("1234567"));
    EXPECT_EQ(grid.cell(1, 4), QString::fromUtf8("základ 1\u00A0234\u00A0500 Kč; pozn"));
    EXPECT_TRUE(f.calc.isModified());

    f.get<QLineEdit>("edRizeniCastka")->clear();
    button->click();
    EXPECT_EQ(f.messages.texts(), QStringList{QString::fromUtf8("Zadejte částku.")});

    // The Delete key on the grid deletes the row.
    auto* view = f.get<CalcGridView>("grdSoudniPoplatkyRizeni");
    view->setCurrentRow(1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(view->table(), &del);
    EXPECT_EQ(grid.dataRowCount(), 0);
    EXPECT_EQ(grid.rowCounter(), 1);
}

TEST(CourtFeesPage, ActsCountAndConversionError)
{
    PageFixture f;
    auto* tree = f.get<TreeComboBox>("cbtreeSPUkony");
    tree->choose(6);
    EXPECT_TRUE(f.shown("edUkonyPocet"));
    f.get<DatePicker>("dtpSP2")->setText(QStringLiteral("3.3.2010"));
    f.get<QLineEdit>("edUkonyPocet")->setText(QStringLiteral("3"));
    f.get<QPushButton>("btnUkonyPridat")->click();
    EXPECT_EQ(f.calc.grid(Calculation::CourtActs).cell(1, 3), QStringLiteral("150,00"));

    f.get<QLineEdit>("edUkonyPocet")->setText(QStringLiteral("tři"));
    f.get<QPushButton>("btnUkonyPridat")->click();
    EXPECT_EQ(f.messages.lastText(), QString::fromUtf8("„tři“ není číslo."));
    EXPECT_EQ(f.calc.grid(Calculation::CourtActs).dataRowCount(), 1);

    tree->choose(17);
    EXPECT_FALSE(f.shown("edUkonyPocet"));
    tree->choose(5);
    EXPECT_FALSE(f.get<QPushButton>("btnUkonyPridat")->isEnabled());
}

TEST(CourtFeesPage, ResetMemoAndLink)
{
    PageFixture f;
    f.get<TreeComboBox>("cbtreeSPRizeni")->choose(14);
    f.get<QLineEdit>("edRizeniPocet")->setText(QStringLiteral("4"));
    f.get<DatePicker>("dtpSP1")->setText(QStringLiteral("1.1.2010"));
    f.get<TreeComboBox>("cbtreeSPUkony")->choose(6);
    f.get<QLineEdit>("edUkonyPocet")->setText(QStringLiteral("9"));
    f.get<QPlainTextEdit>("mSoudniPoplatky")->setPlainText(QStringLiteral("poznámka"));
    EXPECT_EQ(f.calc.noteCourtFees, QString::fromUtf8("poznámka"));

    f.page.resetInputs();
    EXPECT_EQ(f.get<TreeComboBox>("cbtreeSPRizeni")->currentPosition(), -1);
    EXPECT_TRUE(f.get<TreeComboBox>("cbtreeSPRizeni")->text().isEmpty());
    EXPECT_TRUE(f.get<DatePicker>("dtpSP1")->text().isEmpty());
    EXPECT_TRUE(f.get<QLineEdit>("edRizeniPocet")->text().isEmpty());
    EXPECT_EQ(f.get<QLineEdit>("edUkonyPocet")->text(), QStringLiteral("9"));
    EXPECT_TRUE(f.get<QPlainTextEdit>("mSoudniPoplatky")->toPlainText().isEmpty());
    EXPECT_TRUE(f.calc.noteCourtFees.isEmpty());

    f.calc.noteCourtFees = QStringLiteral("z dokumentu");
    f.page.refreshFromCalculation();
    EXPECT_EQ(f.get<QPlainTextEdit>("mSoudniPoplatky")->toPlainText(), QStringLiteral("z dokumentu"));

    QList<std::pair<int, int>> handed;
    QObject::connect(&f.page, &CourtFeesPage::infoSystemRequested, [&](int document, int part) {
        handed.append({document, part});
    });
    auto* link = f.get<LinkLabel>("lnkSoudniPoplatky");
    EXPECT_EQ(link->text(),
              QString::fromUtf8("Soudní poplatky se řídí úpravou v zák. č. 549/91 Sb., o soudních poplatcích."));
    emit link->clicked();
    EXPECT_EQ(handed, (QList<std::pair<int, int>>{{309, 0}}));
}

TEST(CourtFeesPage, AClaimOf2026ShowsItsBase)
{
    PageFixture f;
    f.get<TreeComboBox>("cbtreeSPRizeni")->choose(32);
    f.get<DatePicker>("dtpSP1")->setText(QStringLiteral("15.03.2026"));
    f.get<QLineEdit>("edRizeniCastka")->setText(QStringLiteral("123456"));
    f.get<QPushButton>("btnRizeniPridat")->click();
    f.get<TreeComboBox>("cbtreeSPRizeni")->choose(2);
    f.get<QLineEdit>("edRizeniCastka")->setText(QStringLiteral("80000"));
    f.get<QPushButton>("btnRizeniPridat")->click();
    EXPECT_TRUE(f.messages.isEmpty()); // no dialog: the rows carry the note
    const CalcGrid& grid = f.calc.grid(Calculation::CourtProceedings);
    ASSERT_EQ(grid.dataRowCount(), 2);
    EXPECT_EQ(grid.cell(1, 3), QString::fromUtf8("6\u00A0173,00"));
    EXPECT_EQ(grid.cell(2, 3), QString::fromUtf8("3\u00A0300,00"));
    EXPECT_EQ(f.get<QLineEdit>("edRizeniCastka")->text(), QStringLiteral("80000"));
    EXPECT_EQ(grid.cell(1, 4), QString::fromUtf8("základ 123\u00A0460 Kč, § 6 odst. 7"));
    // The rounding rests on a rule read with its day: the amount carries no note.
    EXPECT_TRUE(grid.rowSourceNote(1).isEmpty()) << grid.rowSourceNote(1).toStdString();
}

// The window writes the row that tolarius-cli prints for the same inputs:
// the cells and every note on the amount.
TEST(CourtFeesPage, TheWindowShowsWhatTheCommandLinePrints)
{
    struct Case {
        bool acts;
        const char* code;
        const char* date;
        const char* amount;
        const char* count;
    };
    const Case cases[] = {
        {false, "1.8.1", "15.03.2026", "123456", nullptr},  {false, "1.8.3", "15.03.2026", "300000", nullptr},
        {false, "4.1.8", "31.12.2025", "1000000", nullptr}, {false, "1.2.2", "15.03.2026", nullptr, nullptr},
        {false, "1.2.5.5", "23.09.2023", nullptr, "3"},     {true, "20.", "15.03.2026", nullptr, "2"},
        {true, "22.", "15.03.2026", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PageFixture f;
        const ChoiceTree& tree = c.acts ? courtfees::actsSchedule() : courtfees::proceedingsSchedule();
        QString code = QString::fromLatin1(c.code);
        if (code.endsWith(QLatin1Char('.')))
            code.chop(1);
        f.get<TreeComboBox>(c.acts ? "cbtreeSPUkony" : "cbtreeSPRizeni")
            ->choose(positionOf(tree, code.toLatin1().constData()));
        f.get<DatePicker>(c.acts ? "dtpSP2" : "dtpSP1")->setText(QString::fromLatin1(c.date));
        QStringList args{QStringLiteral("court-fee"), c.acts ? QStringLiteral("acts") : QStringLiteral("proceedings"),
                         QString::fromLatin1(c.code), QString::fromLatin1(c.date),
                         QStringLiteral("--note"),    QStringLiteral("pozn")};
        if (c.amount) {
            f.get<QLineEdit>("edRizeniCastka")->setText(QString::fromLatin1(c.amount));
            args << QStringLiteral("--amount") << QString::fromLatin1(c.amount);
        }
        if (c.count) {
            f.get<QLineEdit>(c.acts ? "edUkonyPocet" : "edRizeniPocet")->setText(QString::fromLatin1(c.count));
            args << QStringLiteral("--count") << QString::fromLatin1(c.count);
        }
        f.get<QLineEdit>(c.acts ? "edSPPoznamka2" : "edSPPoznamka1")->setText(QStringLiteral("pozn"));
        f.get<QPushButton>(c.acts ? "btnUkonyPridat" : "btnRizeniPridat")->click();
        ASSERT_TRUE(f.messages.isEmpty()) << f.messages.lastText().toStdString();

        const CalcGrid& grid = f.calc.grid(c.acts ? Calculation::CourtActs : Calculation::CourtProceedings);
        ASSERT_EQ(grid.dataRowCount(), 1);
        QString shown = grid.rowCells(1).mid(1, 4).join(QLatin1Char('\t')) + QLatin1Char('\n');
        for (const QString& note : grid.rowSourceNote(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            shown += QString::fromUtf8("poznámka k částce: ") + note + QLatin1Char('\n');
        const CliRun printed = runCli(args);
        EXPECT_EQ(printed.status, 0) << printed.err.toStdString();
        EXPECT_EQ(printed.out, shown);
    }
}
