// Trips and fares: the computation, the checks in their order, the lookups
// on choosing a vehicle and changing a date, and deleting rows.
#include "shell/calculation.h"
#include "shell/messages.h"
#include "testsupport.h"
#include "travel/codetables.h"
#include "travel/travellogic.h"
#include "travel/vehicles.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>

using namespace travel;

namespace {

// A no-break space. The grid groups thousands with it, as in "1 234,50" below, while the form
// fields stay ungrouped.
const QString kNbsp(QChar(0x00A0));

// A trip form that passes every check. Each test breaks one or two of its fields. The date has a
// one-digit month, as a user might type it.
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

// Drops the first cell of a grid row. The "columns 4 to 8" comments count that dropped cell as
// column 0, so the date is column 1.
QStringList cells(const CalcGrid& grid, int row)
{
    return grid.rowCells(row).mid(1);
}

} // namespace

// Column 4 is the fuel cost: 100 km × 6,5 per 100 km × 29,90 = 194,35. Column 5 is 100 × 3,90 =
// 390,00, and column 6 is their sum 584,35. On 15.3.2011 VAT is 20 % = 116,87, total 701,22. The
// reduced 10 % gives 58,435, shown as 58,44, total 642,79. Without amortisation, VAT is taken on
// 194,35 only: 38,87, total 233,22.
TEST(TravelTrip, TheWorkedExamples)
{
    struct Case {
        // The first flag switches amortisation on, the second asks for the reduced VAT rate.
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
        const AddOutcome out = addTrip(f, c.settings, calc, messages);
        ASSERT_TRUE(out.added) << messages.lastText().toStdString();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(calc.isModified());
        const CalcGrid& g = calc.grid(Calculation::Travel);
        EXPECT_EQ(cells(g, out.row), QStringList({"15.3.2011", QString::fromUtf8("Služební - 1AB 2345"), "100"})
                                         + c.tail + QStringList{"Brno"});
        // The counter holds the number the next row will take: 2 after one trip, and 1 on an empty
        // grid.
        EXPECT_EQ(g.rowCounter(), 2);
        // the fields keep their texts for the next trip
        EXPECT_EQ(f.km, QStringLiteral("100"));
    }
}

// Judging by where each value lands, the fourth argument is the rate per km and the last is the
// VAT percent, with the fuel arguments at zero. Each step is rounded to four decimals with ties
// going to the even digit. 0,00005 becomes 0,0000, and 0,00015 becomes 0,0002.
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
    // The total is 0,0025 + 0,0002 after VAT was rounded, not 0,0025 × 1,1.
    EXPECT_DOUBLE_EQ(c.total, 0.0027);
}

// Each case breaks the field under test plus one that is checked later, so the earlier check must
// win. Missing date, vehicle and km come first and focus no field. Then the date, km, rate, price
// and consumption are read; a field that fails is emptied and returned as the focus.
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
        {"no date",
         [](TripForm& f) {
             f.date.clear();
             f.vehicle.clear();
         },
         true, "Zadejte datum.", Field::None},
        {"no vehicle",
         [](TripForm& f) {
             f.vehicle.clear();
             f.km.clear();
         },
         true, "Vyberte vozidlo.", Field::None},
        {"no km",
         [](TripForm& f) {
             f.km.clear();
             // The bad date is also present, yet the missing km is reported: every presence check
             // runs before any reading.
             f.date = "x";
         },
         true, "Zadejte počet kilometrů.", Field::None},
        {"bad date",
         [](TripForm& f) {
             f.date = "31.2.2011";
             // An unreadable date is reported before the unreadable km.
             f.km = "x";
         },
         true, "Chybně zadané datum.", Field::TripDate},
        {"km with a blank", [](TripForm& f) { f.km = "1 234"; }, true, "Chybně zadaný počet kilometrů.", Field::Km},
        {"km -1", [](TripForm& f) { f.km = "-1"; }, true, "Chybně zadaný počet kilometrů.", Field::Km},
        {"rate",
         [](TripForm& f) {
             // The empty rate is refused only when amortisation is used. The next case makes the
             // same change with amortisation off and gets the price message instead.
             f.amortisation.clear();
             f.fuelPrice = "x";
         },
         true, "Chybně zadaná amortizace.", Field::Amortisation},
        {"rate unused",
         [](TripForm& f) {
             f.amortisation.clear();
             f.fuelPrice = "x";
         },
         false, "Chybně zadaná cena paliva.", Field::FuelPrice},
        {"price", [](TripForm& f) { f.fuelPrice = "29.90"; }, true, "Chybně zadaná cena paliva.", Field::FuelPrice},
        {"consumption", [](TripForm& f) { f.consumption = "-1"; }, true, "Chybně zadaná spotřeba.", Field::Consumption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculation calc;
        RecordingMessages messages;
        TripForm f = trip();
        c.change(f);
        // Kept to show that a presence failure, which focuses nothing, leaves the form untouched.
        const TripForm before = f;
        const AddOutcome out = addTrip(f, {c.useAmortisation, true}, calc, messages);
        EXPECT_FALSE(out.added);
        EXPECT_TRUE(calc.isModified()); // a refused press marks the calculation too
        EXPECT_EQ(calc.grid(Calculation::Travel).dataRowCount(), 0);
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(messages.entries()[0].kind, msg::code(msg::Kind::Warning));
        EXPECT_EQ(out.focus, c.focus);
        // A pointer to member picks the field named by the focus, so one check covers all five
        // fields that can be emptied.
        const QString TripForm::*emptied = nullptr;
        switch (c.focus) {
        case Field::TripDate:
            emptied = &TripForm::date;
            break;
        case Field::Km:
            emptied = &TripForm::km;
            break;
        case Field::Amortisation:
            emptied = &TripForm::amortisation;
            break;
        case Field::FuelPrice:
            emptied = &TripForm::fuelPrice;
            break;
        case Field::Consumption:
            emptied = &TripForm::consumption;
            break;
        default:
            break;
        }
        if (emptied)
            EXPECT_TRUE((f.*emptied).isEmpty());
        else
            EXPECT_EQ(f.date, before.date);
    }
}

// With amortisation off, an empty rate counts as zero. Column 5 shows 0,00 and the net in column 6
// equals the fuel cost, 194,35.
TEST(TravelTrip, WithoutAmortisationAnUnreadableRateCountsAsNone)
{
    Calculation calc;
    RecordingMessages messages;
    TripForm f = trip();
    f.amortisation.clear();
    ASSERT_TRUE(addTrip(f, {false, false}, calc, messages).added);
    EXPECT_EQ(calc.grid(Calculation::Travel).cell(1, 5), QStringLiteral("0,00"));
    EXPECT_EQ(calc.grid(Calculation::Travel).cell(1, 6), QStringLiteral("194,35"));
}

// The net is 584,35 in each case. On 1.1.2010 the old rates of 19 % and 9 % still hold: 111,0265 →
// 111,03 and 52,5915 → 52,59. On 2.1.2010 they are 20 % and 10 %. On 1.1.2008 the reduced rate is
// 5 %, 29,2175 → 29,22, and on the next day it is 9 %.
TEST(TravelTrip, VatByTheTripDate)
{
    struct Case {
        const char* date;
        bool reduced;
        const char* vat;
    };
    const Case cases[] = {{"1.1.2010", false, "111,03"}, {"1.1.2010", true, "52,59"}, {"2.1.2010", false, "116,87"},
                          {"2.1.2010", true, "58,44"},   {"1.1.2008", true, "29,22"}, {"2.1.2008", true, "52,59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        Calculation calc;
        RecordingMessages messages;
        TripForm f = trip(c.date);
        ASSERT_TRUE(addTrip(f, {true, c.reduced}, calc, messages).added);
        EXPECT_EQ(calc.grid(Calculation::Travel).cell(1, 7), QString::fromUtf8(c.vat));
    }
}

// The form holds date, amount without VAT, VAT percent, amount with VAT and note. The grid shows
// the net, VAT and gross, each to two decimals. The with-VAT field is rewritten unrounded. For
// example, 33,33 at 15 % is 4,9995, so the grid shows 5,00 and 38,33 while the field gets 38,3295.
// When only the gross is given, 121 at 21 % gives the net 100,00.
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
        const AddOutcome out = addFare(f, calc, messages);
        ASSERT_TRUE(out.added) << messages.lastText().toStdString();
        EXPECT_EQ(cells(calc.grid(Calculation::ProvenFares), out.row),
                  QStringList{"1.6.2011"} + c.row + QStringList{"vlak"});
        EXPECT_EQ(f.amountWithVat, QString::fromUtf8(c.withAfter));
    }
}

// The order is: date present, an amount present, VAT present, then reading the date, the net, the
// VAT and the gross. "Zadejte částku." comes when both amounts are empty. An amount with a blank
// is refused like the km of a trip, and so is a negative VAT. Presence failures focus no field.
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
        {{"1.1.2011", "y", "z", "", ""}, "Chybně zadané jízdné.", Field::AmountWithoutVat},
        {{"1.1.2011", "1 000", "20", "", ""}, "Chybně zadané jízdné.", Field::AmountWithoutVat},
        {{"1.1.2011", "10", "z", "", ""}, "Chybně zadané DPH.", Field::Vat},
        {{"1.1.2011", "", "-100", "121", ""}, "Chybně zadané DPH.", Field::Vat},
        {{"1.1.2011", "", "20", "abc", ""}, "Chybně zadaná částka s DPH.", Field::AmountWithVat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Calculation calc;
        RecordingMessages messages;
        FareForm f = c.form;
        const AddOutcome out = addFare(f, calc, messages);
        EXPECT_FALSE(out.added);
        EXPECT_TRUE(calc.isModified());
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(calc.grid(Calculation::ProvenFares).dataRowCount(), 0);
    }
}

// resetFareForm takes the reduced flag and today's date and sets the VAT for that day: 12 or 21 on
// 13.12.2026. applyFareDate reads the form's own date. 1.1.2010 with reduced gives 9, and the
// two-digit year of "1.1.20" is read as 2020. A date that does not read leaves the VAT from the
// step before.
TEST(TravelFare, DateSetsTheVatAndTheResetUsesToday)
{
    FareForm f;
    resetFareForm(f, true, QDate(2026, 12, 13));
    EXPECT_EQ(f.vat, QStringLiteral("12"));
    resetFareForm(f, false, QDate(2026, 12, 13));
    EXPECT_EQ(f.vat, QStringLiteral("21"));
    f.date = QStringLiteral("1.1.2010");
    applyFareDate(f, true);
    EXPECT_EQ(f.vat, QStringLiteral("9"));
    f.date = QStringLiteral("1.1.20");
    applyFareDate(f, false);
    EXPECT_EQ(f.vat, QStringLiteral("21")); // 2020
    f.date = QStringLiteral("1.13.2010");
    applyFareDate(f, true);
    EXPECT_EQ(f.vat, QStringLiteral("21")); // not a date: kept
}

TEST(TravelRows, DeletingAFareLeavesTheTripsAlone)
{
    Calculation calc;
    RecordingMessages messages;
    TripForm t = trip();
    // With default settings the trip total is 642,79, the worked example's figure with
    // amortisation and reduced VAT.
    ASSERT_TRUE(addTrip(t, {}, calc, messages).added);
    FareForm f{QStringLiteral("1.6.2011"), QStringLiteral("100"), QStringLiteral("10"), QString(), QString()};
    ASSERT_TRUE(addFare(f, calc, messages).added);
    // Cleared first, so the next check shows that the delete itself marks the calculation.
    calc.setModified(false);
    EXPECT_TRUE(deleteFareRow(calc, 1));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(calc.grid(Calculation::ProvenFares).dataRowCount(), 0);
    EXPECT_EQ(calc.grid(Calculation::ProvenFares).rowCounter(), 1);
    EXPECT_EQ(calc.grid(Calculation::Travel).dataRowCount(), 1);
    // The trips grid, its total included, is untouched by deleting a fare.
    EXPECT_EQ(calc.grid(Calculation::Travel).sumText(8), QStringLiteral("642,79"));
    // Row 1 no longer exists, so a second delete reports false.
    EXPECT_FALSE(deleteFareRow(calc, 1));
    f.amountWithoutVat = QStringLiteral("50");
    // The emptied fares grid numbers its next row 1 again.
    EXPECT_EQ(addFare(f, calc, messages).row, 1);
}

namespace {

// A diesel car, an LPG car whose fuel has no column in the fuel table, and a vehicle with neither
// name nor plate. Both code tables are built in memory: basic rates for two periods, fuel prices
// for one period starting 1.1.2010 whose row ends before the decree and mark columns.
struct Lookups {
    Lookups()
    {
        // Loads from a file that does not yet exist in the fresh folder, then adds each vehicle
        // through the same path.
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

// The form names a vehicle as "name - plate". On 15.3.2010 the lookup fills the rate 3,90, the
// diesel price 27,20 and the vehicle's own consumption of 6,5.
TEST(TravelVehicleChoice, FillsRateFuelPriceAndConsumption)
{
    Lookups l;
    TripForm f;
    f.date = QStringLiteral("15.3.2010");
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    EXPECT_EQ(chooseVehicle(f, l.vehicles, l.basic, l.fuel, l.messages), Field::None);
    EXPECT_EQ(f.amortisation, QStringLiteral("3,90"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("27,20"));
    EXPECT_EQ(f.consumption, QStringLiteral("6,5"));

    // a fuel without a column and a date before every fuel period leave the
    // price as it was
    f.vehicle = QStringLiteral("Plyn - 3C3 3333");
    f.fuelPrice = QStringLiteral("25");
    // LPG finds no column, so the price stays 25, while consumption still comes from the vehicle.
    chooseVehicle(f, l.vehicles, l.basic, l.fuel, l.messages);
    EXPECT_EQ(f.fuelPrice, QStringLiteral("25"));
    EXPECT_EQ(f.consumption, QStringLiteral("9"));
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    f.date = QStringLiteral("15.3.2009");
    // 15.3.2009 is before the only fuel period but inside the older rate period. The rate becomes
    // 4,10 and the price stays 25.
    chooseVehicle(f, l.vehicles, l.basic, l.fuel, l.messages);
    EXPECT_EQ(f.amortisation, QStringLiteral("4,10"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("25"));

    // a vehicle without name and plate fills nothing
    f.vehicle = QStringLiteral(" - ");
    f.consumption = QStringLiteral("6,5");
    // No vehicle matches the empty name and plate, so consumption stays 6,5 and no message is
    // raised.
    chooseVehicle(f, l.vehicles, l.basic, l.fuel, l.messages);
    EXPECT_EQ(f.consumption, QStringLiteral("6,5"));
    EXPECT_TRUE(l.messages.isEmpty());

    // changing the date refreshes the rate; a price the user typed stays;
    // a date before every period keeps the rate
    f.date = QStringLiteral("2.2.2010");
    f.fuelPrice = QStringLiteral("30");
    // Unlike chooseVehicle, this takes no message sink.
    applyTripDate(f, l.vehicles, l.basic, l.fuel);
    EXPECT_EQ(f.amortisation, QStringLiteral("3,90"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("30"));
    f.date = QStringLiteral("30.6.2008");
    // 30.6.2008 precedes both rate periods, so the rate of the step before is kept.
    applyTripDate(f, l.vehicles, l.basic, l.fuel);
    EXPECT_EQ(f.amortisation, QStringLiteral("3,90"));
}

// An empty date is a presence failure. The message asks for a date, nothing takes focus, and the
// chosen vehicle is cleared.
TEST(TravelVehicleChoice, NeedsADateThatReads)
{
    Lookups l;
    TripForm f;
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    EXPECT_EQ(chooseVehicle(f, l.vehicles, l.basic, l.fuel, l.messages), Field::None);
    EXPECT_EQ(l.messages.texts(), QStringList{QString::fromUtf8("Zadejte datum.")});
    EXPECT_TRUE(f.vehicle.isEmpty());
    f.vehicle = QString::fromUtf8("Služební - 1AB 2345");
    // An unreadable date focuses the date field and empties it. Nothing is filled, so consumption
    // stays empty.
    f.date = QStringLiteral("32.1.2010");
    EXPECT_EQ(chooseVehicle(f, l.vehicles, l.basic, l.fuel, l.messages), Field::TripDate);
    EXPECT_EQ(l.messages.lastText(), QString::fromUtf8("Chybně zadané datum."));
    EXPECT_TRUE(f.date.isEmpty());
    EXPECT_TRUE(f.consumption.isEmpty());
}

namespace {

// The shipped code lists and one vehicle of each kind of fuel.
struct ShippedLookups {
    // Both vehicles are looked up in the shipped tables: one on 95 Super, and one whose fuel is
    // the name electricityFuel() gives, so that the electricity column is used.
    ShippedLookups()
    {
        const QString path = dir.filePath(QStringLiteral("cars.csv"));
        vehicles.load(path);
        vehicles.add({"Octavia", "1AB 2345", "6,5", "95 Super"}, path, messages);
        vehicles.add({"Enyaq", "2EL 0001", "16,5", electricityFuel()}, path, messages);
        tables = loadTravelTables(QStringLiteral(TOLARIUS_BIN_DIR), messages);
    }
    QTemporaryDir dir;
    RecordingMessages messages;
    VehicleRegister vehicles;
    TravelTables tables;
};

} // namespace

TEST(TravelVehicleChoice, ANewTripDateRefreshesTheFuelPriceToo)
{
    ShippedLookups l;
    TripForm f;
    f.date = QStringLiteral("15.06.2026");
    f.vehicle = QStringLiteral("Octavia - 1AB 2345");
    chooseVehicle(f, l.vehicles, l.tables.basicRates, l.tables.fuelPrices, l.messages);
    EXPECT_EQ(f.fuelPrice, QStringLiteral("34,70"));
    struct Step {
        const char* date;
        const char* rate;
        const char* price;
    };
    // The price follows the date while it still holds the looked-up value. "kdysi" does not read
    // as a date, and 30.06.2003 comes before the oldest shipped basic rate, so both keep the
    // previous rate and price. 2007 refreshes both, to 3,80 and 28,10.
    const Step steps[] = {{"15.06.2020", "4,20", "32,00"},
                          {"15.10.2026", "5,90", "41,80"},
                          {"kdysi", "5,90", "41,80"},
                          {"30.06.2003", "5,90", "41,80"},
                          {"15.06.2007", "3,80", "28,10"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.date);
        f.date = QString::fromUtf8(s.date);
        applyTripDate(f, l.vehicles, l.tables.basicRates, l.tables.fuelPrices);
        EXPECT_EQ(f.amortisation, QString::fromUtf8(s.rate));
        EXPECT_EQ(f.fuelPrice, QString::fromUtf8(s.price));
    }
    // A price the user typed himself (his receipt) stays his.
    f.fuelPrice = QStringLiteral("36,90");
    f.date = QStringLiteral("15.06.2020");
    applyTripDate(f, l.vehicles, l.tables.basicRates, l.tables.fuelPrices);
    EXPECT_EQ(f.amortisation, QStringLiteral("4,20"));
    EXPECT_EQ(f.fuelPrice, QStringLiteral("36,90"));
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.lastText().toStdString();
}

// The vehicle's consumption is taken per 100 km in kWh and priced at the electricity column, 7,20
// on 15.10.2026. The row carries no source note.
TEST(TravelVehicleChoice, AnElectricCarTakesThePricePerKwh)
{
    ShippedLookups l;
    TripForm f;
    f.date = QStringLiteral("15.10.2026");
    f.vehicle = QStringLiteral("Enyaq - 2EL 0001");
    f.km = QStringLiteral("100");
    chooseVehicle(f, l.vehicles, l.tables.basicRates, l.tables.fuelPrices, l.messages);
    EXPECT_EQ(f.fuelPrice, QStringLiteral("7,20"));
    EXPECT_EQ(f.consumption, QStringLiteral("16,5"));
    Calculation calc;
    const AddOutcome out = addTrip(f, {true, false}, calc, l.messages);
    ASSERT_TRUE(out.added) << l.messages.lastText().toStdString();
    // 16,5 kWh/100 km * 100 km * 7,20 = 118,80; 100 km * 5,90 = 590,00
    EXPECT_EQ(cells(calc.grid(Calculation::Travel), out.row).mid(3, 3), QStringList({"118,80", "590,00", "708,80"}));
    EXPECT_TRUE(calc.grid(Calculation::Travel).rowSourceNote(out.row).isEmpty());
}

TEST(TravelTrip, ARowOnAnUnverifiedFigureSaysSo)
{
    QTemporaryDir dir;
    const QString cars = dir.filePath(QStringLiteral("cars.csv"));
    RecordingMessages messages;
    VehicleRegister vehicles;
    vehicles.load(cars);
    vehicles.add({"Octavia", "1AB 2345", "6,5", "95 Super"}, cars, messages);
    // Marks per row. For basic rates, 2025 is verified and 2007 unverified. For fuel, 2026 is
    // verified, 2025 unverified, and 2007 has an empty mark.
    const CodeTable basic(basicRateHeaders(), {{"01.01.2025", "5,80", "475/2024 Sb.", "VERIFIED"},
                                               {"01.01.2007", "3,80", "262/2006 Sb.", "UNVERIFIED"}});
    const CodeTable fuel(fuelPriceHeaders(),
                         {{"01.01.2026", "", "", "", "34,70", "", "", "", "573/2025 Sb.", "VERIFIED"},
                          {"01.01.2025", "", "", "", "35,80", "", "", "", "x/2024 Sb.", "UNVERIFIED"},
                          {"01.01.2007", "", "", "", "28,10", "", "", "", "577/2006 Sb.", ""}});
    struct Case {
        const char* date;
        const char* typedPrice; // typed over the looked-up price; null: kept
        bool useAmortisation;
        QStringList noteParts; // what the row's note names, in order; empty: no note
    };
    // 2026 rests on verified rows only. In 2025 the unverified 35,80 is named with its start day
    // and decree, unless a typed 36,00 replaces it. In 2007 the unverified 3,80 Kč/km is named.
    // With amortisation off, 2007 gives no note, so the empty fuel mark alone does not count as
    // unverified.
    const Case cases[] = {
        {"15.6.2026", nullptr, true, {}},  {"15.6.2025", nullptr, true, {"35,80", "01.01.2025", "x/2024 Sb."}},
        {"15.6.2025", "36,00", true, {}},  {"15.6.2007", nullptr, true, {"3,80 Kč/km", "01.01.2007", "262/2006 Sb."}},
        {"15.6.2007", nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + (c.typedPrice ? " typed" : "") + (c.useAmortisation ? "" : " no rate"));
        TripForm f;
        f.date = QString::fromUtf8(c.date);
        f.vehicle = QStringLiteral("Octavia - 1AB 2345");
        f.km = QStringLiteral("10");
        chooseVehicle(f, vehicles, basic, fuel, messages);
        if (c.typedPrice)
            f.fuelPrice = QString::fromUtf8(c.typedPrice);
        Calculation calc;
        const AddOutcome out = addTrip(f, {c.useAmortisation, false}, calc, messages);
        ASSERT_TRUE(out.added) << messages.lastText().toStdString();
        const QString note = calc.grid(Calculation::Travel).rowSourceNote(out.row);
        if (c.noteParts.isEmpty()) {
            EXPECT_TRUE(note.isEmpty()) << note.toStdString();
            continue;
        }
        EXPECT_TRUE(note.startsWith(QString::fromUtf8("Částka vychází z údaje, který nebyl ověřen")))
            << note.toStdString();
        // Each part is searched from where the previous one was found, so the parts must appear in
        // the note in this order.
        qsizetype at = 0;
        for (const QString& part : c.noteParts) {
            at = note.indexOf(part, at);
            EXPECT_GE(at, 0) << part.toStdString() << " in " << note.toStdString();
        }
    }
}

TEST(TravelTrip, NumbersBeyondTheirRangesAreRefused)
{
    struct Case {
        const char* km;
        const char* consumption;
        const char* price;
        const char* rate;
        const char* message; // null: added
    };
    // The first two cases pass at the top and bottom of every range: km 0 to 100 000, consumption
    // 0 to 100, price and rate 0 to 1 000. Just past a bound, as with 100 000,5, 1 000,01 or
    // 100,1, the value is refused.
    const Case cases[] = {
        {"100000", "100", "1000", "1000", nullptr},
        {"0", "0", "0", "0", nullptr},
        {"9999999999999", "9999999999999", "9999999999999", "5,90",
         "Chybně zadaný počet kilometrů. Počet kilometrů jedné jízdy musí být od 0 do 100\u00A0000."},
        {"100000,5", "6", "30", "5", "Chybně zadaný počet kilometrů."},
        {"-5", "6", "30", "5", "Chybně zadaný počet kilometrů."},
        {"10", "6", "30", "1000,01", "Chybně zadaná amortizace."},
        {"10", "6", "99999999", "5", "Chybně zadaná cena paliva."},
        {"10", "6", "1000,5", "5", "Chybně zadaná cena paliva."},
        {"10", "100,1", "30", "5", "Chybně zadaná spotřeba."},
        {"10", "-3", "30", "5", "Chybně zadaná spotřeba."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.km) + " " + c.consumption + " " + c.price + " " + c.rate);
        TripForm f = trip();
        f.km = QString::fromUtf8(c.km);
        f.consumption = QString::fromUtf8(c.consumption);
        f.fuelPrice = QString::fromUtf8(c.price);
        f.amortisation = QString::fromUtf8(c.rate);
        Calculation calc;
        RecordingMessages messages;
        const AddOutcome out = addTrip(f, {true, false}, calc, messages);
        if (!c.message) {
            EXPECT_TRUE(out.added) << messages.lastText().toStdString();
            // the largest trip is still exact to the heller and positive
            if (QByteArray(c.km) == "100000") {
                // 100 000 km × 100 per 100 km × 1 000 = 100 000 000 in fuel, and the same again
                // for the rate. The net is 200 000 000, and 20 % VAT makes 240 000 000,00.
                EXPECT_EQ(cells(calc.grid(Calculation::Travel), out.row).at(7),
                          QString::fromUtf8("240\u00A0000\u00A0000,00"));
            }
            continue;
        }
        EXPECT_FALSE(out.added);
        // A refused trip takes no row number, so the counter stays 1.
        EXPECT_EQ(calc.grid(Calculation::Travel).rowCounter(), 1);
        ASSERT_EQ(messages.entries().size(), 1);
        // Each refusal starts with the short reason and then gives the allowed range. The first
        // refused case shows the full km text.
        EXPECT_TRUE(messages.lastText().startsWith(QString::fromUtf8(c.message))) << messages.lastText().toStdString();
        EXPECT_TRUE(messages.lastText().contains(QString::fromUtf8("musí být od 0 do")))
            << messages.lastText().toStdString();
    }
    // Without amortisation an unreal basic rate is no reason to refuse, and
    // no part of the hidden column.
    TripForm f = trip();
    // With amortisation off, this rate beyond its range leaves column 5 at 0,00, while the
    // in-range 3,90 of the worked example was still shown there.
    f.amortisation = QStringLiteral("99999999");
    Calculation calc;
    RecordingMessages messages;
    const AddOutcome out = addTrip(f, {false, false}, calc, messages);
    ASSERT_TRUE(out.added);
    EXPECT_EQ(cells(calc.grid(Calculation::Travel), out.row).at(4), QStringLiteral("0,00"));
}

TEST(TravelTrip, AmountsStayDefinedFarBeyondTheRanges)
{
    // The page refuses such numbers first; the arithmetic itself must still
    // never convert an out-of-range double (undefined behaviour).
    for (const double huge :
         {1e24, -1e24, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(huge);
        // Every input is the same extreme value, NaN and infinity included, passed directly
        // without the form's range checks.
        const TripAmounts a = tripAmounts(huge, huge, huge, huge, true, 21);
        EXPECT_TRUE(std::isfinite(a.net));
        EXPECT_TRUE(std::isfinite(a.vat));
        EXPECT_TRUE(std::isfinite(a.total));
    }
}
