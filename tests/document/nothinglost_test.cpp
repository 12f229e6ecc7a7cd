// Nothing lost and nothing silently wrong: texts a document cannot hold, a
// backup that could not be refreshed, a full disk, the messages of one
// opening gathered into one, files that would hold the program up.
#include "document/document.h"
#include "document/documentwords.h"
#include "documentfixture.h"

#include <QTemporaryDir>

#include <csignal>
#include "memorylimit.h"
#include <sys/stat.h>

using namespace doctest;

namespace {

class NothingLost : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.client = "Klient";
        calc.subject = "Věc";
        addRow(calc, Calculation::CourtActs, {"1.1.2020", "úkon", "100,00", ""});
        calc.setModified(true);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    document::OpenResult openBody(const QByteArray& body, Calculation& into)
    {
        writeAll(path("doc.xml"), inDocument(body));
        return document::open(path("doc.xml"), into, rates(), messages);
    }

    QTemporaryDir dir;
    Calculation calc;
    RecordingMessages messages;
};

// A document in UTF-16 whose client name holds half of a surrogate pair.
QByteArray utf16WithLoneSurrogate()
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Kalkulace><Osoba text=\"Nov")
                         + QChar(0xD800) + QStringLiteral("ák\"/><Anotace text=\"Věc\"/></Kalkulace>");
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

TEST_F(NothingLost, BrokenCharacterIsReplacedVisiblyAndTheSavedFileOpensAgain)
{
    writeAll(path("in.xml"), utf16WithLoneSurrogate());
    Calculation opened;
    const document::OpenResult first = document::open(path("in.xml"), opened, rates(), messages);
    ASSERT_TRUE(first.opened) << first.error.toStdString();
    EXPECT_EQ(opened.client, QStringLiteral("Nov") + QChar(0xFFFD) + QStringLiteral("ák"));
    EXPECT_TRUE(first.message().contains(QStringLiteral("Klient"))) << first.message().toStdString();
    EXPECT_TRUE(opened.isModified()); // the calculation is not what the file holds

    ASSERT_TRUE(document::save(path("out.xml"), opened, programFolder()).ok());
    Calculation again;
    const document::OpenResult second = document::open(path("out.xml"), again, rates(), messages);
    ASSERT_TRUE(second.opened) << second.error.toStdString();
    EXPECT_EQ(again.client, opened.client);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NothingLost, TextsTheFileCannotHoldAreSavedVisiblyAndSaid)
{
    // A vehicle from the register keeps its in-cell line break (a vertical
    // tab); a pasted control character cannot be stored at all.
    addRow(calc, Calculation::Travel,
           {"1.1.2020", "Škoda\vOctavia", "10", "1,0000", "0,0000", "1,0000", "0,0000", "1,0000", ""});
    calc.noteFees = QStringLiteral("a\x01"
                                   "b");
    calc.subject = QStringLiteral("Věc") + QChar(0xDC00);
    const document::SaveResult saved = document::save(path("out.xml"), calc, programFolder());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    const QString notice = saved.noticeMessage();
    for (const char* place : {"Věc", "Odměna – poznámka", "Cestovní náhrady, řádek 1"})
        EXPECT_TRUE(notice.contains(QString::fromUtf8(place))) << place << notice.toStdString();

    Calculation back;
    const document::OpenResult opened = document::open(path("out.xml"), back, rates(), messages);
    ASSERT_TRUE(opened.opened) << opened.error.toStdString();
    EXPECT_EQ(back.grid(Calculation::Travel).cell(1, 2), QStringLiteral("Škoda\nOctavia"));
    EXPECT_EQ(back.noteFees, QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("b"));
    EXPECT_EQ(back.subject, QStringLiteral("Věc") + QChar(0xFFFD));
    EXPECT_FALSE(back.isModified());
}

TEST_F(NothingLost, TemplateTheWriterCannotEncodeReplacesNothing)
{
    // A template in UTF-16 with a broken character in an attribute of its own.
    QTemporaryDir program;
    const QString text = QStringLiteral("<Kalkulace x=\"") + QChar(0xD800)
                         + QStringLiteral(
                             "\"><Osoba/><Anotace/><Tisk/><UrokZProdleni/><OdmenaAdvokata/><SoudniPoplatky/>"
                             "<CestovniNahrady/><NPC/></Kalkulace>");
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    writeAll(program.filePath("vzor.xml"), bytes);
    writeAll(path("doc.xml"), "previous");
    const document::SaveResult saved = document::save(path("doc.xml"), calc, program.path() + "/");
    EXPECT_EQ(saved.status, document::SaveResult::Failed);
    EXPECT_EQ(readAll(path("doc.xml")), "previous");
    EXPECT_TRUE(calc.isModified());
}

TEST_F(NothingLost, BackupThatCannotBeRefreshedIsSaid)
{
    const QString target = path("doc.xml");
    ASSERT_TRUE(document::save(target, calc, programFolder()).ok());
    // Where the backup goes stands a folder: the old file cannot be kept.
    ASSERT_TRUE(QDir(dir.path()).mkdir("doc.xml.bak"));
    calc.client = "Jiný";
    const document::SaveResult saved = document::save(target, calc, programFolder());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    ASSERT_EQ(saved.notices.size(), 1);
    EXPECT_TRUE(saved.notices[0].contains(QStringLiteral("doc.xml.bak"))) << saved.notices[0].toStdString();
    EXPECT_TRUE(readAll(target).contains("Jiný"));
}

TEST_F(NothingLost, FailedWriteSaysInCzechWhatFailedAndWhatWasKept)
{
    for (int i = 0; i < 2000; ++i)
        addRow(calc, Calculation::CourtActs, {"1.1.2020", "úkon soudu s dlouhým popisem", "100,00", ""});
    const QString target = path("doc.xml");
    writeAll(target, "previous");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const document::SaveResult saved = document::save(target, calc, programFolder());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(saved.status, document::SaveResult::Failed);
    EXPECT_FALSE(saved.error.contains(QStringLiteral("Unknown error"))) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains(QString::fromUtf8("soubor nebyl uložen, původní soubor zůstal beze změny.")))
        << saved.error.toStdString();
    EXPECT_EQ(readAll(target), "previous");
}

TEST(DocumentWords, SuffixIsAddedToEveryNameWithoutIt)
{
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/d/Novak", "/d/Novak.xml"},
        {"/d/Novak s.r.o", "/d/Novak s.r.o.xml"},
        {"/d/smlouva 1.2.2020", "/d/smlouva 1.2.2020.xml"},
        {"/d/Novak.xml", "/d/Novak.xml"},
        {"/d/Novak.XML", "/d/Novak.XML"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document::withDocumentSuffix(QString::fromUtf8(c.typed)), QString::fromUtf8(c.saved)) << c.typed;
}

// ---- one opening, one message ------------------------------------------------

TEST_F(NothingLost, OpeningGathersItsWarningsIntoOneMessageNamingRowsAsShown)
{
    QByteArray body = "<UrokZProdleni>";
    // Three late-fee claims after the fee ended: one warning each.
    for (int i = 0; i < 3; ++i)
        body += "<UrokPohledavka amount=\"100\" date=\"1.2.2014\" interest=\"1.3.2014\" pct=\"0.0025\"/>";
    // Claims refused by "Přidat": due after the end, an amount that is not a number.
    body += "<UrokPohledavka amount=\"100\" date=\"1.3.2020\" interest=\"1.2.2020\" pct=\"8\"/>";
    for (int i = 0; i < 50; ++i)
        body += "<UrokPohledavka amount=\"sto\" date=\"1.2.2020\" interest=\"1.3.2020\" pct=\"8\"/>";
    body += "</UrokZProdleni><OdmenaAdvokata><OdmenaAdvokataTarif value=\"1,00\" vydaje=\"0\"/>"
            "<OdmenaAdvokataTarif value=\"abc\" vydaje=\"0\"/></OdmenaAdvokata>";
    Calculation opened;
    const document::OpenResult result = openBody(body, opened);
    ASSERT_TRUE(result.opened);
    EXPECT_TRUE(messages.isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(opened.claims().dataRowCount(), 3);

    const QString text = result.message();
    ASSERT_EQ(result.notices.size(), 1) << text.toStdString();
    EXPECT_TRUE(result.notices[0].startsWith(QString::fromUtf8("Prodlení – pohledávky, řádky 1, 2, 3: ")))
        << result.notices[0].toStdString();
    ASSERT_EQ(result.notRestored.size(), 52) << text.toStdString();
    EXPECT_EQ(result.notRestored[0], QString::fromUtf8("Prodlení – pohledávky, řádek 4: Datum splatnosti nemůže být "
                                                       "větší než datum ke kterému se úrok počítá."));
    EXPECT_EQ(result.notRestored[1], QString::fromUtf8("Prodlení – pohledávky, řádek 5: „sto“ není číslo."));
    EXPECT_EQ(result.notRestored[51], QString::fromUtf8("Odměna – tarifní, řádek 2: odměna „abc“ není číslo"));
    for (const char* english : {"is not a valid", "UrokPohledavka", "OdmenaAdvokataTarif"})
        EXPECT_FALSE(text.contains(QLatin1String(english))) << english;
}

// ---- files that would hold the program up -----------------------------------

TEST_F(NothingLost, PipeIsRefusedNotWaitedFor)
{
    const QString fifo = path("pipe.xml");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const document::OpenResult opened = document::open(fifo, calc, rates(), messages);
    EXPECT_FALSE(opened.opened);
    EXPECT_TRUE(opened.error.contains(QString::fromUtf8("nejde o obyčejný soubor"))) << opened.error.toStdString();
    EXPECT_EQ(calc.client, "Klient");
}

TEST_F(NothingLost, DocumentBeyondTheCapsIsRefusedAndChangesNothing)
{
    QByteArray manyAttributes = "<Osoba";
    for (int i = 0; i < document::kMaxAttributesPerElement + 1; ++i)
        manyAttributes += " a" + QByteArray::number(i) + "=\"x\"";
    manyAttributes += "/>";
    QByteArray manyElements;
    manyElements.reserve(document::kMaxElements * 4);
    for (qint64 i = 0; i < document::kMaxElements; ++i)
        manyElements += "<a/>";
    const struct {
        const char* name;
        QByteArray body;
        const char* reason;
    } cases[] = {
        {"attributes", manyAttributes, "atributů"},
        {"elements", manyElements, "prvků"},
    };
    for (const auto& c : cases) {
        const document::OpenResult opened = openBody(c.body, calc);
        EXPECT_FALSE(opened.opened) << c.name;
        EXPECT_TRUE(opened.error.contains(QString::fromUtf8(c.reason))) << c.name << opened.error.toStdString();
        EXPECT_EQ(calc.client, "Klient") << c.name;
    }
    // Quoted '=' and '>' are text, not attributes; markup in comments and in
    // the document type is not counted either.
    QByteArray fine = "<!-- a=1 b=2 --><Osoba text=\"";
    for (int i = 0; i < 200; ++i)
        fine += "x=y>";
    fine += "\"/>";
    Calculation other;
    const document::OpenResult opened = openBody(fine, other);
    ASSERT_TRUE(opened.opened) << opened.error.toStdString();
    EXPECT_EQ(other.client.size(), 800);
}

TEST_F(NothingLost, ReadingReportsProgressAndStornoChangesNothing)
{
    QByteArray body = "<SoudniPoplatky>";
    for (int i = 0; i < 20000; ++i)
        body += "<PoplatkyZaUkony date=\"1.1.2020\" text=\"úkon\" amount=\"1,00\" note=\"\"/>";
    body += "</SoudniPoplatky>";
    writeAll(path("big.xml"), inDocument(body));
    QList<qint64> seen;
    const document::ReadResult whole = document::read(path("big.xml"), [&](qint64 done, qint64 total) {
        seen << done;
        EXPECT_EQ(total, QFileInfo(path("big.xml")).size());
        return true;
    });
    ASSERT_TRUE(whole.ok);
    ASSERT_GT(seen.size(), 1);
    EXPECT_EQ(seen.last(), QFileInfo(path("big.xml")).size());

    const document::ReadResult stopped = document::read(path("big.xml"), [](qint64, qint64) { return false; });
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.cancelled);
}

TEST_F(NothingLost, SmallDocumentOpensUnderATightMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves address space of its own";
#else
    writeAll(path("small.xml"), inDocument("<Osoba text=\"A\"/><Anotace text=\"B\"/>"));
    // Room for what a 2 KB file needs, not for a buffer the size of the cap.
    bool opened = false;
    EXPECT_TRUE(
        testsupport::runsUnderMemoryLimit(40ll * 1024 * 1024, [&] { opened = document::read(path("small.xml")).ok; }));
    EXPECT_TRUE(opened);
#endif
}

} // namespace
