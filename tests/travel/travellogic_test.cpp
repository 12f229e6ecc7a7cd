// Trips and fares: the computation, the checks in their order, the lookups
// on choosing a vehicle and changing a date, and deleting rows.
#include "shell/calculation.h"
#include "shell/messages.h"
#include "testsupport.h"
#include "travel/codetables.h"
#include "travel/travellogic.h"
#include "travel/vehicles.h"

#include <QTemporaryDir>

using namespace travel;

namespace {

const QString kNbsp(QChar(0x00A0));

TripForm trip(const char* date = "15.3.2011")
{
    TripForm f;
    f.date = QString::fromUtf8(date);
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    f.km = QStringLiteral("100");
    f.consumption = QStringLiteral("6,5");
    f.fuelPrice = QStringLiteral("29,90");
    f.amortisation = QStringLiteral("3,90");
    f.note = QStringLiteral("Brno");
    return f;
}

QStringList cells(const CalcGrid& grid, int row)
{
    return grid.rowCells(row).mid(1);
}

} // namespace

TEST(TravelTrip, TheWorkedExamples)
{
    struct Case {
        TripSettings settings;
        QStringList tail; // columns 4 to 8
    };
    const Case cases[] = {
        {{true, false}, {"194,35", "390,00", "584,35", "116,87", "701,22"}},
        {{true, true}, {"194,35", "390,00", "584,35", "58,44", "642,79"}},
        // without amortisation the hidden column still holds the amount
        {{false, false}, {"194,35", "390,00", "194,35", "38,87", "233,22"}},
    };
    for (const Case& c : cases) {
        Calculation calc;
        RecordingMessages messages;
        TripForm f = trip();
        const AddOutcome out = btnCestovniNahradyClick(f, c.settings, calc, messages);
        ASSERT_TRUE(out.added) << messages.lastText().toStdString();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(calc.isModified());
        const CalcGrid& g = calc.grid(Calculation::Travel);
        EXPECT_EQ(cells(g, out.row),
                  QStringList({"15.3.2011", QString::fromUtf8("Služební - 1AB 2345"), "100"}) + c.tail
                      + QStringList{"Brno"});
        EXPECT_EQ(g.rowCounter(), 2);
        // the fields keep their texts for the next trip
        EXPECT_EQ(f.km, QStringLiteral("100"));
    }
}

TEST(TravelTrip, HeldToFourDecimalsWithTiesToEven)
{
    // 0,00005 of a crown is the tie: 1 km at 0,00005 Kč fuel-free rate.
    const TripAmounts a = tripAmounts(1, 0, 0, 0.00005, true, 20);
    EXPECT_EQ(a.basic, 0.0); // the rate itself was held as 0,0000
    const TripAmounts b = tripAmounts(1, 0, 0, 0.00015, true, 20);
    EXPECT_DOUBLE_EQ(b.net, 0.0002);
    // VAT of 0,0025 at 10 % is 0,00025: the tie goes to 0,0002
    const TripAmounts c = tripAmounts(1, 0, 0, 0.0025, true, 10);
    EXPECT_DOUBLE_EQ(c.vat, 0.0002);
    EXPECT_DOUBLE_EQ(c.total, 0.0027);
}

TEST(TravelTrip, ChecksInOrderWithTheFieldEmptied)
{
    struct Case {
        const char* what;
        std::function<void(TripForm&)> change;
        bool useAmortisation;
        const char* message;
        Field focus;
    };
    const Case cases[] = {
        {"no date", [](TripForm& f) { f.date.clear(); f.vehicle.clear(); }, true, "Zadejte datum.", Field::None},
        {"no vehicle", [](TripForm& f) { f.vehicle.clear(); f.km.clear(); }, true, "Vyberte vozidlo.", Field::None},
        {"no km", [](TripForm& f) { f.km.clear(); f.date = "x"; }, true, "Zadejte počet kilometrů.", Field::None},
        {"bad date", [](TripForm& f) { f.date = "31.2.2011"; f.km = "x"; }, true, "Chybně zadané datum.",
         Field::TripDate},
        {"km with a blank", [](TripForm& f) { f.km = "1 234"; }, true, "Chybně zadaný počet kilometrů.", Field::Km},
        {"km -1", [](TripForm& f) { f.km = "-1"; }, true, "Chybně zadaný počet kilometrů.", Field::Km},
        {"rate", [](TripForm& f) { f.amortisation.clear(); f.fuelPrice = "x"; }, true,
         "Chybně zadaná amortizace.", Field::Amortisation},
        {"rate unused", [](TripForm& f) { f.amortisation.clear(); f.fuelPrice = "x"; }, false,
         "Chybně zadaná cena paliva.", Field::FuelPrice},
        {"price", [](TripForm& f) { f.fuelPrice = "29.90"; }, true, "Chybně zadaná cena paliva.", Field::FuelPrice},
        {"consumption", [](TripForm& f) { f.consumption = "-1"; }, true, "Chybně zadaná spotřeba.",
         Field::Consumption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculation calc;
        RecordingMessages messages;
        TripForm f = trip();
        c.change(f);
        const TripForm before = f;
        const AddOutcome out = btnCestovniNahradyClick(f, {c.useAmortisation, true}, calc, messages);
        EXPECT_FALSE(out.added);
        EXPECT_TRUE(calc.isModified()); // a refused press marks the calculation too
        EXPECT_EQ(calc.grid(Calculation::Travel).dataRowCount(), 0);
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(messages.entries()[0].kind, msg::code(msg::Kind::Warning));
        EXPECT_EQ(out.focus, c.focus);
        const QString TripForm::*emptied = nullptr;
        switch (c.focus) {
        case Field::TripDate: emptied = &TripForm::date; break;
        case Field::Km: emptied = &TripForm::km; break;
        case Field::Amortisation: emptied = &TripForm::amortisation; break;
        case Field::FuelPrice: emptied = &TripForm::fuelPrice; break;
        case Field::Consumption: emptied = &TripForm::consumption; break;
        default: break;
        }
        if (emptied)
            EXPECT_TRUE((f.*emptied).isEmpty());
        else
            EXPECT_EQ(f.date, before.date);
    }
}

TEST(TravelTrip, WithoutAmortisationAnUnreadableRateCountsAsNone)
{
    Calculation calc;
    RecordingMessages messages;
    TripForm f = trip();
    f.amortisation.clear();
    ASSERT_TRUE(btnCestovniNahradyClick(f, {false, false}, calc, messages).added);
    EXPECT_EQ(calc.grid(Calculation::Travel).cell(1, 5), QStringLiteral("0,00"));
    EXPECT_EQ(calc.grid(Calculation::Travel).cell(1, 6), QStringLiteral("194,35"));
}

TEST(TravelTrip, VatByTheTripDate)
{
    struct Case {
        const char* date;
        bool reduced;
        const char* vat;
    };
    const Case cases[] = {{"1.1.2010", false, "111,03"}, {"1.1.2010", true, "52,59"},
                          {"2.1.2010", false, "116,87"}, {"2.1.2010", true, "58,44"},
                          {"1.1.2008", true, "29,22"},   {"2.1.2008", true, "52,59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        Calculation calc;
        RecordingMessages messages;
        TripForm f = trip(c.date);
        ASSERT_TRUE(btnCestovniNahradyClick(f, {true, c.reduced}, calc, messages).added);
        EXPECT_EQ(calc.grid(Calculation::Travel).cell(1, 7), QString::fromUtf8(c.vat));
    }
}

TEST(TravelFare, TheWorkedExamples)
{
    struct Case {
        const char* without;
        const char* vat;
        const char* with;
        QStringList row; // columns 2 to 4
        const char* withAfter;
    };
    const Case cases[] = {
        {"100", "10", "", {"100,00", "10,00", "110,00"}, "110"},
        {"", "21", "121", {"100,00", "21,00", "121,00"}, "121"},
        // the amount without VAT wins while it is filled
        {"100", "21", "500", {"100,00", "21,00", "121,00"}, "121"},
        {"1234,5", "0", "", {"1" + kNbsp + "234,50", "0,00", "1" + kNbsp + "234,50"}, "1234,5"},
        {"33,33", "15", "", {"33,33", "5,00", "38,33"}, "38,3295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.without);
        Calculation calc;
        RecordingMessages messages;
        FareForm f{QStringLiteral("1.6.2011"), QString::fromUtf8(c.without), QString::fromUtf8(c.vat),
                   QString::fromUtf8(c.with), QStringLiteral("vlak")};
        const AddOutcome out = btnJizdneClick(f, calc, messages);
        ASSERT_TRUE(out.added) << messages.lastText().toStdString();
        EXPECT_EQ(cells(calc.grid(Calculation::ProvenFares), out.row),
                  QStringList{"1.6.2011"} + c.row + QStringList{"vlak"});
        EXPECT_EQ(f.with, QString::fromUtf8(c.withAfter));
    }
}

TEST(TravelFare, ChecksInOrder)
{
    struct Case {
        FareForm form;
        const char* message;
        Field focus;
    };
    const Case cases[] = {
        {{"", "", "", "", ""}, "Zadejte datum.", Field::None},
        {{"x", "", "", "", ""}, "Zadejte částku.", Field::None},
        {{"x", "1", "", "", ""}, "Zadejte DPH.", Field::None},
        {{"x", "y", "z", "", ""}, "Chybně zadané datum.", Field::FareDate},
        {{"1.1.2011", "y", "z", "", ""}, "Chybně zadané jízdné.", Field::Without},
        {{"1.1.2011", "1 000", "20", "", ""}, "Chybně zadané jízdné.", Field::Without},
        {{"1.1.2011", "10", "z", "", ""}, "Chybně zadané DPH.", Field::Vat},
        {{"1.1.2011", "", "-100", "121", ""}, "Chybně zadané DPH.", Field::Vat},
        {{"1.1.2011", "", "20", "abc", ""}, "Chybně zadaná částka s DPH.", Field::With},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Calculation calc;
        RecordingMessages messages;
        FareForm f = c.form;
        const AddOutcome out = btnJizdneClick(f, calc, messages);
        EXPECT_FALSE(out.added);
        EXPECT_TRUE(calc.isModified());
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(calc.grid(Calculation::ProvenFares).dataRowCount(), 0);
    }
}

TEST(TravelFare, DateSetsTheVatAndTheResetUsesToday)
{
    FareForm f;
    resetFareForm(f, true, QDate(2026, 12, 13));
    EXPECT_EQ(f.vat, QStringLiteral("12"));
    resetFareForm(f, false, QDate(2026, 12, 13));
    EXPECT_EQ(f.vat, QStringLiteral("21"));
    f.date = QStringLiteral("1.1.2010");
    dtDatumJizdneChange(f, true);
    EXPECT_EQ(f.vat, QStringLiteral("9"));
    f.date = QStringLiteral("1.1.20");
    dtDatumJizdneChange(f, false);
    EXPECT_EQ(f.vat, QStringLiteral("21")); // 2020
    f.date = QStringLiteral("1.13.2010");
    dtDatumJizdneChange(f, true);
    EXPECT_EQ(f.vat, QStringLiteral("21")); // not a date: kept
}

TEST(TravelRows, DeletingAFareLeavesTheTripsAlone)
{
    Calculation calc;
    RecordingMessages messages;
    TripForm t = trip();
    ASSERT_TRUE(btnCestovniNahradyClick(t, {}, calc, messages).added);
    FareForm f{QStringLiteral("1.6.2011"), QStringLiteral("100"), QStringLiteral("10"), QString(), QString()};
    ASSERT_TRUE(btnJizdneClick(f, calc, messages).added);
    calc.setModified(false);
    EXPECT_TRUE(deleteFareRow(calc, 1));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(calc.grid(Calculation::ProvenFares).dataRowCount(), 0);
    EXPECT_EQ(calc.grid(Calculation::ProvenFares).rowCounter(), 1);
    EXPECT_EQ(calc.grid(Calculation::Travel).dataRowCount(), 1);
    EXPECT_EQ(calc.grid(Calculation::Travel).sumText(8), QStringLiteral("642,79"));
    EXPECT_FALSE(deleteFareRow(calc, 1));
    f.without = QStringLiteral("50");
    EXPECT_EQ(btnJizdneClick(f, calc, messages).row, 1);
}

namespace {

struct Lookups {
    Lookups()
    {
        vehicles.load(dir.filePath(QStringLiteral("cars.csv")));
        const QString path = dir.filePath(QStringLiteral("cars.csv"));
        vehicles.add({QString::fromUtf8("Služební"), "1AB 2345", "6,5", "Nafta"}, path, messages);
        vehicles.add({"Plyn", "3C3 3333", "9", "LPG"}, path, messages);
        vehicles.add({"", "", "1", "Nafta"}, path, messages);
    }
    QTemporaryDir dir;
    RecordingMessages messages;
    VehicleRegister vehicles;
    CodeTable basic{basicRateHeaders(), {{"01.01.2010", "3,90"}, {"01.07.2008", "4,10"}}};
    CodeTable fuel{fuelPriceHeaders(), {{"01.01.2010", "28,50", "", "", "28,70", "30,70", "27,20"}}};
};

} // namespace

TEST(TravelVehicleChoice, FillsRateFuelPriceAndConsumption)
{
    Lookups l;
    TripForm f;
    f.date = QStringLiteral("15.3.2010");
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    EXPECT_EQ(cbAutoChange(f, l.vehicles, l.basic, l.fuel, l.messages), Field::None);
    EXPECT_EQ(f.amortisation, QStringLiteral("3,90"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("27,20"));
    EXPECT_EQ(f.consumption, QStringLiteral("6,5"));

    // a fuel without a column and a date before every fuel period leave the
    // price as it was
    f.vehicle = QStringLiteral("Plyn - 3C3 3333");
    f.fuelPrice = QStringLiteral("25");
    cbAutoChange(f, l.vehicles, l.basic, l.fuel, l.messages);
    EXPECT_EQ(f.fuelPrice, QStringLiteral("25"));
    EXPECT_EQ(f.consumption, QStringLiteral("9"));
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    f.date = QStringLiteral("15.3.2009");
    cbAutoChange(f, l.vehicles, l.basic, l.fuel, l.messages);
    EXPECT_EQ(f.amortisation, QStringLiteral("4,10"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("25"));

    // a vehicle without name and plate fills nothing
    f.vehicle = QStringLiteral(" - ");
    f.consumption = QStringLiteral("6,5");
    cbAutoChange(f, l.vehicles, l.basic, l.fuel, l.messages);
    EXPECT_EQ(f.consumption, QStringLiteral("6,5"));
    EXPECT_TRUE(l.messages.isEmpty());

    // changing the date refreshes the rate; a price the user typed stays;
    // a date before every period keeps the rate
    f.date = QStringLiteral("2.2.2010");
    f.fuelPrice = QStringLiteral("30");
    dtDatumJizdyChange(f, l.vehicles, l.basic, l.fuel);
    EXPECT_EQ(f.amortisation, QStringLiteral("3,90"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("30"));
    f.date = QStringLiteral("30.6.2008");
    dtDatumJizdyChange(f, l.vehicles, l.basic, l.fuel);
    EXPECT_EQ(f.amortisation, QStringLiteral("3,90"));
}

TEST(TravelVehicleChoice, NeedsADateThatReads)
{
    Lookups l;
    TripForm f;
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    EXPECT_EQ(cbAutoChange(f, l.vehicles, l.basic, l.fuel, l.messages), Field::None);
    EXPECT_EQ(l.messages.texts(), QStringList{QString::fromUtf8("Zadejte datum.")});
    EXPECT_TRUE(f.vehicle.isEmpty());
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    f.date = QStringLiteral("32.1.2010");
    EXPECT_EQ(cbAutoChange(f, l.vehicles, l.basic, l.fuel, l.messages), Field::TripDate);
    EXPECT_EQ(l.messages.lastText(), QString::fromUtf8("Chybně zadané datum."));
    EXPECT_TRUE(f.date.isEmpty());
    EXPECT_TRUE(f.consumption.isEmpty());
}
