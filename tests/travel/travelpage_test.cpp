// The page "Cestovní náhrady" offscreen: the vehicle register through the
// dialog, choosing a vehicle, one trip and one fare through the controls,
// the columns that follow the settings, the reset and the focus rules.
#include "travel/ui/travelpage.h"

#include "pagefixture.h"
#include "shell/codelist.h"
#include "testsupport.h"
#include "travel/codetables.h"
#include "travel/travelvat.h"
#include "widgets/calcgridview.h"
#include "widgets/datepicker.h"
#include "widgets/linklabel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// A program folder of its own, with the shipped code lists unless told
// otherwise; the vehicle file lives beside them.
struct Folder {
    explicit Folder(bool withCodeLists)
    {
        if (withCodeLists)
            for (const char* name : {"amortizace.csv", "phm.csv"})
                QFile::copy(QStringLiteral(TOLARIUS_BIN_DIR) + QLatin1String(name), dir.filePath(QLatin1String(name)));
    }
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QTemporaryDir dir;
};

struct PageFixture : Folder, PageHarness<TravelPage> {
    explicit PageFixture(bool withCodeLists = true)
        : Folder(withCodeLists)
        , PageHarness<TravelPage>(Folder::path())
    {
        settings.locate(Folder::path());
        page.setVehicleDialog([this](const QString& title, const travel::Vehicle& shown) {
            dialogTitles << title;
            dialogShown << shown;
            std::optional<travel::Vehicle> answer;
            if (!answers.isEmpty())
                answer = answers.takeFirst();
            return answer;
        });
        page.resize(1100, 700);
        page.prepareFirstActivation();
        page.resetInputs();
        page.show();
    }

    void addVehicle(const travel::Vehicle& v)
    {
        answers << v;
        get<QPushButton>("btnAddCar")->click();
    }
    void key(QWidget* w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    QComboBox* cbAuto() { return get<QComboBox>("cbAuto"); }
    QString text(const char* name) { return get<QLineEdit>(name)->text(); }
    void type(const char* name, const QString& t) { get<QLineEdit>(name)->setText(t); }

    QList<std::optional<travel::Vehicle>> answers;
    QStringList dialogTitles;
    QList<travel::Vehicle> dialogShown;
};

const travel::Vehicle kSluzebni{QString::fromUtf8("Služební"), QStringLiteral("1AB 2345"), QStringLiteral("6,5"),
                                QStringLiteral("Nafta")};
const travel::Vehicle kOctavia{QStringLiteral("Octavia"), QStringLiteral("2AB 1111"), QStringLiteral("7,1"),
                               QStringLiteral("95 Super")};

} // namespace

TEST(TravelPage, SubPagesFocusHelpAndLinks)
{
    PageFixture f;
    QTabWidget* pager = f.page.subPager();
    EXPECT_EQ(pager->objectName(), QStringLiteral("pagerCestovniNahrady"));
    ASSERT_EQ(pager->count(), 3);
    EXPECT_EQ(pager->tabText(0), QString::fromUtf8("Cestovní náhrady"));
    EXPECT_EQ(pager->tabText(1), QString::fromUtf8("Číselníky"));
    EXPECT_EQ(pager->tabText(2), QString::fromUtf8("Související předpisy"));
    EXPECT_EQ(f.page.focusTarget(0, true), f.get<DatePicker>("dtDatumJizdy")->lineEdit());
    EXPECT_EQ(f.page.focusTarget(1, false), f.get<QTableView>("grdCars"));
    EXPECT_EQ(f.page.focusTarget(2, true), nullptr);
    EXPECT_EQ(f.page.helpTopic(0), 7);
    EXPECT_EQ(f.page.helpTopic(1), 8);

    auto* link = f.get<LinkLabel>("lnkCestovniNahrady1");
    ASSERT_NE(link, nullptr);
    QList<std::pair<int, int>> requested;
    QObject::connect(&f.page, &CalculatorPage::infoSystemRequested, [&](int document, int part) {
        requested.append({document, part});
    });
    emit link->clicked();
    EXPECT_EQ(requested, (QList<std::pair<int, int>>{{13986, 1124}}));
}

TEST(TravelPage, VehicleRegisterThroughTheDialog)
{
    PageFixture f;
    f.addVehicle(kSluzebni);
    f.addVehicle(kOctavia);
    f.answers << std::nullopt; // "Storno"
    f.get<QPushButton>("btnAddCar")->click();
    EXPECT_EQ(f.dialogTitles, QStringList({"Přidat automobil", "Přidat automobil", "Přidat automobil"}));
    EXPECT_EQ(f.page.vehicles().count(), 2);
    QStringList items;
    for (int i = 0; i < f.cbAuto()->count(); ++i)
        items << f.cbAuto()->itemText(i);
    EXPECT_EQ(items, QStringList({QString::fromUtf8("Služební - 1AB 2345"), "Octavia - 2AB 1111"}));
    EXPECT_EQ(f.cbAuto()->currentIndex(), -1);
    EXPECT_EQ(codelist::load(f.settings.vehicleFile()).size(), 2);

    // Editing the selected (last added) vehicle shows it and rewrites it.
    auto* grid = f.get<QTableView>("grdCars");
    EXPECT_EQ(grid->model()->data(grid->model()->index(1, 0)).toInt(), 2); // the number column
    f.answers << travel::Vehicle{"Octavia", "2AB 1111", "6,9", "Nafta"};
    f.get<QPushButton>("btnEditCar")->click();
    EXPECT_EQ(f.dialogTitles.last(), QString::fromUtf8("Editovat automobil"));
    EXPECT_EQ(f.dialogShown.last().consumption, QStringLiteral("7,1"));
    EXPECT_EQ(codelist::load(f.settings.vehicleFile()).at(1).at(2), QStringLiteral("6,9"));

    // The Delete key removes the selected vehicle, "Smazat" the next one.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    f.key(grid, Qt::Key_Delete);
    ASSERT_EQ(f.cbAuto()->count(), 1);
    EXPECT_EQ(f.cbAuto()->itemText(0), QStringLiteral("Octavia - 2AB 1111"));
    f.get<QPushButton>("btnDelCar")->click();
    EXPECT_EQ(f.cbAuto()->count(), 0);
    QFile file(f.settings.vehicleFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray());
    EXPECT_TRUE(f.messages.isEmpty());
}

TEST(TravelPage, OneTripAndOneFareThroughTheControls)
{
    PageFixture f;
    f.addVehicle(kSluzebni);
    f.get<DatePicker>("dtDatumJizdy")->setText(QStringLiteral("15.3.2011"));
    EXPECT_EQ(f.text("edAmortizace"), QStringLiteral("3,70")); // the date alone fills the rate
    f.cbAuto()->setCurrentIndex(0);
    f.page.chooseVehicle(0);
    EXPECT_EQ(f.text("edPalivo"), QStringLiteral("30,80"));
    EXPECT_EQ(f.text("edSpotreba"), QStringLiteral("6,5"));
    f.type("edKm", QStringLiteral("100"));
    f.type("edPopisNahrada", QStringLiteral("Brno"));
    f.get<QPushButton>("btnCestovniNahrady")->click();
    ASSERT_TRUE(f.messages.isEmpty()) << f.messages.lastText().toStdString();
    const CalcGrid& trips = f.calc.grid(Calculation::Travel);
    ASSERT_EQ(trips.dataRowCount(), 1);
    // 6,5 l × 30,80 = 200,20; 100 km × 3,70 = 370,00; the standard rate as
    // the settings ship: 20 % VAT of 570,20
    EXPECT_EQ(trips.rowCells(1).mid(1), QStringList({"15.3.2011", QString::fromUtf8("Služební - 1AB 2345"), "100",
                                                     "200,20", "370,00", "570,20", "114,04", "684,24", "Brno"}));
    EXPECT_EQ(f.text("edKm"), QStringLiteral("100")); // kept for the next trip

    // A refused trip empties and focuses the field.
    f.type("edKm", QStringLiteral("1 234"));
    f.get<QPushButton>("btnCestovniNahrady")->click();
    EXPECT_EQ(f.messages.lastText(), QString::fromUtf8("Chybně zadaný počet kilometrů."));
    EXPECT_TRUE(f.text("edKm").isEmpty());
    EXPECT_EQ(f.page.focusWidget(), f.get<QLineEdit>("edKm"));

    // The fare date sets the VAT; the amount with VAT is written back.
    f.get<DatePicker>("dtDatumJizdne")->setText(QStringLiteral("2.1.2010"));
    EXPECT_EQ(f.text("edDPHJizdne"), QStringLiteral("20"));
    f.type("edCastkaBezJizdne", QStringLiteral("100"));
    f.get<QPushButton>("btnJizdne")->click();
    EXPECT_EQ(f.calc.grid(Calculation::ProvenFares).rowCells(1).mid(1),
              QStringList({"2.1.2010", "100,00", "20,00", "120,00", ""}));
    EXPECT_EQ(f.text("edCastkaSJizdne"), QStringLiteral("120"));
    // The reduced rate only where the user turns it on.
    f.settings.setReducedTravelRate(true);
    f.get<DatePicker>("dtDatumJizdne")->setText(QStringLiteral("3.1.2010"));
    EXPECT_EQ(f.text("edDPHJizdne"), QStringLiteral("10"));

    // The Delete key in the fare grid removes the fare only.
    auto* fares = f.get<CalcGridView>("grdProkazaneJizdne");
    emit fares->deleteRequested(1);
    EXPECT_EQ(f.calc.grid(Calculation::ProvenFares).dataRowCount(), 0);
    EXPECT_EQ(trips.dataRowCount(), 1);

    // The note is the calculation's.
    f.get<QPlainTextEdit>("mCestovniNahrady")->setPlainText(QStringLiteral("cesta k soudu"));
    EXPECT_EQ(f.calc.noteTravel, QStringLiteral("cesta k soudu"));
}

TEST(TravelPage, ColumnsFollowVatPayerAndAmortisation)
{
    PageFixture f;
    auto* trips = f.get<CalcGridView>("grdCestovniNahrady");
    auto* fares = f.get<CalcGridView>("grdProkazaneJizdne");
    EXPECT_FALSE(trips->isColumnHidden(5));
    EXPECT_FALSE(trips->isColumnHidden(7));
    f.settings.setVatPayer(false);
    EXPECT_TRUE(trips->isColumnHidden(7));
    EXPECT_TRUE(trips->isColumnHidden(8));
    EXPECT_TRUE(fares->isColumnHidden(3));
    EXPECT_TRUE(fares->isColumnHidden(4));
    EXPECT_FALSE(trips->isColumnHidden(6));
    f.settings.setUseAmortisation(false);
    EXPECT_TRUE(trips->isColumnHidden(5));
    f.settings.setVatPayer(true);
    f.settings.setUseAmortisation(true);
    EXPECT_FALSE(trips->isColumnHidden(5));
    EXPECT_FALSE(trips->isColumnHidden(8));
    EXPECT_EQ(trips->table()->columnWidth(5), 74);
}

TEST(TravelPage, ResetWithoutCodeListsWarnsAndGoesOn)
{
    PageFixture f(false);
    ASSERT_EQ(f.messages.entries().size(), 2);
    EXPECT_TRUE(f.messages.texts().at(0).contains(QStringLiteral("amortizace.csv")));
    EXPECT_TRUE(f.messages.texts().at(1).contains(QStringLiteral("phm.csv")));
    EXPECT_TRUE(QFile::exists(f.settings.vehicleFile())); // the register was still loaded (created)
    EXPECT_EQ(f.text("edDPHJizdne"),
              QString::number(travel::TravelVatRate(QDate::currentDate(), f.settings.reducedTravelRate())));
    f.get<DatePicker>("dtDatumJizdy")->setText(QStringLiteral("15.3.2011"));
    EXPECT_TRUE(f.text("edAmortizace").isEmpty());
}

TEST(TravelPage, ResetEmptiesTheInputsAndTheChoice)
{
    PageFixture f;
    f.addVehicle(kSluzebni);
    f.get<DatePicker>("dtDatumJizdy")->setText(QStringLiteral("15.3.2011"));
    f.cbAuto()->setCurrentIndex(0);
    f.page.chooseVehicle(0);
    f.type("edKm", QStringLiteral("12"));
    f.type("edCastkaSJizdne", QStringLiteral("12"));
    f.get<QPlainTextEdit>("mCestovniNahrady")->setPlainText(QStringLiteral("x"));
    f.page.resetInputs();
    for (const char* name : {"edKm", "edAmortizace", "edPalivo", "edSpotreba", "edPopisNahrada", "edCastkaBezJizdne",
                             "edCastkaSJizdne", "edPopisJizdne"})
        EXPECT_TRUE(f.text(name).isEmpty()) << name;
    EXPECT_TRUE(f.get<DatePicker>("dtDatumJizdy")->text().isEmpty());
    EXPECT_EQ(f.cbAuto()->currentIndex(), -1);
    EXPECT_EQ(f.cbAuto()->count(), 1); // read again from the file
    EXPECT_TRUE(f.calc.noteTravel.isEmpty());
}

TEST(TravelPage, ANewTripDateRefreshesThePriceAndTheRowNamesAnUnverifiedFigure)
{
    PageFixture f;
    f.addVehicle(kOctavia);
    f.addVehicle(
        {QStringLiteral("Enyaq"), QStringLiteral("2EL 0001"), QStringLiteral("16,5"), travel::electricityFuel()});
    auto* date = f.get<DatePicker>("dtDatumJizdy");
    date->setText(QStringLiteral("15.06.2026"));
    f.cbAuto()->setCurrentIndex(0);
    f.page.chooseVehicle(0);
    EXPECT_EQ(f.text("edPalivo"), QStringLiteral("34,70"));
    date->setText(QStringLiteral("15.06.2020"));
    EXPECT_EQ(f.text("edPalivo"), QStringLiteral("32,00"));
    EXPECT_EQ(f.text("edAmortizace"), QStringLiteral("4,20"));

    // 2007: the basic rate is there, and the row says it was not verified.
    date->setText(QStringLiteral("15.06.2007"));
    EXPECT_EQ(f.text("edAmortizace"), QStringLiteral("3,80"));
    EXPECT_EQ(f.text("edPalivo"), QStringLiteral("28,10"));
    f.type("edKm", QStringLiteral("100"));
    f.get<QPushButton>("btnCestovniNahrady")->click();
    ASSERT_TRUE(f.messages.isEmpty()) << f.messages.lastText().toStdString();
    const CalcGrid& trips = f.calc.grid(Calculation::Travel);
    ASSERT_EQ(trips.dataRowCount(), 1);
    EXPECT_TRUE(trips.rowSourceNote(1).contains(QStringLiteral("3,80 Kč/km od 01.01.2007")))
        << trips.rowSourceNote(1).toStdString();
    const QModelIndex amount = trips.index(0, 6);
    EXPECT_TRUE(trips.data(amount, Qt::ToolTipRole).toString().contains(trips.rowSourceNote(1)));

    // The units follow the vehicle's fuel.
    EXPECT_EQ(f.get<QLineEdit>("edPalivo")->parentWidget()->findChild<QLabel*>()->text(), QStringLiteral("Kč/l"));
    f.cbAuto()->setCurrentIndex(1);
    f.page.chooseVehicle(1);
    EXPECT_EQ(f.text("edSpotreba"), QStringLiteral("16,5"));
    EXPECT_EQ(f.get<QLineEdit>("edPalivo")->parentWidget()->findChild<QLabel*>()->text(), QString::fromUtf8("Kč/kWh"));
    EXPECT_EQ(f.get<QLineEdit>("edSpotreba")->parentWidget()->findChild<QLabel*>()->text(),
              QStringLiteral("kWh/100 km"));
}

TEST(TravelPage, AnUnreadableRegisterIsShownAsSuchAndKeptWhole)
{
    PageFixture f;
    f.addVehicle(kSluzebni);
    f.addVehicle(kOctavia);
    const QString path = f.settings.vehicleFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(file.resize(codelist::kMaxFileSize + 1)); // sparse; cannot be read any more
    file.close();

    f.page.resetInputs();
    auto* why = f.get<QLabel>("lbVozidlaNenactena");
    EXPECT_FALSE(why->isHidden());
    EXPECT_TRUE(why->text().contains(QStringLiteral("16 MB"))) << why->text().toStdString();
    EXPECT_EQ(f.cbAuto()->count(), 0);
    f.answers << travel::Vehicle{QStringLiteral("Nové"), QStringLiteral("9Z9"), QStringLiteral("6"), QString()};
    const qsizetype asked = f.dialogTitles.size();
    f.get<QPushButton>("btnAddCar")->click();
    EXPECT_EQ(f.dialogTitles.size(), asked); // no dialog asked in vain
    EXPECT_TRUE(f.messages.lastText().contains(QStringLiteral("cars.csv")));
    EXPECT_EQ(QFileInfo(path).size(), codelist::kMaxFileSize + 1);

    // Once the file reads again, the next change keeps every vehicle.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(bytes.size()));
    file.close();
    f.get<QPushButton>("btnAddCar")->click();
    EXPECT_TRUE(why->isHidden());
    EXPECT_EQ(f.cbAuto()->count(), 3);
    EXPECT_EQ(codelist::loadOwn(path).size(), 3);
}

TEST(TravelPage, FitsTheWindowsDefaultSize)
{
    // 1018 x 674 is what the main window's default 1180 x 760 leaves the page.
    PageFixture f;
    f.page.resize(1018, 674);
    f.addVehicle({QString::fromUtf8("Mercedes-Benz E 220 d kombi"), QStringLiteral("1AB 2345"), QStringLiteral("6,5"),
                  QStringLiteral("Nafta")});
    f.addVehicle({QString::fromUtf8("Škoda Enyaq iV 80"), QStringLiteral("3EL 0001"), QStringLiteral("16,5"),
                  travel::electricityFuel()});
    f.page.subPager()->setCurrentIndex(1);
    QApplication::processEvents();
    for (const char* name : {"grdCars", "grdPHM"}) {
        SCOPED_TRACE(name);
        auto* view = f.get<QTableView>(name);
        int columns = 0;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            columns += view->columnWidth(c);
        EXPECT_LE(columns, view->viewport()->width()); // no column cut
    }

    // The fare grid shows its header, a few fares and the sum row.
    f.page.subPager()->setCurrentIndex(0);
    QApplication::processEvents();
    auto* fares = f.get<CalcGridView>("grdProkazaneJizdne");
    EXPECT_GE(fares->height(), 7 * fares->fontMetrics().height());
    const QRect inPage(fares->mapTo(&f.page, QPoint(0, 0)), fares->size());
    EXPECT_TRUE(f.page.rect().contains(inPage));
}

// The reduced VAT rate on travel compensation ships off. A user whose
// settings still have it on is told once, when the page is first shown; the
// settings remember it, and a later start says nothing. The setting itself
// is left as the user has it.
TEST(TravelPage, TellsOnceThatTheReducedRateIsOn)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    QFile ini(program.filePath(QStringLiteral("Product.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SetUp]\nDPH=1\nSnizenaSazba=1\n");
    ini.close();
    const QString folder = program.path() + QLatin1Char('/');
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "next start");
        PageHarness<TravelPage> h(folder);
        h.settings.locate(folder);
        h.page.prepareFirstActivation();
        h.page.resetInputs();
        h.messages.clear();
        EXPECT_TRUE(h.page.finishFirstActivation());
        EXPECT_TRUE(h.settings.reducedTravelRate());
        EXPECT_TRUE(h.settings.reducedRateTold());
        if (first) {
            ASSERT_EQ(h.messages.entries().size(), 1);
            EXPECT_EQ(h.messages.lastText(), travel::reducedRateNotice());
            EXPECT_EQ(h.messages.entries().last().kind, msg::code(msg::Kind::InformationIcon));
        } else {
            EXPECT_TRUE(h.messages.isEmpty()) << h.messages.lastText().toStdString();
        }
    }
}

TEST(TravelPage, SaysNothingWhenTheReducedRateIsOff)
{
    PageFixture f; // settings as they ship
    f.messages.clear();
    f.page.finishFirstActivation();
    EXPECT_FALSE(f.settings.reducedTravelRate());
    EXPECT_TRUE(f.messages.isEmpty());
    EXPECT_FALSE(f.settings.reducedRateTold());
}
