// "Načíst ze souboru…" on "Číselníky": a shared table in the program's own
// form, checked whole, shown, then taken with a backup.
#include "shell/codelist.h"
#include "shell/messages.h"
#include "testsupport.h"
#include "travel/codelistimport.h"
#include "travel/codetables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace travel;
using testsupport::u;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CodeListImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = m_program.path() + QLatin1Char('/');
        codelist::save(m_folder + QLatin1String(kBasicRateFileName),
                       {{"01.01.2026", "5,90"}, {"01.01.2025", "5,80"}, {"01.01.2004", "3,80"}});
        codelist::save(m_folder + QLatin1String(kFuelPriceFileName),
                       {{"01.01.2026", "", "", "", "35,80", "38,90", "34,70"}});
        m_before = bytesOf(m_folder + QLatin1String(kBasicRateFileName));
    }
    QString file(const QByteArray& text)
    {
        const QString path = m_files.filePath(QStringLiteral("sdileny.csv"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }

    QTemporaryDir m_program;
    QTemporaryDir m_files;
    QString m_folder;
    QByteArray m_before;
};

TEST_F(CodeListImport, ShowsNewAndChangedRowsThenTakesThemKeepingTheRest)
{
    const CodeListPlan plan = planCodeListImport(
        file("01.01.2027,\"6,10\"\r\n01.01.2026,\"5,95\"\r\n01.01.2025,\"5,80\"\r\n"), m_folder);
    ASSERT_FALSE(plan.refused()) << plan.refusal.toStdString();
    EXPECT_EQ(plan.list, TravelList::BasicRates);
    EXPECT_EQ(plan.added, 1);
    EXPECT_EQ(plan.changed, 1);
    const QString text = plan.preview.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(u("01.01.2026  sazba (Kč/km) 5,90 → sazba (Kč/km) 5,95"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("zůstávají: 1"))) << text.toStdString();

    const CodeListWrite written = takeCodeListImport(plan);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(bytesOf(written.backup), m_before);
    EXPECT_EQ(codelist::load(written.path),
              (codelist::Rows{
                  {"01.01.2027", "6,10"}, {"01.01.2026", "5,95"}, {"01.01.2025", "5,80"}, {"01.01.2004", "3,80"}}));
    // The same file again changes nothing.
    const CodeListPlan again = planCodeListImport(file("01.01.2027,\"6,10\"\r\n01.01.2026,\"5,95\"\r\n"), m_folder);
    EXPECT_FALSE(again.differs());
}

// The form the program ships: electricity, the decree and the mark behind
// the prices. A file of the older form leaves the table's decree as it is.
TEST_F(CodeListImport, TakesTheShippedFormWithDecreeAndMark)
{
    const CodeListPlan plan = planCodeListImport(
        file("\xEF\xBB\xBF"
             "01.10.2026,,,,\"41,80\",\"39,00\",\"44,50\",\"7,20\",175/2026 Sb.,VERIFIED\r\n"
             "01.01.2026,,,,\"35,80\",\"38,90\",\"34,70\",,,\r\n"),
        m_folder);
    ASSERT_FALSE(plan.refused()) << plan.refusal.toStdString();
    EXPECT_EQ(plan.list, TravelList::FuelPrices);
    EXPECT_EQ(plan.added, 1);
    EXPECT_EQ(plan.changed, 0);
    const CodeListWrite written = takeCodeListImport(plan);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const codelist::Rows rows = codelist::load(written.path);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QStringList{"01.10.2026", "", "", "", "41,80", "39,00", "44,50", "7,20", u("175/2026 Sb."),
                                       "VERIFIED"}));

    const CodeListPlan basic = planCodeListImport(
        file("01.01.2026,\"5,90\",573/2025 Sb.,VERIFIED\r\n01.01.2025,\"5,80\",475/2024 Sb.,VERIFIED\r\n"), m_folder);
    ASSERT_FALSE(basic.refused()) << basic.refusal.toStdString();
    EXPECT_EQ(basic.list, TravelList::BasicRates);
    EXPECT_EQ(basic.changed, 2); // the decree and mark are news to the table
}

TEST_F(CodeListImport, TellsTheFuelPricesByTheirSevenFields)
{
    const CodeListPlan plan = planCodeListImport(
        file("01.06.2026,,,,\"36,00\",\"39,10\",\"44,50\"\r\n01.01.2026,,,,\"35,80\",\"38,90\",\"34,70\"\r\n"),
        m_folder);
    ASSERT_FALSE(plan.refused()) << plan.refusal.toStdString();
    EXPECT_EQ(plan.list, TravelList::FuelPrices);
    EXPECT_EQ(plan.added, 1);
    EXPECT_EQ(plan.changed, 0);
    EXPECT_TRUE(plan.target.endsWith(QStringLiteral("phm.csv")));
}

struct BadFile {
    const char* why;
    QByteArray text;
    const char* message;
};

class CodeListImportRefusal : public CodeListImport, public ::testing::WithParamInterface<BadFile> { };

TEST_P(CodeListImportRefusal, ChangesNothing)
{
    const BadFile& c = GetParam();
    const CodeListPlan plan = planCodeListImport(file(c.text), m_folder);
    EXPECT_TRUE(plan.refusal.contains(u(c.message))) << c.why << ": " << plan.refusal.toStdString();
    EXPECT_FALSE(takeCodeListImport(plan).ok);
    EXPECT_EQ(bytesOf(m_folder + QLatin1String(kBasicRateFileName)), m_before);
}

INSTANTIATE_TEST_SUITE_P(
    Bad, CodeListImportRefusal,
    ::testing::Values(
        BadFile{"an HTML page", "<html><body>x</body></html>\r\n", "řádek 1"},
        BadFile{"a line with a field too few", "01.01.2027,\"6,10\"\r\n01.01.2026\r\n", "řádek 2: má 1 polí místo 2"},
        BadFile{"no date", "01.13.2027,\"6,10\"\r\n", "řádek 1: „01.13.2027“ není datum"},
        BadFile{"a day twice", "01.01.2027,\"6,10\"\r\n01.01.2027,\"6,00\"\r\n",
                "řádek 2: den 01.01.2027 je v souboru podruhé"},
        BadFile{"oldest first", "01.01.2026,\"5,90\"\r\n01.01.2027,\"6,10\"\r\n", "řádek 2: den 01.01.2027 je novější"},
        BadFile{"not a number", "01.01.2027,abc\r\n", "není číslo"},
        BadFile{"a price beyond reason", "01.01.2027,\"6100\"\r\n", "mimo rozsah"},
        BadFile{"an empty file", "", "Soubor je prázdný."}),
    testsupport::NamedBy<&BadFile::why>());

} // namespace

// The program folder is only read: the taken table is the user's copy, which
// the pages then read, until a newer program ships newer days.
TEST_F(CodeListImport, TheTakenTableIsTheUsersCopyWhichTheReaderPrefers)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString userRates = user.filePath(QLatin1String(kBasicRateFileName));
    const CodeListPlan plan = planCodeListImport(file("01.01.2027,\"6,10\"\r\n01.01.2026,\"5,95\"\r\n"), m_folder,
                                                 user.path());
    ASSERT_FALSE(plan.refused()) << plan.refusal.toStdString();
    EXPECT_EQ(plan.target, userRates);
    const CodeListWrite written = takeCodeListImport(plan);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(written.backup, QString()) << "no earlier copy of the user's";
    EXPECT_EQ(bytesOf(m_folder + QLatin1String(kBasicRateFileName)), m_before) << "the shipped table stays";
    EXPECT_EQ(codelist::loadOwn(userRates),
              codelist::Rows(
                  {{"01.01.2027", "6,10"}, {"01.01.2026", "5,95"}, {"01.01.2025", "5,80"}, {"01.01.2004", "3,80"}}));

    RecordingMessages messages;
    TravelTables tables = loadTravelTables(m_folder, user.path(), messages);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(FindBasicRate(tables.basicRates, QDate(2026, 6, 1)), QString("5,95"));
    EXPECT_EQ(FindBasicRate(tables.basicRates, QDate(2027, 2, 1)), QString("6,10"));
    EXPECT_EQ(travelTableToRead(m_folder, user.path(), kFuelPriceFileName),
              m_folder + QLatin1String(kFuelPriceFileName))
        << "no user's copy: the shipped one";

    // A second import merges with the user's copy and keeps it as ".bak".
    const CodeListPlan again = planCodeListImport(file("01.01.2028,\"6,20\"\r\n"), m_folder, user.path());
    EXPECT_EQ(again.added, 1);
    EXPECT_EQ(again.changed, 0) << "merged with the user's copy, not the shipped table";
    const CodeListWrite second = takeCodeListImport(again);
    ASSERT_TRUE(second.ok) << second.error.toStdString();
    EXPECT_EQ(second.backup, userRates + ".bak");

    // A newer program ships days beyond the user's copy: the shipped table wins.
    codelist::save(m_folder + QLatin1String(kBasicRateFileName), {{"01.01.2029", "6,50"}, {"01.01.2026", "5,90"}});
    EXPECT_EQ(travelTableToRead(m_folder, user.path(), kBasicRateFileName),
              m_folder + QLatin1String(kBasicRateFileName));
    tables = loadTravelTables(m_folder, user.path(), messages);
    EXPECT_EQ(FindBasicRate(tables.basicRates, QDate(2029, 2, 1)), QString("6,50"));
}
