// tolarius-cli summary | petition, run as the real program on documents
// written here, and the help's worked example held to what the program says.
#include "clirun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A calculation document holding `rows` (claim and payment elements) and,
// after them, `otherPages` (the other pages' elements).
QString writeMatter(const QTemporaryDir& dir, const char* name, const char* rows, const char* otherPages = "")
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Kalkulace>\n"
                                      "<Osoba text=\"Klient\"/><Anotace text=\"Věc\"/>\n<UrokZProdleni note=\"\">\n")
                           + rows + "</UrokZProdleni>\n" + otherPages + "</Kalkulace>\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
        ADD_FAILURE() << "cannot write " << name;
    return path;
}

// The scenario of the help's example: 25 000 Kč due 10. 1. 2025, paid
// 5 000 and 8 000 Kč, credited to the principal first.
const char* const kTwoPayments =
    "<UrokPohledavka amount=\"25000\" date=\"10.01.2025\" interest=\"13.12.2026\" pct=\"\" note=\"\" daily=\"jistina\"/>\n"
    "<UrokUhrady amount=\"5000\" date=\"01.03.2025\" pohledavka=\"1\"/>\n"
    "<UrokUhrady amount=\"8000\" date=\"15.09.2025\" pohledavka=\"1\"/>\n";

QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

TEST(SummaryCli, OneLineAPartTabSeparated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeMatter(
        dir, "matter.xml", kTwoPayments,
        "<SoudniPoplatky note=\"\"><PoplatkyZaRizeni date=\"04.04.2025\" text=\"řízení\" amount=\"1 350,00\" "
        "note=\"\"/></SoudniPoplatky>\n");
    const CliRun r = runCli({"summary", path});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(plain(r.out), QString::fromUtf8("Jistina\t12 000,00\tProdlení\n"
                                              "Úrok z prodlení\t3 504,00\tProdlení\n"
                                              "Soudní poplatky\t1 350,00\tSoudní poplatky\n"
                                              "Celkem\t16 854,00\t\n"));
}

TEST(SummaryCli, RefusalsAreExplained)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString empty = writeMatter(dir, "empty.xml", "");
    CliRun r = runCli({"summary", empty});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, QString::fromUtf8("Kalkulace zatím neobsahuje žádné částky.\n"));

    r = runCli({"petition", empty});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, QString::fromUtf8("Návrh petitu nelze sestavit, nejsou zadány žádné pohledávky.\n"));

    r = runCli({"summary"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("summary FILE")) << r.err.toStdString();
}

struct PetitionCliCase {
    const char* name;
    const char* rows;
    QStringList options;
    const char* expected; // plain spaces
};

class PetitionCli : public ::testing::TestWithParam<PetitionCliCase> { };

TEST_P(PetitionCli, PrintsTheWording)
{
    const PetitionCliCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeMatter(
        dir, "matter.xml", c.rows,
        "<SoudniPoplatky note=\"\"><PoplatkyZaRizeni date=\"04.04.2025\" text=\"řízení\" amount=\"1 350,00\" "
        "note=\"\"/></SoudniPoplatky>\n");
    const CliRun r = runCli(QStringList{"petition", path} + c.options);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(plain(r.out), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetitionCli,
    ::testing::Values(
        PetitionCliCase{"TwoPayments",
                        kTwoPayments,
                        {},
                        "Žalovaný je povinen zaplatit žalobci částku 12 000 Kč s úrokem z prodlení ve výši 12 % ročně "
                        "z částky 25 000 Kč od 11. 1. 2025 do 1. 3. 2025, z částky 20 000 Kč od 2. 3. 2025 do 15. 9. "
                        "2025 a z částky 12 000 Kč od 16. 9. 2025 do zaplacení, a to do tří dnů od právní moci "
                        "rozsudku.\n"},
        PetitionCliCase{"ContractualRate",
                        "<UrokPohledavka amount=\"10000\" date=\"31.12.2019\" interest=\"31.12.2020\" pct=\"8,25\" "
                        "note=\"\" daily=\"\"/>\n",
                        {},
                        "Žalovaný je povinen zaplatit žalobci částku 10 000 Kč s úrokem z prodlení ve výši 8,25 % "
                        "ročně z částky 10 000 Kč od 1. 1. 2020 do zaplacení, a to do tří dnů od právní moci "
                        "rozsudku.\n"},
        PetitionCliCase{"LateFee",
                        "<UrokPohledavka amount=\"10000\" date=\"10.01.2013\" interest=\"15.03.2013\" pct=\"0.0025\" "
                        "note=\"\" daily=\"\"/>\n",
                        {},
                        "Žalovaný je povinen zaplatit žalobci částku 10 000 Kč s poplatkem z prodlení ve výši 0,25 % "
                        "denně z částky 10 000 Kč od 11. 1. 2013 do zaplacení, nejméně však 25 Kč za každý i započatý "
                        "měsíc prodlení, a to do tří dnů od právní moci rozsudku.\n"},
        PetitionCliCase{"RecoveryCostsAndCostsOfProceedings",
                        "<UrokPohledavka amount=\"25000\" date=\"10.01.2025\" interest=\"13.12.2026\" pct=\"\" "
                        "note=\"\" daily=\"\" naklady=\"1 200,00\"/>\n",
                        {"--naklady"},
                        "I. Žalovaný je povinen zaplatit žalobci částku 25 000 Kč s úrokem z prodlení ve výši 12 % "
                        "ročně z částky 25 000 Kč od 11. 1. 2025 do zaplacení a náklady spojené s uplatněním "
                        "pohledávky ve výši 1 200 Kč, a to do tří dnů od právní moci rozsudku.\n"
                        "II. Žalovaný je povinen zaplatit žalobci náhradu nákladů řízení ve výši 1 350 Kč do tří dnů "
                        "od právní moci rozsudku k rukám zástupce žalobce.\n"}),
    [](const ::testing::TestParamInfo<PetitionCliCase>& info) { return std::string(info.param.name); });

// The help's worked example is what the program prints for its scenario.
TEST(PetitionCli, HelpExampleMatchesTheProgram)
{
    QFile help(QDir::cleanPath(QStringLiteral(TOLARIUS_TESTS_DIR "/../data/help/prodleni.html")));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(
                                                             "<div class=\"example\" id=\"petit\">(.*?)</div>"),
                                                         QRegularExpression::DotMatchesEverythingOption)
                                          .match(html);
    ASSERT_TRUE(m.hasMatch()) << "prodleni.html has no example of the petition";
    QString example = m.captured(1);
    example.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    example = plain(example).simplified();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CliRun r = runCli({"petition", writeMatter(dir, "example.xml", kTwoPayments)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(example, plain(r.out).simplified());
}

} // namespace
