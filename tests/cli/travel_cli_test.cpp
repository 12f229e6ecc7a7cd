// tolarius-cli trip, fare, travel-rates and travel-vat, run as the real program.
#include "clirun.h"
#include "testsupport.h"

#include <QStringList>

namespace {

QString line(const QStringList& cells)
{
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

const QString kVehicle = QString::fromUtf8("Služební - 1AB 2345");

} // namespace

TEST(TravelCli, TripRows)
{
    struct Case {
        QStringList args;
        QString out;
    };
    const QStringList trip{"trip", "15.3.2011", "100", "6,5", "29,90", "3,90"};
    const Case cases[] = {
        {trip, line({"15.3.2011", kVehicle, "100", "194,35", "390,00", "584,35", "116,87", "701,22", ""})},
        {trip + QStringList{"--reduced"},
         line({"15.3.2011", kVehicle, "100", "194,35", "390,00", "584,35", "58,44", "642,79", ""})},
        {trip + QStringList{"--no-amortisation", "--vehicle", "Auto - X", "--note", "Brno"},
         line({"15.3.2011", "Auto - X", "100", "194,35", "390,00", "194,35", "38,87", "233,22", "Brno"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(TravelCli, RefusalsPrintThePageMessage)
{
    struct Case {
        QStringList args;
        const char* err;
    };
    const Case cases[] = {
        {{"trip", "15.3.2011", "1 234", "6,5", "29,90", "3,90"}, "Chybně zadaný počet kilometrů."},
        {{"trip", "15.3.2011", "100", "6,5", "29,90", "3,90", "--vehicle", ""}, "Vyberte vozidlo."},
        {{"trip", "15.3.2011", "100", "6,5", "29,90", ""}, "Chybně zadaná amortizace."},
        {{"fare", "1.6.2011"}, "Zadejte částku."},
        {{"fare", "1.6.2011", "--with", "x"}, "Chybně zadaná částka s DPH."},
        {{"travel-vat", "30.2.2011"}, "Chybně zadané datum."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, QString::fromUtf8(c.err) + QLatin1Char('\n'));
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(TravelCli, FareRowAndTheAmountWithVat)
{
    CliRun r = runCli({"fare", "1.6.2011", "--without", "100", "--vat", "10", "--note", "vlak"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, line({"1.6.2011", "100,00", "10,00", "110,00", "vlak"}) + "110\n");
    r = runCli({"fare", "1.6.2013", "--with", "121", "--vat", "21"});
    EXPECT_EQ(r.out, line({"1.6.2013", "100,00", "21,00", "121,00", ""}) + "121\n");
    // without --vat the date gives the rate
    r = runCli({"fare", "1.1.2010", "--without", "100", "--reduced"});
    EXPECT_EQ(r.out, line({"1.1.2010", "100,00", "9,00", "109,00", ""}) + "109\n");
}

TEST(TravelCli, RatesAndVatByDate)
{
    CliRun r = runCli({"travel-rates", "15.3.2009", "NAFTA"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("3,90\n28,50\n"));
    r = runCli({"travel-rates", "31.12.2003", "Nafta"});
    EXPECT_EQ(r.out, QStringLiteral("\n\n"));
    r = runCli({"travel-rates", "1.7.2026", "LPG"});
    EXPECT_EQ(r.out, QStringLiteral("5,90\n\n"));
    r = runCli({"travel-vat", "1.1.2010"});
    EXPECT_EQ(r.out, QStringLiteral("19\n"));
    r = runCli({"travel-vat", "1.2.2019", "--reduced"});
    EXPECT_EQ(r.out, QStringLiteral("10\n"));
}

TEST(TravelCli, TheDecreesOf2026AndElectricity)
{
    struct Case {
        QStringList args;
        QString out;
    };
    const Case cases[] = {
        {{"travel-rates", "15.10.2026", "95 Super"}, "5,90\n41,80\n"},
        {{"travel-rates", "30.09.2026", "95 Super"}, "5,90\n34,70\n"},
        {{"travel-rates", "01.06.2026", "Nafta"}, "5,90\n44,50\n"},
        {{"travel-rates", "15.10.2026", QString::fromUtf8("Elektřina")}, "5,90\n7,20\n"},
        {{"travel-rates", "12.03.2022", QString::fromUtf8("elektřina")}, "4,70\n6,00\n"},
        {{"travel-rates", "01.04.2023", QString::fromUtf8("ELEKTŘINA")}, "5,20\n8,20\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, QString()); // read in the decrees: no note
    }
}

TEST(TravelCli, A2007TripHasARateAndSaysItIsUnverified)
{
    const CliRun r = runCli({"travel-rates", "15.6.2007", "Nafta"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("3,80\n28,10\n"));
    EXPECT_TRUE(r.err.startsWith(QString::fromUtf8("Částka vychází z údaje, který nebyl ověřen v textu předpisu: "
                                                   "sazba základní náhrady 3,80 Kč/km od 01.01.2007 (262/2006 Sb.")))
        << r.err.toStdString();
}

TEST(TravelCli, NumbersBeyondTheirRangesAreRefusedNotOverflowed)
{
    const CliRun r = runCli({"trip", "15.06.2026", "9999999999999", "9999999999999", "9999999999999", "5,90"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err, QString::fromUtf8("Chybně zadaný počet kilometrů. Počet kilometrů jedné jízdy musí být od 0 do "
                                       "100\u00A0000.\n"));
}

TEST(TravelCli, MissingCodeListIsNamed)
{
    const CliRun r = runCli({"--program-folder", "/nonexistent-folder", "travel-rates", "1.1.2020"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("amortizace.csv")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("phm.csv")));
    EXPECT_EQ(r.out, QStringLiteral("\n"));
}
