// What must never happen to a calculation document: a failed save that
// replaces the file or reports success, an unreadable file that resets the
// calculation, a bad row that loses the rest, a hostile file that reads
// outside the document or runs away.
#include "document/document.h"
#include "documentfixture.h"
#include "shell/filerights.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace doctest;

namespace {

class DocumentFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.client = "Klient";
        calc.subject = "Věc";
        addRow(calc, Calculation::CourtActs, {"1.1.2020", "úkon", "100,00", ""});
        calc.setModified(true);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Opens a document around `body` into `into`.
    document::OpenResult openBody(const QByteArray& body, Calculation& into)
    {
        writeAll(path("doc.xml"), inDocument(body));
        return document::open(path("doc.xml"), into, rates(), messages);
    }

    QTemporaryDir dir;
    Calculation calc;
    RecordingMessages messages;
};

// ---- saving ----------------------------------------------------------------

TEST_F(DocumentFaults, FailedSaveNamesTheFileAndKeepsModified)
{
    // A folder that is a file: nothing can be created in it.
    writeAll(path("plain"), "x");
    const QString target = path("plain") + "/doc.xml";
    const document::SaveResult saved = document::save(target, calc, programFolder());
    EXPECT_EQ(saved.status, document::SaveResult::Failed);
    EXPECT_TRUE(saved.error.contains(QStringLiteral("doc.xml"))) << saved.error.toStdString();
    EXPECT_TRUE(calc.isModified());
}

TEST_F(DocumentFaults, ReadOnlyFolderLeavesThePreviousFile)
{
    const QString target = path("doc.xml");
    writeAll(target, "previous");
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    document::SaveResult saved;
    {
        const OrdinaryFileRights asAUser;
        saved = document::save(target, calc, programFolder());
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(readAll(target), "previous");
    EXPECT_TRUE(calc.isModified());
}

TEST_F(DocumentFaults, DocumentTypeThatCannotBeCopiedKeepsTheOneBesideTheDocument)
{
    QTemporaryDir program;
    ASSERT_TRUE(QFile::copy(programFolder() + "vzor.xml", program.filePath("vzor.xml")));
    writeAll(program.filePath("data.dtd"), "<!-- new -->");
    ASSERT_TRUE(QFile::setPermissions(program.filePath("data.dtd"), QFileDevice::Permissions()));
    writeAll(path("data.dtd"), "previous");
    document::SaveResult saved;
    {
        const OrdinaryFileRights asAUser;
        saved = document::save(path("doc.xml"), calc, program.path() + "/");
    }
    EXPECT_TRUE(saved.ok());
    EXPECT_EQ(readAll(path("data.dtd")), "previous");
}

TEST_F(DocumentFaults, WriteFailingMidwayLeavesThePreviousFile)
{
    for (int i = 0; i < 2000; ++i)
        addRow(calc, Calculation::CourtActs, {"1.1.2020", "úkon soudu s dlouhým popisem", "100,00", ""});
    const QString target = path("doc.xml");
    writeAll(target, "previous");

    // A disk that fills up after a few kilobytes: the file size limit makes
    // the write fail part-way, as a full disk does.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const document::SaveResult saved = document::save(target, calc, programFolder());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(saved.status, document::SaveResult::Failed);
    EXPECT_TRUE(saved.error.contains(QStringLiteral("doc.xml"))) << saved.error.toStdString();
    EXPECT_EQ(readAll(target), "previous");
    EXPECT_TRUE(calc.isModified());
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.xml"}));
}

TEST_F(DocumentFaults, SaveKeepsOneBackupOfTheReplacedFile)
{
    const QString target = path("doc.xml");
    ASSERT_TRUE(document::save(target, calc, programFolder()).ok());
    const QByteArray first = readAll(target);
    calc.client = "Jiný";
    ASSERT_TRUE(document::save(target, calc, programFolder()).ok());
    EXPECT_EQ(readAll(target + ".bak"), first);
    EXPECT_NE(readAll(target), first);
}

TEST_F(DocumentFaults, TemplateWithoutASectionWritesNothing)
{
    QTemporaryDir program;
    writeAll(program.filePath("vzor.xml"), "<Kalkulace><Osoba/><Anotace/><Tisk/><UrokZProdleni/></Kalkulace>");
    const document::SaveResult saved = document::save(path("doc.xml"), calc, program.path() + "/");
    EXPECT_EQ(saved.status, document::SaveResult::Failed);
    EXPECT_TRUE(saved.error.contains(QStringLiteral("OdmenaAdvokata"))) << saved.error.toStdString();
    EXPECT_FALSE(QFile::exists(path("doc.xml")));
    EXPECT_TRUE(calc.isModified());
}

TEST_F(DocumentFaults, MissingClientOrSubjectWritesNothing)
{
    for (const char* client : {"", "Klient"}) {
        calc.client = QString::fromUtf8(client);
        calc.subject = calc.client.isEmpty() ? "Věc" : "";
        EXPECT_EQ(document::save(path("doc.xml"), calc, programFolder()).status,
                  document::SaveResult::MissingClientOrSubject);
    }
    EXPECT_FALSE(QFile::exists(path("doc.xml")));
}

// ---- opening ---------------------------------------------------------------

TEST_F(DocumentFaults, UnreadableFileChangesNothing)
{
    const QByteArray bomb =
        "<?xml version=\"1.0\"?><!DOCTYPE Kalkulace [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<Kalkulace><Osoba text=\"&e;\"/></Kalkulace>";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not XML", "Toto není XML."},
        {"empty", ""},
        {"cut short", inDocument("<Osoba text=\"A\"/>").left(60)},
        {"wrong root", "<Faktura><Osoba text=\"A\"/></Faktura>"},
        {"entity expansion", bomb},
    };
    for (const auto& c : cases) {
        writeAll(path("bad.xml"), c.bytes);
        const document::OpenResult opened = document::open(path("bad.xml"), calc, rates(), messages);
        EXPECT_FALSE(opened.opened) << c.name;
        EXPECT_TRUE(opened.error.startsWith(QStringLiteral("Soubor nelze otevřít: "))) << c.name;
        EXPECT_EQ(calc.client, "Klient") << c.name;
        EXPECT_EQ(calc.grid(Calculation::CourtActs).dataRowCount(), 1) << c.name;
        EXPECT_TRUE(calc.isModified()) << c.name;
    }
}

TEST_F(DocumentFaults, FileLargerThanTheLimitIsNotRead)
{
    QFile big(path("big.xml"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(document::kMaxDocumentBytes + 1)); // sparse: costs no disk
    big.close();
    const document::OpenResult opened = document::open(path("big.xml"), calc, rates(), messages);
    EXPECT_FALSE(opened.opened);
    EXPECT_TRUE(opened.error.contains(QStringLiteral("MB"))) << opened.error.toStdString();
    EXPECT_EQ(calc.grid(Calculation::CourtActs).dataRowCount(), 1);
}

TEST_F(DocumentFaults, ExternalEntitiesAreNeverRead)
{
    writeAll(path("secret.txt"), "TAJNE");
    const QByteArray inContent = "<?xml version=\"1.0\"?><!DOCTYPE Kalkulace SYSTEM \"http://example.invalid/x.dtd\" "
                                 "[<!ENTITY s SYSTEM \"secret.txt\">]><Kalkulace><Osoba text=\"A\">&s;</Osoba>"
                                 "<Anotace text=\"B\"/></Kalkulace>";
    writeAll(path("ext.xml"), inContent);
    const document::OpenResult opened = document::open(path("ext.xml"), calc, rates(), messages);
    ASSERT_TRUE(opened.opened) << opened.error.toStdString();
    EXPECT_EQ(calc.client, "A");
    EXPECT_EQ(calc.subject, "B");

    // In an attribute the reader refuses the reference outright.
    writeAll(path("ext.xml"), "<?xml version=\"1.0\"?><!DOCTYPE Kalkulace [<!ENTITY s SYSTEM \"secret.txt\">]>"
                              "<Kalkulace><Osoba text=\"&s;\"/></Kalkulace>");
    EXPECT_FALSE(document::open(path("ext.xml"), calc, rates(), messages).opened);
    EXPECT_EQ(calc.client, "A");
}

TEST_F(DocumentFaults, BadDateInTheThirdClaimCostsThatClaimOnly)
{
    const QByteArray body = "<UrokZProdleni note=\"n\">"
                            "<UrokPohledavka amount=\"100\" date=\"1.1.2020\" interest=\"1.2.2020\" pct=\"8\"/>"
                            "<UrokPohledavka amount=\"200\" date=\"1.1.2020\" interest=\"1.2.2020\" pct=\"8\"/>"
                            "<UrokPohledavka amount=\"300\" date=\"31.02.2020\" interest=\"1.3.2020\" pct=\"8\"/>"
                            "<UrokPohledavka amount=\"400\" date=\"1.1.2020\" interest=\"1.2.2020\" pct=\"8\"/>"
                            "<UrokUhrady amount=\"50\" date=\"5.1.2020\" pohledavka=\"3\"/>"
                            "<UrokUhrady amount=\"60\" date=\"6.1.2020\" pohledavka=\"4\"/>"
                            "</UrokZProdleni>"
                            "<SoudniPoplatky><PoplatkyZaUkony date=\"1.1.2020\" amount=\"10,00\"/></SoudniPoplatky>";
    Calculation opened;
    const document::OpenResult result = openBody(body, opened);
    ASSERT_TRUE(result.opened);
    const CalcGrid& claims = opened.claims();
    ASSERT_EQ(claims.dataRowCount(), 3);
    EXPECT_EQ(QStringList({claims.cell(1, 1), claims.cell(2, 1), claims.cell(3, 1)}),
              QStringList({"100", "200", "400"}));
    // The third claim's payment has no claim to go to; the fourth's follows it.
    ASSERT_EQ(opened.payments().dataRowCount(), 1);
    EXPECT_EQ(opened.payments().cell(1, 3), "3");
    EXPECT_EQ(opened.grid(Calculation::CourtActs).dataRowCount(), 1);
    EXPECT_EQ(opened.noteInterest, "n");
    ASSERT_EQ(result.notRestored.size(), 2) << result.message().toStdString();
    EXPECT_TRUE(result.notRestored[0].startsWith(QString::fromUtf8("Prodlení – pohledávky, řádek 3: ")));
    EXPECT_TRUE(result.notRestored[0].contains(QStringLiteral("31.02.2020")));
    EXPECT_TRUE(result.notRestored[1].startsWith(QString::fromUtf8("Prodlení – úhrady, řádek 1: ")));
    // The count leads the list: a long one is read by scrolling.
    EXPECT_TRUE(result.message().startsWith(
        QString::fromUtf8("Tyto řádky se ze souboru nepodařilo obnovit (celkem 2, ostatní údaje jsou otevřeny):\n")))
        << result.message().toStdString();
    EXPECT_TRUE(opened.isModified());
}

TEST_F(DocumentFaults, TariffRowWithAnUnreadableNumberIsNamed)
{
    const QByteArray body = "<OdmenaAdvokata>"
                            "<OdmenaAdvokataTarif value=\"1 500,00\" vydaje=\"300,00\"/>"
                            "<OdmenaAdvokataTarif value=\"abc\" vydaje=\"300,00\"/>"
                            "</OdmenaAdvokata>";
    Calculation opened;
    const document::OpenResult result = openBody(body, opened);
    EXPECT_EQ(opened.grid(Calculation::TariffFees).dataRowCount(), 1);
    ASSERT_EQ(result.notRestored.size(), 1);
    EXPECT_EQ(result.notRestored[0], QString::fromUtf8("Odměna – tarifní, řádek 2: odměna „abc“ není číslo"));
}

TEST_F(DocumentFaults, HugeDocumentOpensWhole)
{
    const int rows = 100000;
    QByteArray body = "<SoudniPoplatky>";
    body.reserve(rows * 80);
    for (int i = 0; i < rows; ++i)
        body += "<PoplatkyZaUkony date=\"1.1.2020\" text=\"úkon\" amount=\"1,00\" note=\"\"/>";
    body += "</SoudniPoplatky>";
    writeAll(path("huge.xml"), inDocument(body));
    Calculation opened;
    ASSERT_TRUE(document::open(path("huge.xml"), opened, rates(), messages).opened);
    const CalcGrid& acts = opened.grid(Calculation::CourtActs);
    ASSERT_EQ(acts.dataRowCount(), rows);
    EXPECT_EQ(acts.cell(rows, 0), QString::number(rows));
    EXPECT_EQ(acts.sumText(3), "100000,00");
}

} // namespace
