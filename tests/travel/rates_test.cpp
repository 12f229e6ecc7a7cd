// The travel VAT by date, the basic rates and fuel prices by period, and the
// shipped code lists.
#include "shell/messages.h"
#include "testsupport.h"
#include "travel/codetables.h"
#include "travel/travelvat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace travel;

namespace {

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
        {d(31, 12, 2004), 22, 5},  {d(1, 1, 2008), 22, 5},    {d(2, 1, 2008), 19, 9},
        {d(1, 1, 2010), 19, 9},    {d(2, 1, 2010), 20, 10},   {d(15, 6, 2011), 20, 10},
        {d(31, 12, 2011), 20, 10}, {d(1, 1, 2012), 20, 14},   {d(31, 12, 2012), 20, 14},
        {d(1, 1, 2013), 21, 15},   {d(31, 1, 2019), 21, 15},  {d(1, 2, 2019), 21, 10},
        {d(31, 12, 2023), 21, 10}, {d(1, 1, 2024), 21, 12},   {d(13, 12, 2026), 21, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(TravelVatRate(c.date, false), c.standard);
        EXPECT_EQ(TravelVatRate(c.date, true), c.reduced);
    }
}

namespace {

CodeTable twoPeriods()
{
    return CodeTable(basicRateHeaders(), {{"01.01.2010", "3,90"}, {"01.07.2008", "4,10"}});
}

} // namespace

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
    const CodeTable t(basicRateHeaders(), {{"01.01.2010", "3,90"}, {"kdysi", "4,00"}, {"01.07.2008", "4,10"}});
    EXPECT_EQ(FindBasicRate(t, d(5, 5, 2011)), QStringLiteral("3,90"));
    // The search stops at the broken row rather than guess an older period.
    EXPECT_EQ(FindBasicRate(t, d(15, 3, 2009)), std::nullopt);
}

TEST(TravelCodeTables, FuelColumnByNameIgnoringCase)
{
    const CodeTable t(fuelPriceHeaders(),
                      {{"01.01.2010", "28,50", "", "27,00", "28,70", "30,70", "27,20", "extra"}, {"01.01.2009"}});
    EXPECT_EQ(t.columnCount(), 10);
    EXPECT_EQ(t.columnNamed(QStringLiteral("98 Super plus")), 5);
    EXPECT_EQ(t.columnNamed(QStringLiteral("NAFTA")), 6);
    EXPECT_EQ(t.columnNamed(QString::fromUtf8("91 SPECIÁL")), 1);
    EXPECT_EQ(t.columnNamed(QStringLiteral("LPG")), -1);
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QStringLiteral("Nafta")), QStringLiteral("27,20"));
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QStringLiteral("96 Super")), QString());
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2009), QStringLiteral("Nafta")), QString());
    // A fuel without a column finds nothing (not the date of the period).
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QStringLiteral("LPG")), std::nullopt);
    EXPECT_EQ(FindFuelPrice(t, d(1, 2, 2010), QString()), std::nullopt);
}

TEST(TravelCodeTables, AMissingOrEmptyFileWarnsOnceByNameAndGoesOn)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile empty(folder + QStringLiteral("phm.csv"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    RecordingMessages messages;
    const TravelTables t = loadTravelTables(folder, messages);
    ASSERT_EQ(messages.entries().size(), 2);
    EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("amortizace.csv")));
    EXPECT_TRUE(messages.texts().at(1).contains(QStringLiteral("phm.csv")));
    EXPECT_TRUE(messages.texts().at(1).contains(QStringLiteral("File is empty")));
    EXPECT_EQ(messages.entries().at(0).kind, msg::code(msg::Kind::Warning));
    EXPECT_EQ(t.basicRates.rowCount(), 0);
    EXPECT_EQ(t.fuelPrices.rowCount(), 0);
    EXPECT_EQ(FindBasicRate(t.basicRates, d(1, 1, 2020)), std::nullopt);
}

TEST(TravelCodeTables, ShippedFilesNewestFirstWithEveryColumn)
{
    RecordingMessages messages;
    const TravelTables t = loadTravelTables(QStringLiteral(TOLARIUS_BIN_DIR), messages);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    for (const CodeTable* table : {&t.basicRates, &t.fuelPrices}) {
        ASSERT_GT(table->rowCount(), 20);
        QDate previous;
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto date = QDate::fromString(table->cell(r, 0), QStringLiteral("dd.MM.yyyy"));
            ASSERT_TRUE(date.isValid()) << r;
            if (previous.isValid()) {
                EXPECT_LT(date, previous) << r;
            }
            previous = date;
        }
    }
    EXPECT_EQ(FindBasicRate(t.basicRates, d(15, 3, 2011)), QStringLiteral("3,70"));
    EXPECT_EQ(FindBasicRate(t.basicRates, d(31, 12, 2003)), std::nullopt);
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 3, 2011), QStringLiteral("Nafta")), QStringLiteral("30,80"));
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 3, 2024), QStringLiteral("95 Super")), QStringLiteral("38,20"));
    // No decree priced 96 octane petrol: the column stays empty.
    EXPECT_EQ(FindFuelPrice(t.fuelPrices, d(15, 3, 2005), QStringLiteral("96 Super")), QString());
}
