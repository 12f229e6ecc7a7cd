// "Sazby ČNB" with its two buttons: the marks in the grid, the download from a
// local server and the files chosen, the differences confirmed or not, and
// the grid showing the table taken.
#include "interest/ratetable.h"
#include "interest/ui/interestpage.h"
#include "interest/ui/rateupdateflow.h"
#include "pagefixture.h"
#include "ratesserver.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QDir>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

using testsupport::u;

namespace {

const QByteArray kRepo = bankFile("PLATNA_OD|CNB_REPO_SAZBA_V_%", {"19951208|11,30", "20250509|3,50", "20260619|3,75"});
const QByteArray kDiscount = bankFile("PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%",
                                      {"19951208|8,00", "20250509|2,50", "20260619|2,75"});

QString folderWithShippedTable(const QTemporaryDir& dir)
{
    QFile::copy(QStringLiteral(TOLARIUS_BIN_DIR "2t.csv"), dir.filePath(QStringLiteral("2t.csv")));
    QFile::setPermissions(dir.filePath(QStringLiteral("2t.csv")), QFile::ReadOwner | QFile::WriteOwner);
    return dir.path() + QLatin1Char('/');
}

struct RatePage : ::testing::Test {
    RatePage()
        : h(folderWithShippedTable(dir))
    {
    }
    void SetUp() override
    {
        // The desktop's data folder (the user's copy without a user folder) is
        // a test folder, never the real one.
        QStandardPaths::setTestModeEnabled(true);
        userCopy().removeRecursively();
        QFile ini(dir.filePath(QStringLiteral("Product.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Sazby]\nRepo=" + server.url(QStringLiteral("/repo"))
                   + "\nDiskont=" + server.url(QStringLiteral("/diskont")) + "\nTimeoutMs=5000\n")
                      .toUtf8());
        ini.close();
        h.settings.locate(h.context.programFolder);
        h.page.focusTarget(1, true); // builds "Sazby ČNB"
        ASSERT_TRUE(h.page.loadRateTable());
        grid = h.get<QTableView>("grd2TRepo");
    }
    void TearDown() override { userCopy().removeRecursively(); }
    // An update is written to the user's data folder: each test starts and
    // leaves without one, so that no other test reads it.
    static QDir userCopy()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                    + QStringLiteral("/Tolarius"));
    }
    QString mark(int row) const { return grid->model()->index(row, 3).data().toString(); }

    QTemporaryDir dir;
    RatesServer server;
    PageHarness<InterestPage> h;
    QTableView* grid = nullptr;
};

TEST_F(RatePage, TheGridShowsTheUnconfirmedRowAndTheButtons)
{
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), u("označení"));
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), u("19.06.2026"));
    EXPECT_EQ(mark(0), u("neověřeno"));
    EXPECT_EQ(mark(1), QString());
    EXPECT_EQ(h.get<QPushButton>("btnAktualizovatCNB")->text(), u("Aktualizovat z ČNB"));
    EXPECT_EQ(h.get<QPushButton>("btnNacistSazby")->text(), u("Načíst ze souboru…"));
}

TEST_F(RatePage, DownloadedRatesAreShownAndTakenOnlyWhenConfirmed)
{
    server.serveFile("/repo", kRepo);
    server.serveFile("/diskont", kDiscount);
    RateUpdateFlow* flow = h.page.rateUpdate();
    QStringList shown;
    bool answer = false;
    flow->confirm = [&](const QStringList& preview) {
        shown = preview;
        return answer;
    };
    auto runToEnd = [&] {
        h.messages.clear();
        shown.clear();
        h.get<QPushButton>("btnAktualizovatCNB")->click();
        const QDeadlineTimer deadline(10000);
        while ((flow->isRunning() || (h.messages.isEmpty() && shown.isEmpty())) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };

    // "Zrušit": nothing written, the grid as it was.
    const QByteArray before = [&] {
        QFile f(dir.filePath(QStringLiteral("2t.csv")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    runToEnd();
    EXPECT_TRUE(shown.join('\n').contains(u("19.06.2026 (dosud: neověřeno)"))) << shown.join('\n').toStdString();
    EXPECT_EQ(mark(0), u("neověřeno"));
    QFile table(dir.filePath(QStringLiteral("2t.csv")));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.readAll(), before);
    table.close();

    // "Převzít": the grid shows the bank's mark.
    answer = true;
    runToEnd();
    EXPECT_TRUE(h.messages.lastText().startsWith(u("Sazby ČNB byly převzaty"))) << h.messages.lastText().toStdString();
    EXPECT_EQ(mark(0), u("ČNB, staženo ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(h.page.rates().rowNeedsNotice(1));

    // Again: current, nothing to confirm.
    runToEnd();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(h.messages.lastText(), u("Sazby jsou aktuální."));
}

TEST_F(RatePage, ARefusedDownloadIsToldAndChangesNothing)
{
    server.serve("/repo", {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n", "<html><body>Wi-Fi</body></html>"});
    server.serveFile("/diskont", kDiscount);
    h.messages.clear();
    h.get<QPushButton>("btnAktualizovatCNB")->click();
    const QDeadlineTimer deadline(10000);
    while (h.messages.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(h.messages.lastText().contains(u("stránka HTML"))) << h.messages.lastText().toStdString();
    EXPECT_EQ(mark(0), u("neověřeno"));
}

TEST_F(RatePage, StornoEndsTheDownloadQuietly)
{
    server.serve("/repo", {"HTTP/1.1 200 OK\r\n", kRepo, -1, true}); // never comes
    h.messages.clear();
    h.get<QPushButton>("btnAktualizovatCNB")->click();
    RateUpdateFlow* flow = h.page.rateUpdate();
    ASSERT_TRUE(flow->isRunning());
    auto* progress = h.page.findChild<QProgressDialog*>(QStringLiteral("dlgStahovaniSazeb"));
    ASSERT_NE(progress, nullptr);
    QPushButton* storno = nullptr;
    for (QPushButton* b : progress->findChildren<QPushButton*>())
        if (b->text() == u("Storno"))
            storno = b;
    ASSERT_NE(storno, nullptr);
    storno->click();
    const QDeadlineTimer deadline(10000);
    while (flow->isRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(flow->isRunning());
    EXPECT_TRUE(h.messages.isEmpty()) << h.messages.lastText().toStdString();
    EXPECT_EQ(mark(0), u("neověřeno"));
}

TEST_F(RatePage, FilesChosenByTheUserAreTakenTheSameWay)
{
    QTemporaryDir files;
    const QString repo = files.filePath(QStringLiteral("r.txt"));
    const QString discount = files.filePath(QStringLiteral("d.txt"));
    for (const auto& [path, bytes] : {std::pair{repo, kRepo}, std::pair{discount, kDiscount}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    RateUpdateFlow* flow = h.page.rateUpdate();
    flow->chooseFiles = [&] { return QStringList{discount, repo}; };
    flow->confirm = [](const QStringList&) { return true; };
    h.get<QPushButton>("btnNacistSazby")->click();
    EXPECT_TRUE(h.messages.lastText().startsWith(u("Sazby ČNB byly převzaty"))) << h.messages.lastText().toStdString();
    EXPECT_TRUE(mark(0).startsWith(u("ČNB, staženo ")));

    flow->chooseFiles = [&] { return QStringList{repo}; };
    h.get<QPushButton>("btnNacistSazby")->click();
    EXPECT_TRUE(h.messages.lastText().startsWith(u("Vyberte oba soubory ČNB"))) << h.messages.lastText().toStdString();
}

} // namespace
