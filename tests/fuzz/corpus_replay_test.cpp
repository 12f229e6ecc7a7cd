// Every input in the fuzz corpus, replayed through its target in the
// ordinary build: what once was found stays fixed.
#include "fuzztargets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Replays every file in one corpus folder through its fuzz target. The folder must hold at least
// one file, so a missing or empty folder fails rather than passing with nothing checked. Each
// target must return 0. A broken promise aborts, which ends the test run.
void replay(const char* folder, int (*target)(const uint8_t*, size_t))
{
    // The folder is built from the compile-time tests directory plus the target's own folder name.
    const QDir dir(QDir::cleanPath(QStringLiteral(TOLARIUS_TESTS_DIR "/fuzz/corpus/") + QLatin1String(folder)));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << dir.path().toStdString();
    for (const QString& name : names) {
        // Tags every failure with the corpus file that caused it.
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
    }
}

TEST(FuzzCorpus, CodeList)
{
    replay("codelist", &fuzzCodeList);
}
TEST(FuzzCorpus, Number)
{
    replay("number", &fuzzNumber);
}
TEST(FuzzCorpus, Date)
{
    replay("date", &fuzzDate);
}
TEST(FuzzCorpus, Document)
{
    replay("document", &fuzzDocument);
}
TEST(FuzzCorpus, Settings)
{
    replay("settings", &fuzzSettings);
}
TEST(FuzzCorpus, CliArgs)
{
    replay("cliargs", &fuzzCliArgs);
}

} // namespace
