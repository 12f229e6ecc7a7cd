// The hand-over to the information system, driven with a scripted window
// system over a folder that holds (or not) the information system's programs.
#include "fakewindowsystem.h"
#include "interest/lawlinks.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace infosystem;

namespace {

class InfoSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // A folder holding program files of these names; the login as set.
    void install(const QStringList& files)
    {
        // Empty files are enough: only their names are looked for.
        for (const QString& f : files) {
            QFile file(QDir(dir.path()).filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // With the trailing '/', so the folder concatenates directly with a program name.
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    // The password holds a space and a non-ASCII letter, so the tests see it passed as one
    // argument, unchanged.
    Login login() const { return {dir.path(), QStringLiteral("novak"), QStringLiteral("tajné heslo")}; }

    QTemporaryDir dir;
    FakeWindowSystem fake;
};

const QString kFirst = QString::fromUtf8(kFirstTitle);
const QString kSecond = QString::fromUtf8(kSecondTitle);

} // namespace

TEST_F(InfoSystemTest, RunningWindowOfTheSecondTitleGetsTheReferenceAndNothingStarts)
{
    install({"juravix.EXE"});
    // No program is started when a window of this title is already running.
    fake.windows.insert(5, {kSecond});
    const LawLink& link = interest::lawLinks().first(); // "§ 521 občanského zákoníku"
    EXPECT_EQ(launch(fake, login(), link.document, link.part), Outcome::Handed);
    EXPECT_TRUE(fake.started.isEmpty());
    // The post carries the link's document and part as its two numbers, 288 and 1640 for this
    // first link.
    EXPECT_EQ(fake.posts, (QList<FakeWindowSystem::Post>{{5, fake.message, 288, 1640}}));
    EXPECT_EQ(fake.fronted, QList<WindowHandle>{5});
    EXPECT_EQ(fake.cursor, (QList<bool>{true, false}));
}

TEST_F(InfoSystemTest, WithBothProgramsTheSisterDatabaseStartsWithItsLogin)
{
    install({"KVARNELI.EXE", "juravix.EXE"});
    // The started window appears at once under a title the hand-over does not accept, so the
    // result is Dropped.
    fake.startedTitle = QStringLiteral("Kvarnelio"); // found by the wait, not by the hand-over
    EXPECT_EQ(launch(fake, login(), 1, 2), Outcome::Dropped);
    ASSERT_EQ(fake.started.size(), 1);
    const StartRequest& r = fake.started.first();
    EXPECT_EQ(r.program, folder() + "KVARNELI.EXE");
    EXPECT_EQ(r.folder, folder());
    // The sister database gets no "KV" in front of the login, unlike the information system.
    EXPECT_EQ(r.arguments, (QStringList{"LOGIN", "4242", "novak", "tajné heslo"}));
    EXPECT_EQ(fake.pauses, 0); // the window of any title ended the wait at once
    EXPECT_TRUE(fake.posts.isEmpty());
}

TEST_F(InfoSystemTest, VerifyStartsTheInformationSystemThenHandsTheEmptyReference)
{
    // The file is spelled differently from "juravix.EXE" yet still found.
    install({"JURAVIX.exe"}); // letter case does not matter
    fake.appearsAfter = 30;
    fake.startedTitle = kSecond;
    EXPECT_EQ(launch(fake, login(), 0, 0), Outcome::Handed);
    ASSERT_EQ(fake.started.size(), 1);
    EXPECT_EQ(fake.started.first().program, folder() + "JURAVIX.exe");
    // Arguments start with "KV", then the login with our own window handle 4242.
    EXPECT_EQ(fake.started.first().arguments, (QStringList{"KV", "LOGIN", "4242", "novak", "tajné heslo"}));
    // The window appears on the 30th pause and the wait stops there.
    EXPECT_EQ(fake.pauses, 30);
    EXPECT_EQ(fake.posts, (QList<FakeWindowSystem::Post>{{FakeWindowSystem::kStartedWindow, fake.message, 0, 0}}));
    // The normal cursor comes back before the wait for the information system.
    EXPECT_EQ(fake.cursor, (QList<bool>{true, false}));
}

TEST_F(InfoSystemTest, TheWaitEndsAfterItsBoundAndTheHandOverIsDropped)
{
    install({"juravix.exe"});
    // The window never appears, so the wait runs its whole bound.
    fake.appearsAfter = -1;
    EXPECT_EQ(launch(fake, login(), 288, 1640), Outcome::Dropped);
    EXPECT_EQ(fake.pauses, kWaitPasses);
    EXPECT_TRUE(fake.posts.isEmpty());
    EXPECT_EQ(fake.cursor.last(), false);
}

TEST_F(InfoSystemTest, AProgramThatDoesNotStartIsNotWaitedFor)
{
    install({"KVARNELI.EXE"});
    fake.startSucceeds = false;
    EXPECT_EQ(launch(fake, login(), 288, 1640), Outcome::Dropped);
    // The start was tried once, but its failure skips the wait.
    EXPECT_EQ(fake.started.size(), 1);
    EXPECT_EQ(fake.pauses, 0);
    EXPECT_TRUE(fake.posts.isEmpty());
}

TEST_F(InfoSystemTest, AFolderWithoutTheProgramsDoesNothing)
{
    // An empty setting, an existing folder without the programs and a missing folder all count as
    // not installed.
    for (const QString& set : {QString(), dir.path(), dir.path() + "/nowhere"}) {
        FakeWindowSystem quiet;
        // A running window is ignored when the programs are not installed.
        quiet.windows.insert(5, {kFirst});
        EXPECT_EQ(launch(quiet, {set, "u", "p"}, 288, 1640), Outcome::NotInstalled) << set.toStdString();
        EXPECT_TRUE(quiet.started.isEmpty());
        EXPECT_TRUE(quiet.posts.isEmpty());
        EXPECT_EQ(quiet.cursor, (QList<bool>{true, false}));
    }
}

TEST(InfoSystemCommandLine, EveryPartInQuotesInOrder)
{
    // Built with false as the first argument, the login arguments begin with "KV", as the expected
    // line shows.
    const QStringList args = loginArguments(false, 4242, "novak", "tajné heslo");
    EXPECT_EQ(windowsCommandLine("C:\\JURAVIX\\juravix.EXE", args),
              QString::fromUtf8("\"C:\\JURAVIX\\juravix.EXE\" \"KV\" \"LOGIN\" \"4242\" \"novak\" \"tajné heslo\""));
    // A quote or a trailing backslash in the password stays inside its
    // argument instead of starting another one.
    const struct {
        const char* password;
        const char* quoted;
    } cases[] = {
        {"a\"b", "\"a\\\"b\""}, {"end\\", "\"end\\\\\""}, {"x\\\"y", "\"x\\\\\\\"y\""}, {"c:\\dir", "\"c:\\dir\""},
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsCommandLine("p", {QString::fromUtf8(c.password)}), "\"p\" " + QString::fromUtf8(c.quoted))
            << c.password;
}

TEST(InfoSystemFolder, GetsItsTrailingSeparator)
{
    EXPECT_EQ(withTrailingSeparator(""), "");
    EXPECT_EQ(withTrailingSeparator("/opt/juravix/"), "/opt/juravix/");
    EXPECT_EQ(withTrailingSeparator("C:\\JURAVIX\\"), "C:\\JURAVIX\\");
    // Only a folder lacking either separator gets the platform's separator appended.
    EXPECT_EQ(withTrailingSeparator("/opt/juravix"), "/opt/juravix" + QString(QDir::separator()));
}
