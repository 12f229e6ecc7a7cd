// tolarius-cli rate | claim | statutory | statement, run as the real program
// with the rate file shipped beside it.
#include "shell/codelist.h"
#include "clirun.h"
#include "interest/statutoryrules.h"
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Text as the program prints it: amounts group their digits with a no-break space.
QString printed(const char* text)
{
    static const QRegularExpression digitGroup(QStringLiteral("(\\d) (\\d)"));
    return QString::fromUtf8(text).replace(digitGroup, QStringLiteral("\\1\u00A0\\2"));
}

QString lines(const QStringList& l)
{
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

class InterestCli : public ::testing::Test {
protected:
    QString file(const char* name, const codelist::Rows& rows)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        codelist::save(path, rows);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(InterestCli, RateGivesTheLookupText)
{
    CliRun r = runCli({"rate", "15.02.2013"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("7,05\n"));
    r = runCli({"rate", "28.4.2005"});
    EXPECT_EQ(r.out, QStringLiteral("2\n")); // twice the discount rate of 1,00

    r = runCli({"rate", "1.1.13x"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, QStringLiteral("„1.1.13x“ není datum.\n"));

    r = runCli({"--program-folder", dir.path(), "rate", "01.01.2020"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Soubor „"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("nelze otevřít. Soubor nebyl nalezen."))) << r.err.toStdString();

    EXPECT_EQ(runCli({"rate"}).status, 1);
}

TEST_F(InterestCli, ClaimPrintsTheNewRow)
{
    CliRun r = runCli({"claim", "0", "10 000", "31.12.2019", "31.12.2020", "10", "faktura"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, printed("10000\t31.12.2019\t31.12.2020\t366\t10\t1 000,00\t11 000,00\tfaktura\t\t\n"));

    // The fee type fills and closes the rate field: the typed rate is not taken.
    r = runCli({"claim", "2", "100", "10.01.2020", "15.03.2020", "7"});
    EXPECT_EQ(r.out, printed("100\t10.01.2020\t15.03.2020\t66\t0.0025\t75,00\t175,00\t\t\t\n"));

    r = runCli({"claim", "4", "10000", "01.07.2010", "31.12.2012"});
    EXPECT_EQ(r.out, printed("10000\t01.07.2010\t31.12.2012\t914\t\t1 940,68\t11 940,68\t\tjistina\t\n"));

    r = runCli({"claim", "3", "2000", "1.1.2021", "11.1.2021", "0,05"});
    EXPECT_EQ(r.out, printed("2000\t1.1.2021\t11.1.2021\t10\t0,05\t10,00\t2 010,00\t\tdenní\t\n"));
}

TEST_F(InterestCli, ClaimRefusalsGoToStderr)
{
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"claim", "", "100", "01.01.2020", "01.02.2020"}, "Vyberte typ výpočtu."},
        {{"claim", "0", "100", "01.01.2020", "01.02.2020"}, "Zadejte sazbu úroku."},
        {{"claim", "1", "100", "01.02.2020", "31.02.2020"},
         "Datum splatnosti nemůže být větší než datum ke kterému se úrok počítá."},
        {{"claim", "1", "100", "xx", "01.02.2020"}, "Chybně zadané datum."},
        {{"claim", "0", "sto", "01.01.2020", "01.02.2020", "10"}, "„sto“ není číslo."},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_TRUE(r.out.isEmpty()) << c.message;
        EXPECT_EQ(r.err, QString::fromUtf8(c.message) + QLatin1Char('\n'));
    }
    // Without a rate file the statutory types fail as the window does.
    const CliRun r = runCli({"--program-folder", dir.path(), "claim", "1", "100", "01.01.2020", "01.02.2020"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, QStringLiteral("Chybí datum.\n"));
    EXPECT_EQ(runCli({"claim", "6", "100", "01.01.2020", "01.02.2020"}).status, 1);
}

TEST_F(InterestCli, ChildMaintenanceAndRecoveryCostsOfTheLawOf2026)
{
    // The worked example: 181 days of delay (16.01. to 15.07.2026, the six
    // months ending on the due date's number) at 2,5 ‰ of 5 000 a day.
    CliRun r = runCli({"claim", "5", "5000", "15.01.2026", "15.07.2026"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, printed("5000\t15.01.2026\t15.07.2026\t181\t\t2 262,50\t7 262,50\t\tvýživné\t\n"));
    // Plain statutory interest of the same claim keeps its own figure.
    r = runCli({"claim", "1", "5000", "15.01.2026", "15.07.2026"});
    EXPECT_EQ(r.out, printed("5000\t15.01.2026\t15.07.2026\t181\t\t285,14\t5 285,14\t\t\t\n"));
    // A delay that began before 2026 keeps the statutory rule.
    r = runCli({"claim", "5", "5000", "30.12.2025", "15.07.2026"});
    EXPECT_EQ(r.out, printed("5000\t30.12.2025\t15.07.2026\t197\t\t310,34\t5 310,34\t\tvýživné\t\n"));

    // The costs: a column of their own; refused before the law gave them.
    r = runCli({"claim", "--naklady", "1", "10000", "15.01.2026", "15.07.2026"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(printed("\t\t1 200,00\n"))) << r.out.toStdString();
    r = runCli({"claim", "--naklady", "1", "10000", "30.06.2013", "31.12.2013"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, interest::recoveryCostsTooEarlyMessage() + QLatin1Char('\n'));
    r = runCli({"claim", "--naklady", "5", "5000", "15.01.2026", "15.07.2026"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, interest::recoveryCostsNotForMaintenanceMessage() + QLatin1Char('\n'));

    // The statement: a maintenance claim and a payment before the six months
    // end; a statutory claim with the costs.
    const QString claims = file("claims.csv", {{"5", "5000", "15.01.2026", "15.08.2026", "", "", ""},
                                               {"1", "10000", "15.01.2026", "15.08.2026", "", "", "1"}});
    const QString payments = file("payments.csv", {{"1000", "15.03.2026", "1"}});
    r = runCli({"statement", claims, payments});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(printed("Dnů prodlení: 59\nÚrok: 737,50\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(printed("Dnů prodlení: 153\nÚrok: 1 491,21\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(printed("Náklady spojené s uplatněním pohledávky: 1 200,00\n"))) << r.out.toStdString();
    const QString bad = file("bad.csv", {{"1", "10000", "15.01.2026", "15.08.2026", "", "", "ano"}});
    EXPECT_EQ(runCli({"statement", bad, payments}).status, 2);
}

TEST_F(InterestCli, RecoveryCostsAreSavedAndReopened)
{
    // A document as an older program wrote it has no "naklady": off. The
    // program's own save writes it only for a claim that carries the costs.
    const QString in = dir.filePath(QStringLiteral("in.xml"));
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<?xml version=\"1.0\"?><Kalkulace><Osoba text=\"K\"/><Anotace text=\"V\"/><Tisk/>"
        "<UrokZProdleni note=\"\">"
        "<UrokPohledavka amount=\"10000\" date=\"15.01.2026\" interest=\"15.07.2026\" pct=\"\" note=\"\" daily=\"\"/>"
        "<UrokPohledavka amount=\"10000\" date=\"15.01.2026\" interest=\"15.07.2026\" pct=\"\" note=\"\" daily=\"\" "
        "naklady=\"1 200,00\"/>"
        "<UrokPohledavka amount=\"5000\" date=\"15.01.2026\" interest=\"15.07.2026\" pct=\"\" note=\"\" "
        "daily=\"výživné\"/>"
        "</UrokZProdleni><OdmenaAdvokata/><SoudniPoplatky/><CestovniNahrady/><NPC/></Kalkulace>");
    f.close();
    const QString out = dir.filePath(QStringLiteral("out.xml"));
    CliRun r = runCli({"convert", in, out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QFile saved(out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(saved.readAll());
    EXPECT_EQ(xml.count(QStringLiteral("naklady=")), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains(printed("daily=\"\" naklady=\"1 200,00\"/>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(printed("daily=\"výživné\"/>"))) << xml.toStdString();

    // Opened again: the same three claims, the costs on the second only, the
    // maintenance claim with its figure.
    r = runCli({"show", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(printed("\n10000\t15.01.2026\t15.07.2026\t181\t\t570,27\t10 570,27\t\t\t\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(printed("\n10000\t15.01.2026\t15.07.2026\t181\t\t570,27\t10 570,27\t\t\t1 200,00\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(printed("\n5000\t15.01.2026\t15.07.2026\t181\t\t2 262,50\t7 262,50\t\tvýživné\t\n")))
        << r.out.toStdString();
}

TEST_F(InterestCli, TheLawListingShowsTheRowsOf2026)
{
    const CliRun r = runCli({"law"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Úrok z prodlení u výživného pro dítě"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("NV 351/2013 Sb., § 2 odst. 2 (NV 517/2025 Sb.)")));
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Náklady spojené s uplatněním pohledávky")));
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("NV 351/2013 Sb., § 3")));
}

TEST_F(InterestCli, StatutoryPrintsInterestOwedAndTheBreakdown)
{
    CliRun r = runCli({"statutory", "10000", "01.07.2010", "31.12.2012"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, printed("1 940,68\t11 940,68\n"));

    r = runCli({"statutory", "10000", "15.03.2008", "20.08.2009"});
    const QStringList out = r.out.split(QLatin1Char('\n'));
    ASSERT_EQ(out.size(), 1 + 4 * 7 + 1);
    EXPECT_EQ(out.at(0), printed("1 424,87\t11 424,87"));
    EXPECT_EQ(out.at(1), printed("pololetí od: 01.01.2008"));
    EXPECT_EQ(out.at(4), printed("počet dní prodlení v daném pololetí: 107"));
    EXPECT_EQ(out.at(25), printed("počet dní prodlení v daném pololetí: 51"));

    r = runCli({"statutory", "10000", "15.03.2008", "20.08.2007"});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.isEmpty());
    r = runCli({"statutory", "deset", "15.03.2008", "20.08.2009"});
    EXPECT_EQ(r.err, QStringLiteral("„deset“ není číslo.\n"));
}

TEST_F(InterestCli, StatementPrintsTheMemo)
{
    const QString claims = file("claims.csv", {{"1", "1000", "01.07.2013", "31.12.2013", "", ""},
                                               {"0", "1000", "01.07.2013", "31.12.2013", "10", "smlouva"}});
    const QString payments = file("payments.csv", {{"1500", "01.10.2013", "Nestanoveno"}});
    const CliRun r = runCli({"statement", claims, payments});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Statutory rate 8,05 % (the delay began on 02.07.2013: repo 0,05 of
    // 30.06.2013, plus 8); 92 days to the payment, 91 after it.
    EXPECT_EQ(r.out.split(QLatin1Char('\n')), lines({
                                                        printed("******************************************"),
                                                        printed("Pohledávka č.1, sazba: 8,05 % od 02.07.2013"),
                                                        printed("Jistina: 1 000,00"),
                                                        printed("Dne 01.10.2013 uhrazena částka: 1 500,00"),
                                                        printed("Dnů prodlení: 92"),
                                                        printed("Úrok: 20,29"),
                                                        printed("Dlužná částka: 0,00"),
                                                        printed("----------------------------"),
                                                        printed("Nová jistina: 0,00"),
                                                        printed("Dnů prodlení: 91"),
                                                        printed("Úrok: 0,00"),
                                                        printed("Dlužná částka: 0,00"),
                                                        printed("******************************************"),
                                                        printed("Pohledávka č.2, sazba: 10"),
                                                        printed("Jistina: 1000"),
                                                        printed("Dne 01.10.2013 uhrazena částka: 479,71"),
                                                        printed("Dnů prodlení: 92"),
                                                        printed("Úrok: 25,21"),
                                                        printed("Dlužná částka: 545,50"),
                                                        printed("----------------------------"),
                                                        printed("Nová jistina: 545,50"),
                                                        printed("Dnů prodlení: 91"),
                                                        printed("Úrok: 13,60"),
                                                        printed("Dlužná částka: 559,10"),
                                                        printed("******************************************"),
                                                    })
                                                  .split(QLatin1Char('\n')));
}

TEST_F(InterestCli, StatementGoesOnPastRefusedLines)
{
    const QString claims = file("claims.csv", {{"1", "1000", "01.07.2013", "31.12.2013", "", ""},
                                               {"0", "1000", "01.07.2013", "31.12.2013", "", ""},
                                               {"2", "100", "10.01.2020", "15.03.2020", "", "poplatek"}});
    const QString payments = file("payments.csv", {{"100", "01.10.2013", "7"}, {"100", "", "1"}});
    CliRun r = runCli({"statement", "--claims-grid", claims, payments});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, lines({QString::fromUtf8("Zadejte sazbu úroku."), interest::lateFeeEndedWarning(),
                            QString::fromUtf8("Vyberte na kterou pohledávku úhrada směřuje."),
                            QString::fromUtf8("Zadejte datum úhrady.")}));
    // No payments were entered: the short form, which rewrites the
    // statutory claim's amount owed only.
    EXPECT_EQ(r.out, lines({printed("1\t1000\t01.07.2013\t31.12.2013\t183\t\t40,36\t1 040,36\t\t\t"),
                            printed("2\t100\t10.01.2020\t15.03.2020\t66\t0.0025\t75,00\t175,00\tpoplatek\t\t")}));

    r = runCli({"statement", claims, dir.filePath(QStringLiteral("missing.csv"))});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Soubor „"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("nelze otevřít. Soubor nebyl nalezen."))) << r.err.toStdString();
}

TEST_F(InterestCli, StatementPaymentsNameTheirClaimAsTheListWritesIt)
{
    codelist::Rows claimRows;
    for (int i = 0; i < 12; ++i)
        claimRows.append({"0", "1000", "01.07.2013", "31.12.2013", "10", ""});
    const QString claims = file("claims.csv", claimRows);
    const QString payments = file("payments.csv", {{"100", "01.10.2013", "12"},
                                                   {"100", "02.10.2013", "012"},
                                                   {"100", "03.10.2013", "-----------"},
                                                   {"100", "04.10.2013", "13"},
                                                   {"100", "05.10.2013", "nestanoveno"}});
    const CliRun r = runCli({"statement", claims, payments});
    EXPECT_EQ(r.status, 2);
    // The separator disables "Přidat", which says nothing; the line after it
    // is judged on its own.
    const QString notAClaim = QString::fromUtf8("Vyberte na kterou pohledávku úhrada směřuje.");
    EXPECT_EQ(r.err, lines({notAClaim, notAClaim, notAClaim}));
    // Only the first payment was entered, on the last claim.
    EXPECT_EQ(r.out.count(QStringLiteral("uhrazena")), 1);
    const qsizetype last = r.out.indexOf(printed("Pohledávka č.12, sazba: 10\n"));
    ASSERT_GE(last, 0);
    EXPECT_GT(r.out.indexOf(printed("Dne 01.10.2013 uhrazena částka: 100")), last);
}

TEST_F(InterestCli, StatementWithAnEmptyPaymentsFileHasNoPayments)
{
    const QString claims = file("claims.csv", {{"1", "1000", "01.07.2013", "31.12.2013", "", ""}});
    QFile empty(dir.filePath(QStringLiteral("empty.csv")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const CliRun r = runCli({"statement", claims, empty.fileName()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(printed("Dnů prodlení: 183\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(printed("Úrok: 40,36\n"))) << r.out.toStdString();
}

} // namespace
