// The travel VAT by date, the basic rates and fuel prices by period, and the
// shipped code lists.
#include "shell/lawmarks.h"
#include "shell/messages.h"
#include "testsupport.h"
#include "travel/codetables.h"
#include "travel/travelvat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace travel;

namespace {

// Takes day, month and year in that order, so each case reads like the dd.MM.yyyy dates in the
// tables, while QDate itself wants the year first.
QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

} // namespace

TEST(TravelVat, ThresholdsOfEveryRow)
{
    struct Case {
        QDate date;
        int standard;
        int reduced;
    };
    const Case cases[] = {
        {d(31, 12, 2004), 22, 5},  {d(1, 1, 2008), 22, 5},   {d(2, 1, 2008), 19, 9},    {d(1, 1, 2010), 19, 9},
        {d(2, 1, 2010), 20, 10},   {d(15, 6, 2011), 20, 10}, {d(31, 12, 2011), 20, 10}, {d(1, 1, 2012), 20, 14},
        {d(31, 12, 2012), 20, 14}, {d(1, 1, 2013), 21, 15},  {d(31, 1, 2019), 21, 15},  {d(1, 2, 2019), 21, 10},
        {d(31, 12, 2023), 21, 10}, {d(1, 1, 2024), 21, 12},  {d(13, 12, 2026), 21, 12},
    };
    for (const Case& c : cases) {
        // Labels any failing expectation with the ISO date, so the faulty case among fifteen can
        // be found.
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // Going by the expected figures, false asks for the standard rate and true for the reduced
        // one.
        EXPECT_EQ(TravelVatRate(c.date, false), c.standard);
        EXPECT_EQ(TravelVatRate(c.date, true), c.reduced);
    }
}

namespace {

// Two periods, listed newest first: 4,10 from 1.7.2008 and 3,90 from 1.1.2010. Several tests below
// use this order, where a row covers every day from its own date up to the next newer row.
CodeTable twoPeriods()
{
    return CodeTable(basicRateHeaders(), {{"01.01.2010", "3,90"}, {"01.07.2008", "4,10"}});
}

} // namespace

// 15.3.2009 lies between the two starts and gets 4,10. A start day belongs to its own period, so
// 1.1.2010 gives 3,90 and 1.7.2008 gives 4,10. The newest row has no end, so 2030 still gives
// 3,90. A day before the oldest row, or any day in a table with no rows, gives nullopt and not an
// empty string.
TEST(TravelCodeTables, ThePeriodValidOnADay)
{
    const CodeTable t = twoPeriods();
    EXPECT_EQ(FindBasicRate(t, d(15, 3, 2009)), QStringLiteral("4,10"));
    EXPECT_EQ(FindBasicRate(t, d(1, 1, 2010)), QStringLiteral("3,90"));
    EXPECT_EQ(FindBasicRate(t, d(2, 5, 2030)), QStringLiteral("3,90"));
    EXPECT_EQ(FindBasicRate(t, d(1, 7, 2008)), QStringLiteral("4,10"));
    EXPECT_EQ(FindBasicRate(t, d(30, 6, 2008)), std::nullopt);
    EXPECT_EQ(FindBasicRate(CodeTable(basicRateHeaders(), {}), d(1, 1, 2010)), std::nullopt);
}

TEST(TravelCodeTables, ADateCellThatIsNotADateGivesNoValue)
{
    // The unreadable date sits between two valid rows. 5.5.2011 is settled by the first row before
    // the broken one is reached, but 15.3.2009 has to pass it.
    const CodeTable t(basicRateHeaders(), {{"01.01.2010", "3,90"}, {"kdysi", "4,00"}, {"01.07.2008", "4,10"}});
    EXPECT_EQ(FindBasicRate(t, d(5, 5, 2011)), QStringLiteral("3,90"));
    // The search stops at the broken row rather than guess an older period.
    EXPECT_EQ(FindBasicRate(t, d(15, 3, 2009)), std::nullopt);
}

TEST(TravelCodeTables, FuelColumnByNameIgnoringCase)
{
    // The first row has eight cells and the second has only its date. The header list fixes the
    // width at ten columns whatever the rows hold.
    const CodeTable t(fuelPriceHeaders(),
                      {{"01.01.2010", "28,50", "", "27,00", "28,70", "30,70", "27,20", "extra"}, {"01.01.2009"}});
    EXPECT_EQ(t.columnCount(), 10);
    EXPECT_EQ(t.columnNamed(QStringLiteral("98 Super plus")), 5);
    EXPECT_EQ(t.columnNamed(QStringLiteral("NAFTA")), 6);
    // Matching ignores case for accented letters too: "91 SPECIÁL" finds column 1.
    EXPECT_EQ(t.columnNamed(QString::fromUtf8("91 SPECIÁL")), 1);
    EXPECT_EQ(t.columnNamed(QStringLiteral("LPG")), -1);
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QStringLiteral("Nafta")), QStringLiteral("27,20"));
    // The "96 Super" column exists but its cell is empty. This gives an empty QString, which is
    // kept apart from nullopt (no such column).
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QStringLiteral("96 Super")), QString());
    // The 1.1.2009 row ends after its date, and a missing cell also reads as an empty string.
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2009), QStringLiteral("Nafta")), QString());
    // A fuel without a column finds nothing (not the date of the period).
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QStringLiteral("LPG")), std::nullopt);
    // An empty fuel name matches no column, as with LPG.
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QString()), std::nullopt);
}

TEST(TravelCodeTables, AMissingOrEmptyFileWarnsOnceByNameAndGoesOn)
{
    // The temporary folder and the empty file in it are removed when the test ends.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // Only phm.csv is created, with zero bytes. amortizace.csv is left missing, so both failure
    // kinds occur in one load.
    QFile empty(folder + QStringLiteral("phm.csv"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    RecordingMessages messages;
    const TravelTables t = loadTravelTables(folder, messages);
    // Exactly one message per file and in this order: the missing basic-rate file first, then the
    // empty fuel file with its own reason. The load carries on after each warning.
    ASSERT_EQ(messages.entries().size(), 2);
    EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("amortizace.csv")));
    EXPECT_TRUE(messages.texts().at(1).contains(QStringLiteral("phm.csv")));
    EXPECT_TRUE(messages.texts().at(1).contains(QStringLiteral("Soubor je prázdný.")));
    // Only the kind of the first message is checked to be a warning.
    EXPECT_EQ(messages.entries().at(0).kind, msg::code(msg::Kind::Warning));
    // Both tables stay empty rather than failing, so a later lookup simply gives nullopt.
    EXPECT_EQ(t.basicRates.rowCount(), 0);
    EXPECT_EQ(t.fuelPrices.rowCount(), 0);
    EXPECT_EQ(FindBasicRate(t.basicRates, d(1, 1, 2020)), std::nullopt);
}

TEST(TravelCodeTables, ShippedFilesNewestFirstWithEveryColumn)
{
    RecordingMessages messages;
    // Loads the files shipped in the build folder. Any message fails the test, and its last text
    // is printed.
    const TravelTables t = loadTravelTables(QStringLiteral(TOLARIUS_BIN_DIR), messages);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    // Both shipped tables must have more than twenty rows, and every first cell must read as
    // dd.MM.yyyy. The dates must fall strictly from top to bottom, which is the newest-first order
    // the lookups above depend on.
    for (const CodeTable* table : {&t.basicRates, &t.fuelPrices}) {
        ASSERT_GT(table->rowCount(), 20);
        // Starts invalid, so the first row has nothing to compare with.
        QDate previous;
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto date = QDate::fromString(table->cell(r, 0), QStringLiteral("dd.MM.yyyy"));
            ASSERT_TRUE(date.isValid()) << r;
            if (previous.isValid()) {
                // A strict comparison, so two rows with the same start date also fail.
                EXPECT_LT(date, previous) << r;
            }
            previous = date;
        }
    }
    EXPECT_EQ(FindBasicRate(t.basicRates, d(15, 3, 2011)), QStringLiteral("3,70"));
    // 31.12.2003 lies before the oldest shipped basic rate.
    EXPECT_EQ(FindBasicRate(t.basicRates, d(31, 12, 2003)), std::nullopt);
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 3, 2011), QStringLiteral("Nafta")), QStringLiteral("30,80"));
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 3, 2024), QStringLiteral("95 Super")), QStringLiteral("38,20"));
    // No decree priced 96 octane petrol: the column stays empty.
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 3, 2005), QStringLiteral("96 Super")), QString());
}

// Every date from 2020 on where any figure changes appears with the day before it. A change in one
// column alone has its own pair. For example, 95 Super goes from 27,80 on 18.10.2021 to 33,80 on
// 19.10.2021 while the rate, 98, diesel and electricity hold. Electricity is empty on 31.12.2019.
TEST(TravelCodeTables, ShippedRowsOnBothSidesOfEveryChangeFrom2020)
{
    RecordingMessages messages;
    const TravelTables t = loadTravelTables(QStringLiteral(TOLARIUS_BIN_DIR), messages);
    // Without clean tables each case below would only repeat the load failure, so the test stops
    // here.
    ASSERT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    struct Case {
        QDate date;
        const char* rate;
        const char* ba95;
        const char* ba98;
        const char* diesel;
        const char* electricity;
    };
    const Case cases[] = {
        {d(31, 12, 2019), "4,10", "33,10", "37,10", "33,60", ""},
        {d(1, 1, 2020), "4,20", "32,00", "36,00", "31,80", "4,80"},
        {d(31, 12, 2020), "4,20", "32,00", "36,00", "31,80", "4,80"},
        {d(1, 1, 2021), "4,40", "27,80", "31,50", "27,20", "5,00"},
        {d(18, 10, 2021), "4,40", "27,80", "31,50", "27,20", "5,00"},
        {d(19, 10, 2021), "4,40", "33,80", "31,50", "27,20", "5,00"},
        {d(1, 1, 2022), "4,70", "37,10", "40,50", "36,10", "4,10"},
        {d(11, 3, 2022), "4,70", "37,10", "40,50", "36,10", "4,10"},
        {d(12, 3, 2022), "4,70", "37,10", "40,50", "36,10", "6,00"},
        {d(13, 5, 2022), "4,70", "37,10", "40,50", "36,10", "6,00"},
        {d(14, 5, 2022), "4,70", "44,50", "40,50", "47,10", "6,00"},
        {d(19, 8, 2022), "4,70", "44,50", "40,50", "47,10", "6,00"},
        {d(20, 8, 2022), "4,70", "44,50", "51,40", "47,10", "6,00"},
        {d(31, 12, 2022), "4,70", "44,50", "51,40", "47,10", "6,00"},
        {d(1, 1, 2023), "5,20", "41,20", "45,20", "44,10", "6,00"},
        {d(31, 3, 2023), "5,20", "41,20", "45,20", "44,10", "6,00"},
        {d(1, 4, 2023), "5,20", "41,20", "45,20", "44,10", "8,20"},
        {d(30, 6, 2023), "5,20", "41,20", "45,20", "44,10", "8,20"},
        {d(1, 7, 2023), "5,20", "41,20", "45,20", "34,40", "8,20"},
        {d(31, 12, 2023), "5,20", "41,20", "45,20", "34,40", "8,20"},
        {d(1, 1, 2024), "5,60", "38,20", "42,60", "38,70", "7,70"},
        {d(31, 12, 2024), "5,60", "38,20", "42,60", "38,70", "7,70"},
        {d(1, 1, 2025), "5,80", "35,80", "40,50", "34,70", "7,70"},
        {d(31, 12, 2025), "5,80", "35,80", "40,50", "34,70", "7,70"},
        {d(1, 1, 2026), "5,90", "34,70", "39,00", "34,10", "7,20"},
        {d(31, 5, 2026), "5,90", "34,70", "39,00", "34,10", "7,20"},
        {d(1, 6, 2026), "5,90", "34,70", "39,00", "44,50", "7,20"},
        {d(30, 9, 2026), "5,90", "34,70", "39,00", "44,50", "7,20"},
        {d(1, 10, 2026), "5,90", "41,80", "39,00", "44,50", "7,20"},
        {d(15, 10, 2026), "5,90", "41,80", "39,00", "44,50", "7,20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(FindBasicRate(t.basicRates, c.date), QString::fromUtf8(c.rate));
        EXPECT_EQ(FindFuelPrice(t.fuelPrices, c.date, QStringLiteral("95 Super")), QString::fromUtf8(c.ba95));
        EXPECT_EQ(FindFuelPrice(t.fuelPrices, c.date, QStringLiteral("98 Super plus")), QString::fromUtf8(c.ba98));
        EXPECT_EQ(FindFuelPrice(t.fuelPrices, c.date, QStringLiteral("Nafta")), QString::fromUtf8(c.diesel));
        EXPECT_EQ(FindFuelPrice(t.fuelPrices, c.date, electricityFuel()), QString::fromUtf8(c.electricity));
        // Only the 31.12.2019 case skips these checks. lawAt must name a collection reference
        // ending in " Sb.".
        if (c.date.year() >= 2020) {
            // every figure from 2020 on was read in its decree
            EXPECT_EQ(t.fuelPrices.markAt(c.date), QLatin1String(lawmarks::kVerified));
            EXPECT_EQ(t.basicRates.markAt(c.date), QLatin1String(lawmarks::kVerified));
            EXPECT_TRUE(t.fuelPrices.lawAt(c.date).contains(QStringLiteral(" Sb.")));
        }
    }
}

TEST(TravelCodeTables, The2007BasicRateIsThereAndSaysItIsUnverified)
{
    RecordingMessages messages;
    const TravelTables t = loadTravelTables(QStringLiteral(TOLARIUS_BIN_DIR), messages);
    struct Case {
        QDate date;
        const char* rate;
        const char* diesel;
        // The true cases cover only 2007. The 2006 and 2008 neighbours must give no note.
        bool notice; // the basic rate rests on an unverified row
    };
    const Case cases[] = {
        {d(31, 12, 2006), "3,80", "", false},    {d(1, 1, 2007), "3,80", "28,10", true},
        {d(15, 6, 2007), "3,80", "28,10", true}, {d(31, 12, 2007), "3,80", "28,10", true},
        {d(1, 1, 2008), "4,10", "31,20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(FindBasicRate(t.basicRates, c.date), QString::fromUtf8(c.rate));
        EXPECT_EQ(FindFuelPrice(t.fuelPrices, c.date, QStringLiteral("Nafta")), QString::fromUtf8(c.diesel));
        // The third argument is the label the note cites the figure by. The check after the loop
        // shows the note also gives the row's start day and decree.
        const QString note = sourceNoteAt(t.basicRates, c.date, QStringLiteral("sazba"));
        EXPECT_EQ(!note.isEmpty(), c.notice) << note.toStdString();
    }
    EXPECT_TRUE(sourceNoteAt(t.basicRates, d(15, 6, 2007), QStringLiteral("sazba 3,80 Kč/km"))
                    .contains(QStringLiteral("od 01.01.2007 (262/2006 Sb.")));
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 6, 2007), QStringLiteral("91 Normal")), QStringLiteral("27,90"));
}

// Columns 8 and 9 carry the decree and the verification mark. columnNamed must not offer them as
// fuels, yet lawAt and markAt read them for the period of a day. Electricity is the last fuel
// column, at 7.
TEST(TravelCodeTables, DecreeAndMarkColumnsAreNoFuels)
{
    const CodeTable t(fuelPriceHeaders(),
                      {{"01.01.2026", "", "", "", "34,70", "39,00", "34,10", "7,20", "573/2025 Sb.", "UNVERIFIED"}});
    EXPECT_EQ(t.columnNamed(QString::fromUtf8("ELEKTŘINA")), 7);
    EXPECT_EQ(t.columnNamed(QString::fromUtf8("předpis")), -1);
    EXPECT_EQ(t.columnNamed(QString::fromUtf8("ověření")), -1);
    EXPECT_EQ(t.lawAt(d(2, 2, 2026)), QStringLiteral("573/2025 Sb."));
    EXPECT_EQ(t.markAt(d(2, 2, 2026)), QStringLiteral("UNVERIFIED"));
    // a file of an earlier version, without the last columns
    const CodeTable old(fuelPriceHeaders(), {{"01.01.2010", "28,50", "", "", "28,70", "30,70", "27,20"}});
    EXPECT_EQ(old.markAt(d(2, 2, 2010)), QString());
    EXPECT_EQ(sourceNoteAt(old, d(2, 2, 2010), QStringLiteral("x")), QString());
}
