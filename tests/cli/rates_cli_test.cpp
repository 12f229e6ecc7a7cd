// `tolarius-cli rates-update`: the same update as "Sazby ČNB", from a local
// server named in the settings or from two files; exit 0 when taken or
// current, 2 with the Czech message on a refusal.
#include "clirun.h"
#include "ratesserver.h"
#include "shell/codelist.h"
#include "testsupport.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using testsupport::u;

namespace {

const QByteArray kRepo = bankFile("PLATNA_OD|CNB_REPO_SAZBA_V_%", {"19951208|11,30", "20250509|3,50", "20261105|3,25"});
const QByteArray kDiscount = bankFile("PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%",
                                      {"19951208|8,00", "20250509|2,50", "20261105|2,25"});

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class RatesCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        codelist::save(table(), codelist::Rows{{"09.05.2025", "3,50", "2,50"},
                                               {"08.12.1995", "11,30", "8,00"},
                                               {"01.01.1900", "", ""}});
        m_before = bytesOf(table());
        settings("/repo", "/diskont", 5000);
    }
    QString table() const { return m_program.filePath(QStringLiteral("2t.csv")); }
    // Where an update goes: the user's data folder, one of this test's own.
    QString userTable() const { return m_data.filePath(QStringLiteral("Tolarius/2t.csv")); }
    void settings(const char* repo, const char* discount, int timeoutMs)
    {
        write(m_program.filePath(QStringLiteral("Product.ini")),
              ("[SetUp]\r\nDPH=1\r\n[Sazby]\r\nRepo=" + m_server.url(QString::fromLatin1(repo)) + "\r\nDiskont="
               + m_server.url(QString::fromLatin1(discount)) + "\r\nTimeoutMs=" + QString::number(timeoutMs) + "\r\n")
                  .toUtf8());
    }
    // Runs the program while this thread's event loop serves its requests.
    CliRun run(QStringList args)
    {
        args.prepend(m_program.path());
        args.prepend(QStringLiteral("--program-folder"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        p.setProcessEnvironment(env);
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        p.start(QStringLiteral(TOLARIUS_BIN_DIR "tolarius-cli"), args);
        loop.exec();
        CliRun r;
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.status = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    RatesServer m_server;
    QTemporaryDir m_program;
    QTemporaryDir m_data;
    QByteArray m_before;
};

TEST_F(RatesCli, PrintsTheDifferencesTakesThemAndThenFindsTheRatesCurrent)
{
    m_server.serveFile("/repo", kRepo);
    m_server.serveFile("/diskont", kDiscount);

    const CliRun dry = run({QStringLiteral("rates-update"), QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.status, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(u("05.11.2026  repo 3,25 %, diskontní 2,25 %"))) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(u("První den, kterého se změna týká: 05.11.2026"))) << dry.out.toStdString();
    EXPECT_EQ(bytesOf(table()), m_before);

    const CliRun taken = run({QStringLiteral("rates-update")});
    EXPECT_EQ(taken.status, 0) << taken.err.toStdString();
    EXPECT_TRUE(taken.out.contains(u("Sazby ČNB byly převzaty: 1 nových"))) << taken.out.toStdString();
    EXPECT_EQ(bytesOf(userTable() + QStringLiteral(".bak")), m_before);
    EXPECT_TRUE(bytesOf(userTable())
                    .startsWith("\xEF\xBB\xBF"
                                "05.11.2026,\"3,25\",\"2,25\",CNB "))
        << bytesOf(userTable()).toStdString();
    EXPECT_EQ(bytesOf(table()), m_before);

    const CliRun again = run({QStringLiteral("rates-update")});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, u("Sazby jsou aktuální.\n"));

    // `law` lists the rows taken from the bank.
    const CliRun law = run({QStringLiteral("law")});
    EXPECT_TRUE(law.out.contains(
        u("Sazby ČNB (soubor 2t.csv)\n  05.11.2026\trepo 3,25 %, diskontní 2,25 %\tČNB\tČNB, staženo ")))
        << law.out.toStdString();
}

struct CliBadAnswer {
    const char* why;
    std::function<void(RatesServer&)> serve;
    const char* message;
    int timeoutMs;
};

class RatesCliRefusal : public RatesCli, public ::testing::WithParamInterface<CliBadAnswer> { };

TEST_P(RatesCliRefusal, EndsWithStatus2AndTheMessage)
{
    const CliBadAnswer& c = GetParam();
    settings("/repo", "/diskont", c.timeoutMs);
    m_server.serveFile("/diskont", kDiscount);
    c.serve(m_server);
    const CliRun r = run({QStringLiteral("rates-update")});
    EXPECT_EQ(r.status, 2) << c.why;
    EXPECT_TRUE(r.err.contains(u(c.message))) << c.why << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u("Sazby nebyly změněny."))) << r.err.toStdString();
    EXPECT_EQ(bytesOf(table()), m_before) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RatesCliRefusal,
    ::testing::Values(
        CliBadAnswer{
            "an HTML page",
            [](RatesServer& s) {
                s.serve("/repo", {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n", "<html><body>x</body></html>"});
            },
            "stránka HTML", 5000},
        CliBadAnswer{"a file cut short",
                     [](RatesServer& s) {
                         s.serve("/repo", {"HTTP/1.1 200 OK\r\n", kRepo.left(40), kRepo.size()});
                     },
                     "se nepodařilo", 5000},
        CliBadAnswer{"a slow answer",
                     [](RatesServer& s) {
                         s.serve("/repo", {"HTTP/1.1 200 OK\r\n", kRepo, -1, true});
                     },
                     "neodpověděl do 0,3 s", 300},
        CliBadAnswer{"a redirect to another host",
                     [](RatesServer& s) {
                         s.serveRedirect("/repo", "http://localhost:" + QByteArray::number(s.port()) + "/x");
                     },
                     "přesměroval", 5000}),
    testsupport::NamedBy<&CliBadAnswer::why>());

TEST_F(RatesCli, ReadsTheTwoFilesGivenAndRefusesABadOneNamingIt)
{
    const QString repo = m_program.filePath(QStringLiteral("repo.txt"));
    const QString discount = m_program.filePath(QStringLiteral("diskont.txt"));
    write(repo, kRepo);
    write(discount, kDiscount);
    const CliRun ok = run(
        {QStringLiteral("rates-update"), QStringLiteral("--from-file"), repo, discount, QStringLiteral("--dry-run")});
    EXPECT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.contains(u("Nové řádky (1):"))) << ok.out.toStdString();
    EXPECT_EQ(m_server.requests(), 0);

    write(discount, bankFile("PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%", {"19951208|8,00", "20250509|2,50", "20250509|2,25"}));
    const CliRun bad = run({QStringLiteral("rates-update"), QStringLiteral("--from-file"), repo, discount});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(
        bad.err.contains(QDir::toNativeSeparators(discount) + u(", řádek 4: den 09.05.2025 je v souboru podruhé")))
        << bad.err.toStdString();
    EXPECT_EQ(bytesOf(table()), m_before);

    EXPECT_EQ(run({QStringLiteral("rates-update"), QStringLiteral("--from-file"), repo}).status, 1);
    EXPECT_EQ(run({QStringLiteral("rates-update"), QStringLiteral("--bogus")}).status, 1);
}

} // namespace
