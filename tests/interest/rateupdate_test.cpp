// The rate update as "Aktualizovat z ČNB" runs it: the download from a local
// server (good files, an HTML page, a file cut short, a slow answer,
// redirects), the check, the merge, and "Převzít" writing the table.
#include "interest/net/ratefetcher.h"
#include "interest/ratefiles.h"
#include "interest/rateupdate.h"
#include "interest/ratetable.h"
#include "ratesserver.h"
#include "shell/filerights.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace interest;
using testsupport::u;

namespace {

const codelist::Rows kTable{
    {"19.06.2026", "3,75", "2,75", "UNVERIFIED"},
    {"09.05.2025", "3,50", "2,50"},
    {"08.12.1995", "11,30", "8,00"},
    {"01.01.1900", "", ""},
};

const QByteArray kRepo = bankFile("PLATNA_OD|CNB_REPO_SAZBA_V_%",
                                  {"19951208|11,30", "20250509|3,50", "20260619|3,75", "20261105|3,50"});
const QByteArray kDiscount = bankFile("PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%",
                                      {"19951208|8,00", "20250509|2,50", "20260619|2,75", "20261105|2,50"});

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RateUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        m_folder = m_program.path() + QLatin1Char('/');
        codelist::save(m_folder + QLatin1String(kRateFileName), kTable);
        m_before = bytesOf(table());
    }
    QString table() const { return m_folder + QLatin1String(kRateFileName); }
    RateSources sources(const QString& repoPath, const QString& discountPath, int timeoutMs = 5000) const
    {
        return {m_server.url(repoPath), m_server.url(discountPath), timeoutMs};
    }
    // Download and check, as the page does; the refusal or the download's
    // error, empty when the plan differs.
    QString run(const RateSources& s, RatePlan* planOut = nullptr)
    {
        const RateFetcher::Result r = RateFetcher::fetch(s);
        if (!r.ok())
            return r.error;
        const RatePlan plan = planRateUpdate(r.repo, r.repoSource, r.discount, r.discountSource, m_folder,
                                             m_user.path(), QDate(2026, 12, 13));
        if (planOut)
            *planOut = plan;
        return plan.refusal;
    }

    RatesServer m_server;
    QTemporaryDir m_program;
    QTemporaryDir m_user;
    QString m_folder;
    QByteArray m_before;
};

TEST_F(RateUpdate, GoodFilesAreShownThenTakenWithABackup)
{
    m_server.serveFile("/repo", kRepo);
    m_server.serveFile("/diskont", kDiscount);
    RatePlan plan;
    ASSERT_EQ(run(sources("/repo", "/diskont"), &plan), QString());
    ASSERT_TRUE(plan.differs());
    EXPECT_TRUE(plan.preview.join('\n').contains(u("05.11.2026  repo 3,50 %, diskontní 2,50 %")));
    EXPECT_TRUE(plan.preview.join('\n').contains(u("19.06.2026 (dosud: neověřeno)")));
    // Shown, not yet taken.
    EXPECT_EQ(bytesOf(table()), m_before);

    const RateWrite written = takeRateUpdate(plan, m_user.path());
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    // Only the user's copy is written; the shipped table stays as it came.
    const QString userTable = QDir(m_user.path()).filePath(QLatin1String(kRateFileName));
    EXPECT_EQ(written.path, userTable);
    EXPECT_EQ(bytesOf(userTable + QStringLiteral(".bak")), m_before);
    EXPECT_EQ(bytesOf(table()), m_before);
    EXPECT_FALSE(QFileInfo::exists(table() + QStringLiteral(".bak")));
    const RateTable rates = LoadRateTable(m_folder, m_user.path());
    EXPECT_EQ(rates.cell(1, 0), QStringLiteral("05.11.2026"));
    EXPECT_EQ(rates.mark(1), u("ČNB, staženo 13.12.2026"));
    EXPECT_EQ(rates.mark(2), u("ČNB, staženo 13.12.2026")); // 19.06.2026, now confirmed
    EXPECT_EQ(rates.cell(rates.rowCount(), 0), QStringLiteral("01.01.1900"));

    // The same files again: nothing differs, nothing is written.
    const QByteArray taken = bytesOf(userTable);
    RatePlan again;
    ASSERT_EQ(run(sources("/repo", "/diskont"), &again), QString());
    EXPECT_FALSE(again.differs());
    EXPECT_EQ(again.preview, QStringList{u("Sazby jsou aktuální.")});
    EXPECT_FALSE(takeRateUpdate(again, m_user.path()).ok);
    EXPECT_EQ(bytesOf(userTable), taken);
}

struct BadAnswer {
    const char* why;
    std::function<void(RatesServer&)> serve;
    const char* message;
    int timeoutMs;
};

class RateUpdateRefusal : public RateUpdate, public ::testing::WithParamInterface<BadAnswer> { };

TEST_P(RateUpdateRefusal, ChangesNothing)
{
    const BadAnswer& c = GetParam();
    m_server.serveFile("/diskont", kDiscount);
    c.serve(m_server);
    const QString refusal = run(sources("/repo", "/diskont", c.timeoutMs));
    EXPECT_TRUE(refusal.contains(u(c.message))) << c.why << ": " << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith(u("Sazby nebyly změněny."))) << refusal.toStdString();
    EXPECT_EQ(bytesOf(table()), m_before) << c.why;
    EXPECT_FALSE(QFile::exists(table() + QStringLiteral(".bak"))) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RateUpdateRefusal,
    ::testing::Values(
        BadAnswer{"an HTML page instead of the file",
                  [](RatesServer& s) {
                      s.serve("/repo", {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n",
                                        "<!DOCTYPE html>\n<html><body>Přihlaste se do sítě</body></html>"});
                  },
                  "stránka HTML", 5000},
        BadAnswer{"a file cut short",
                  [](RatesServer& s) {
                      s.serve("/repo", {"HTTP/1.1 200 OK\r\n", kRepo.left(kRepo.size() - 9), kRepo.size()});
                  },
                  "se nepodařilo", 5000},
        BadAnswer{"a slow answer",
                  [](RatesServer& s) {
                      s.serve("/repo", {"HTTP/1.1 200 OK\r\n", kRepo, -1, true});
                  },
                  "neodpověděl do 0,3 s", 300},
        BadAnswer{"a redirect to another host",
                  [](RatesServer& s) {
                      s.serveRedirect("/repo", "http://localhost:" + QByteArray::number(s.port()) + "/elsewhere");
                      s.serveFile("/elsewhere", kRepo);
                  },
                  "přesměroval", 5000},
        BadAnswer{"no such file", [](RatesServer&) {}, "kódem 404", 5000},
        BadAnswer{"the wrong file at the address", [](RatesServer& s) { s.serveFile("/repo", kDiscount); },
                  "řádek 1: je to historie diskontní sazby", 5000}),
    testsupport::NamedBy<&BadAnswer::why>());

TEST_F(RateUpdate, ARedirectWithinTheSameServerIsFollowed)
{
    m_server.serveRedirect("/old", "/repo");
    m_server.serveFile("/repo", kRepo);
    m_server.serveFile("/diskont", kDiscount);
    RatePlan plan;
    EXPECT_EQ(run(sources("/old", "/diskont"), &plan), QString());
    EXPECT_TRUE(plan.differs());
}

TEST_F(RateUpdate, OnlyHttpsLeavesTheMachine)
{
    // Refused before anything is sent.
    const RateFetcher::Result r = RateFetcher::fetch(
        {QStringLiteral("http://www.cnb.cz/repo.txt"), m_server.url("/d"), 5000});
    EXPECT_TRUE(r.error.contains(u("nezačíná https://"))) << r.error.toStdString();
    EXPECT_EQ(m_server.requests(), 0);
    EXPECT_EQ(RateFetcher::refusalOf(QUrl(defaultRepoAddress())), QString());
    EXPECT_EQ(RateFetcher::refusalOf(QUrl(defaultDiscountAddress())), QString());
    EXPECT_EQ(RateFetcher::refusalOf(QUrl(QStringLiteral("http://127.0.0.1:8080/x"))), QString());
    EXPECT_FALSE(RateFetcher::refusalOf(QUrl(QStringLiteral("ftp://127.0.0.1/x"))).isEmpty());
}

TEST_F(RateUpdate, ACertificateTheSystemDoesNotTrustEndsTheDownload)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    QFile cert(QStringLiteral(TOLARIUS_TEST_DATA "/tls/selfsigned.crt"));
    QFile key(QStringLiteral(TOLARIUS_TEST_DATA "/tls/selfsigned.key"));
    ASSERT_TRUE(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(cert.readAll()));
    tls.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    QSslServer server;
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("https://127.0.0.1:%1/repo").arg(server.serverPort());
    const RateFetcher::Result r = RateFetcher::fetch({address, address, 5000});
    EXPECT_TRUE(r.error.contains(u("Zabezpečené spojení s „127.0.0.1“ se nepodařilo"))) << r.error.toStdString();
    EXPECT_TRUE(r.repo.isEmpty());
    EXPECT_EQ(bytesOf(table()), m_before);
}

TEST_F(RateUpdate, FilesChosenByTheUserGoThroughTheSameChecks)
{
    QTemporaryDir files;
    const QString repo = files.filePath(QStringLiteral("vyvoj_repo_historie.txt"));
    const QString discount = files.filePath(QStringLiteral("vyvoj_diskontni_historie.txt"));
    {
        QFile f(repo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kRepo);
        QFile g(discount);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(kDiscount);
    }
    // Told apart by their headers, whatever order they were picked in.
    const auto ordered = orderHistoryFiles({discount, repo});
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(ordered->first, repo);
    EXPECT_FALSE(orderHistoryFiles({repo}).has_value());

    const RatePlan plan = planRateUpdateFromFiles(repo, discount, m_folder, m_user.path(), QDate(2026, 12, 13));
    EXPECT_TRUE(plan.differs()) << plan.refusal.toStdString();
    const RatePlan swapped = planRateUpdateFromFiles(discount, repo, m_folder, m_user.path(), QDate(2026, 12, 13));
    EXPECT_TRUE(swapped.refusal.contains(u("řádek 1"))) << swapped.refusal.toStdString();
    const RatePlan missing = planRateUpdateFromFiles(repo + QStringLiteral("x"), discount, m_folder, m_user.path(),
                                                     QDate(2026, 12, 13));
    EXPECT_TRUE(missing.refused());
}

TEST_F(RateUpdate, AProgramFolderThatCannotBeWrittenSendsTheTableToTheUserFolder)
{
    m_server.serveFile("/repo", kRepo);
    m_server.serveFile("/diskont", kDiscount);
    RatePlan plan;
    ASSERT_EQ(run(sources("/repo", "/diskont"), &plan), QString());
    RateWrite written;
    {
        const OrdinaryFileRights rights;
        QFile::setPermissions(m_program.path(),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        written = takeRateUpdate(plan, m_user.path());
        QFile::setPermissions(m_program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const QString userTable = QDir(m_user.path()).filePath(QLatin1String(kRateFileName));
    EXPECT_EQ(written.path, userTable);
    EXPECT_EQ(bytesOf(table()), m_before); // the program's own stays
    EXPECT_EQ(bytesOf(userTable + QStringLiteral(".bak")), m_before);
    // The user's copy is the one read from now on, and the next update goes there too.
    EXPECT_EQ(rateFileToRead(m_folder, m_user.path()), userTable);
    EXPECT_EQ(LoadRateTable(m_folder, m_user.path()).cell(1, 0), QStringLiteral("05.11.2026"));
    // A newer table of the program's own (a new release) wins over an older copy.
    codelist::save(table(), codelist::Rows{{"01.02.2027", "3,25", "2,25"}, {"01.01.1900", "", ""}});
    EXPECT_EQ(rateFileToRead(m_folder, m_user.path()), table());
}

} // namespace
