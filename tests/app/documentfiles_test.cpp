// The pieces behind the window's document handling: the lock of a shared
// document, the change check, the title, the recent files, the offered file
// name, the start folder and the window's place.
#include "app/documentlock.h"
#include "app/documentnames.h"
#include "app/recentfiles.h"
#include "app/windowplacement.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class DocumentLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // A lock file as QLockFile writes it, with lines of our own after it.
    void writeLock(const QString& document, qint64 pid, const QString& computer, const QByteArray& hostId,
                   const QByteArray& more = {})
    {
        QFile file(doclock::lockPathFor(document));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(pid) + "\ntolarius\n" + computer.toUtf8() + '\n' + hostId + '\n'
                   + QSysInfo::bootUniqueId() + '\n' + more);
    }

    QTemporaryDir dir;
};

TEST_F(DocumentLockTest, LockFileIsNamedBesideTheDocument)
{
    EXPECT_EQ(doclock::lockPathFor("/kancelář/spisy/Novák s.r.o.xml"), "/kancelář/spisy/.~lock.Novák s.r.o.xml#");
    EXPECT_EQ(doclock::lockPathFor(path("a.xml")), path(".~lock.a.xml#"));
}

TEST_F(DocumentLockTest, SecondHolderIsRefusedAndToldWhoHoldsIt)
{
    DocumentLock first;
    ASSERT_EQ(first.take(path("a.xml")), DocumentLock::Outcome::Taken);
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(QFile::exists(path(".~lock.a.xml#")));

    DocumentLock second;
    EXPECT_EQ(second.take(path("a.xml")), DocumentLock::Outcome::HeldByOther);
    EXPECT_FALSE(second.isHeld());
    const doclock::Holder holder = second.holder();
    EXPECT_EQ(holder.user, doclock::currentUserName());
    EXPECT_FALSE(holder.user.isEmpty());
    EXPECT_EQ(holder.computer, QSysInfo::machineHostName());
    ASSERT_TRUE(holder.since.isValid());
    EXPECT_LE(qAbs(holder.since.secsTo(QDateTime::currentDateTime())), 120);

    // Another document is free, and the first one is once its holder lets go.
    EXPECT_EQ(second.take(path("b.xml")), DocumentLock::Outcome::Taken);
    first.release();
    EXPECT_FALSE(QFile::exists(path(".~lock.a.xml#")));
    EXPECT_EQ(second.take(path("a.xml")), DocumentLock::Outcome::Taken);
    EXPECT_FALSE(QFile::exists(path(".~lock.b.xml#"))) << "taking another document lets go of the one held";
}

TEST_F(DocumentLockTest, LockOfAProgramThatDiedIsTakenOver)
{
    // A process that has ended: its number belongs to nobody now.
    QProcess ended;
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    writeLock(path("a.xml"), pid, QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), "user=Zesnulý\n");

    DocumentLock lock;
    EXPECT_EQ(lock.take(path("a.xml")), DocumentLock::Outcome::Taken);
    qint64 holderPid = 0;
    QLockFile reader(doclock::lockPathFor(path("a.xml")));
    ASSERT_TRUE(reader.getLockInfo(&holderPid, nullptr, nullptr));
    EXPECT_EQ(holderPid, QCoreApplication::applicationPid());
    EXPECT_EQ(DocumentLock::readHolder(doclock::lockPathFor(path("a.xml"))).user, doclock::currentUserName());
}

TEST_F(DocumentLockTest, LockFromAnotherComputerStaysAndNamesItsUser)
{
    const QDateTime since(QDate::currentDate(), QTime(13, 5));
    writeLock(path("a.xml"), 4242, QStringLiteral("kancelar-2"), "another-machine-id",
              "user=Jana Dvořáková\nsince=" + since.toUTC().toString(Qt::ISODate).toUtf8() + '\n');
    DocumentLock lock;
    ASSERT_EQ(lock.take(path("a.xml")), DocumentLock::Outcome::HeldByOther);
    EXPECT_EQ(doclock::heldByText(lock.holder()),
              "Dokument má otevřený uživatel Jana Dvořáková na počítači kancelar-2 od 13:05.");
    EXPECT_TRUE(QFile::exists(doclock::lockPathFor(path("a.xml"))));
}

TEST_F(DocumentLockTest, LockWithoutOurLinesNamesTheFileOwner)
{
    writeLock(path("a.xml"), 4242, QStringLiteral("kancelar-2"), "another-machine-id");
    const doclock::Holder holder = DocumentLock::readHolder(doclock::lockPathFor(path("a.xml")));
    EXPECT_EQ(holder.computer, "kancelar-2");
    EXPECT_EQ(holder.user, QFileInfo(doclock::lockPathFor(path("a.xml"))).owner());
    EXPECT_TRUE(holder.since.isValid());
}

TEST_F(DocumentLockTest, HeldByTextTable)
{
    const QDate today(2026, 12, 13);
    const struct {
        doclock::Holder holder;
        const char* text;
    } cases[] = {
        {{"Jana", "kancelar-2", QDateTime(today, QTime(13, 5))},
         "Dokument má otevřený uživatel Jana na počítači kancelar-2 od 13:05."},
        {{"Jana", "kancelar-2", QDateTime(today.addDays(-1), QTime(8, 0))},
         "Dokument má otevřený uživatel Jana na počítači kancelar-2 od 12.12.2026 08:00."},
        {{"", "", QDateTime()}, "Dokument má otevřený uživatel (neznámý)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doclock::heldByText(c.holder, today), QString::fromUtf8(c.text));
}

TEST_F(DocumentLockTest, StampSeesAChangeOfSizeOrTime)
{
    const QString file = path("a.xml");
    EXPECT_FALSE(doclock::FileStamp::of(file).exists);
    writeFile(file, "<Kalkulace/>");
    const doclock::FileStamp opened = doclock::FileStamp::of(file);
    EXPECT_TRUE(opened.exists);
    EXPECT_EQ(opened, doclock::FileStamp::of(file));

    writeFile(file, "<Kalkulace klient=\"jiný\"/>");
    EXPECT_FALSE(opened == doclock::FileStamp::of(file)) << "another size";

    const doclock::FileStamp resized = doclock::FileStamp::of(file);
    writeFile(file, "<Kalkulace klient=\"jin2\"/>"); // the same size
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(resized.modified.addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_FALSE(resized == doclock::FileStamp::of(file)) << "another time";
}

TEST(WindowTitle, NamesTheFileAndItsState)
{
    const struct {
        const char* file;
        bool readOnly;
        const char* title;
    } cases[] = {
        {"", false, "Tolarius[*]"},
        {"/home/jana/Dokumenty/Novák s.r.o.xml", false, "Novák s.r.o.xml[*] – Tolarius"},
        {"/srv/spisy/Novák.xml", true, "Novák.xml[*] (jen pro čtení) – Tolarius"},
        {"/srv/spisy/verze [*].xml", false, "verze [*][*].xml[*] – Tolarius"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(docnames::windowTitle(QString::fromUtf8(c.file), c.readOnly), QString::fromUtf8(c.title)) << c.file;
}

TEST(OfferedFileName, IsTheClientMadeSafe)
{
    const struct {
        const char* client;
        const char* name;
    } cases[] = {
        {"Novák s.r.o", "Novák s.r.o"},
        {"Novák s.r.o.", "Novák s.r.o"},
        {"Jan Novák & syn <s.r.o.>", "Jan Novák & syn _s.r.o._"},
        {"A/B: C? \"D\" |E| *F* \\G", "A_B_ C_ _D_ _E_ _F_ _G"},
        {"  ..skrytý   soubor  ", "skrytý soubor"},
        {"řádek\tdruhý\nřádek", "řádek druhý řádek"},
        {"", "Kalkulace"},
        {" ... ", "Kalkulace"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(docnames::safeFileName(QString::fromUtf8(c.client)), QString::fromUtf8(c.name)) << c.client;
    EXPECT_LE(docnames::safeFileName(QString(500, QLatin1Char('x'))).size(), 120);
}

TEST(StartFolder, IsTheFirstThatExists)
{
    QTemporaryDir last;
    QTemporaryDir documents;
    const QString gone = last.filePath("smazaná");
    EXPECT_EQ(docnames::firstExistingFolder({last.path(), documents.path()}), last.path());
    EXPECT_EQ(docnames::firstExistingFolder({gone, documents.path()}), documents.path());
    EXPECT_EQ(docnames::firstExistingFolder({"", documents.path()}), documents.path());
    EXPECT_EQ(docnames::firstExistingFolder({gone, gone + "2"}), gone + "2");
}

TEST(RecentFiles, MostRecentFirstEachOnceAtMostEight)
{
    QStringList list;
    for (int i = 1; i <= 10; ++i)
        list = recentfiles::withOpened(list, QStringLiteral("/d/%1.xml").arg(i));
    ASSERT_EQ(list.size(), recentfiles::kMaxCount);
    EXPECT_EQ(list.first(), "/d/10.xml");
    EXPECT_EQ(list.last(), "/d/3.xml");

    // Opening one again moves it to the head, however its path was written.
    list = recentfiles::withOpened(list, "/d/./5.xml");
    EXPECT_EQ(list.size(), 8);
    EXPECT_EQ(list.first(), "/d/./5.xml");
    EXPECT_EQ(list.count("/d/5.xml"), 0);
    EXPECT_EQ(list[1], "/d/10.xml");

    list = recentfiles::without(list, "/d/10.xml");
    EXPECT_EQ(list.size(), 7);
    EXPECT_FALSE(list.contains("/d/10.xml"));
    EXPECT_EQ(recentfiles::withOpened(list, ""), list);
}

TEST(RecentFiles, MenuTextAndMissingMessage)
{
    EXPECT_EQ(recentfiles::menuText(0, "/srv/spisy/Novák & syn.xml"), "&1 Novák && syn.xml (/srv/spisy)");
    EXPECT_EQ(recentfiles::menuText(7, "/a.xml"), "&8 a.xml (/)");
    EXPECT_EQ(recentfiles::missingText("/srv/a.xml"),
              QString::fromUtf8("Soubor „/srv/a.xml“ už neexistuje (byl přesunut, přejmenován nebo smazán). "
                                "Ze seznamu posledních souborů byl odebrán."));
}

TEST(WindowPlacement, FirstStartFitsTheFreeAreaWithItsFrame)
{
    const QSize frame = placement::kFrameAllowance;
    const struct {
        const char* name;
        QRect available;
        QSize size;
    } cases[] = {
        {"1366×768 with a top panel", QRect(0, 32, 1366, 736), QSize(1180, 736 - frame.height())},
        {"1366×768 with a bottom panel", QRect(0, 0, 1366, 720), QSize(1180, 720 - frame.height())},
        {"1920×1080", QRect(0, 0, 1920, 1050), placement::kPreferredSize},
        {"1024×768", QRect(0, 0, 1024, 768), QSize(1024 - frame.width(), 768 - frame.height())},
    };
    for (const auto& c : cases) {
        const QRect inside = placement::firstStart(c.available);
        EXPECT_EQ(inside.size(), c.size) << c.name;
        const QRect whole = inside.adjusted(-frame.width() / 2, -(frame.height() - frame.width() / 2),
                                            frame.width() / 2, frame.width() / 2);
        EXPECT_TRUE(c.available.contains(whole)) << c.name;
    }
}

TEST(WindowPlacement, RememberedPlaceStaysOnAScreen)
{
    const QList<QRect> screens{QRect(0, 0, 1366, 736), QRect(1366, 0, 1920, 1050)};
    // Where it was, when that fits.
    EXPECT_EQ(placement::restored(QRect(100, 80, 900, 600), screens), QRect(100, 80, 900, 600));
    // On the second monitor, kept there.
    EXPECT_EQ(placement::restored(QRect(1500, 100, 1200, 800), screens), QRect(1500, 100, 1200, 800));
    // Larger than its screen now: shrunk and moved in.
    const std::optional<QRect> big = placement::restored(QRect(0, 0, 1900, 1000), {screens[0]});
    ASSERT_TRUE(big);
    EXPECT_TRUE(screens[0].contains(*big));
    EXPECT_LE(big->height(), 736 - placement::kFrameAllowance.height());
    // The monitor it was on is gone.
    EXPECT_FALSE(placement::restored(QRect(4000, 100, 800, 600), screens));
    EXPECT_FALSE(placement::restored(QRect(), screens));
}

TEST(WindowPlacement, TextRoundTripAndDamage)
{
    EXPECT_EQ(placement::fromText(placement::toText(QRect(-5, 20, 900, 700))), QRect(-5, 20, 900, 700));
    for (const char* damaged : {"", "1,2,3", "a,b,c,d", "0,0,-10,5", "1,2,3,4,5"})
        EXPECT_FALSE(placement::fromText(QString::fromUtf8(damaged))) << damaged;
}

} // namespace
