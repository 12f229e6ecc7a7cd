// tolarius-cli codelist FILE, run as the real program on small files.
#include "clirun.h"
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

CliRun runCodeList(const QStringList& args)
{
    return runCli(QStringList{"codelist"} + args);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

} // namespace

TEST(CodeListCli, PrintsTheRowsAsTheReaderSeesThem)
{
    QTemporaryDir dir;
    // Windows-1250: "Služební" with ž = 0x9E, í = 0xED; character 11 is a
    // line break inside a cell.
    const QString path = writeFile(dir, "cars.csv",
                                   "Slu\x9e"
                                   "ebn\xed,1AB 2345,\"6,5\",Nafta\r\n"
                                   "\"Auto \"\"B\"\"\",x\x0by,,\r\n");
    const CliRun r = runCodeList({path});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8("Služební\t1AB 2345\t6,5\tNafta\n"
                                       "Auto \"B\"\tx\\ny\t\t\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CodeListCli, SemicolonFilesSplitAtTheSemicolons)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "cars.csv", "Octavia;1AB;6,5;Nafta\nFabia;2AB;7;Nafta\n");
    const CliRun r = runCodeList({path});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Octavia\t1AB\t6,5\tNafta\nFabia\t2AB\t7\tNafta\n");
}

TEST(CodeListCli, RefusedFilesAndUsage)
{
    QTemporaryDir dir;
    const QString empty = writeFile(dir, "empty.csv", "");
    CliRun r = runCodeList({empty});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Soubor je prázdný.\n");

    const QString missing = dir.filePath("missing.csv");
    r = runCodeList({missing});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Soubor „" + missing
                         + "“ nelze otevřít. Soubor nebyl nalezen.\nTechnický údaj: No such file or directory\n");

    r = runCodeList({});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("codelist SOUBOR")) << r.err.toStdString();
    EXPECT_EQ(r.out, "");
}

TEST(CodeListCli, HyphenatedNamesAndARaggedGuess)
{
    QTemporaryDir dir;
    // Both names hold a hyphen and the consumptions differ in their commas:
    // the quoted "6,5" must not tip the guess towards the hyphen.
    const QString cars = writeFile(dir, "c.csv",
                                   "Mercedes-Benz E,1AB 2345,\"6,5\",Nafta\r\nMercedes-Benz C,2AB 3456,7,Nafta\r\n");
    CliRun r = runCodeList({cars});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Mercedes-Benz E\t1AB 2345\t6,5\tNafta\nMercedes-Benz C\t2AB 3456\t7\tNafta\n");

    // A guess that splits the first line otherwise than a later one is refused.
    const QString ragged = writeFile(dir, "r.csv", "a-b,c,d\r\ne-f,g\r\nh,i\r\n");
    r = runCodeList({ragged});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(
        r.err.startsWith(QString::fromUtf8("Soubor „") + ragged + QString::fromUtf8("“ nelze načíst: Oddělovač")))
        << r.err.toStdString();
}
