// tolarius-cli show | convert, run as the real program on the golden
// document.
#include "clirun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString golden()
{
    return QDir::cleanPath(QStringLiteral(TOLARIUS_TESTS_DIR "/document/golden/calculation.xml"));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name;
    return path;
}

TEST(DocumentCli, ShowPrintsTheCalculation)
{
    const CliRun r = runCli({"show", golden()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");
    const QStringList lines = r.out.split('\n');
    const QStringList head{
        QString::fromUtf8("klient\tJan Novák & syn <s.r.o.>"),
        QString::fromUtf8("věc\tVymáhání faktury č. 1/2020\\nsmlouva \"A\" ze dne 2.1.2020"),
        "tisk\t1\t0\t1\t1\t0\t1\t0",
        QString::fromUtf8("poznámka UrokZProdleni\túroky\\ndruhý řádek"),
        QString::fromUtf8("poznámka OdmenaAdvokata\todměna"),
        QString::fromUtf8("poznámka SoudniPoplatky\tpoplatky"),
        QString::fromUtf8("poznámka CestovniNahrady\tcesty\tsem a tam"),
        "[UrokPohledavka]",
        // The amount owed with the document's two payments applied (the
        // statement runs when the document is read, no "Vypočítat" needed).
        QString::fromUtf8("10000,5\t15.01.2020\t31.12.2020\t351\t8,5\t815,20\t7\u00A0163,01\tfaktura 1\t\t"),
    };
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // Every grid by its element, each closed by its sum row.
    for (const char* grid : {"[UrokUhrady]", "[OdmenaAdvokataTarif]", "[OdmenaAdvokataPausal]", "[PoplatkyZaRizeni]",
                             "[PoplatkyZaUkony]", "[CestovniNahrada]", "[ProkazaneVydaje]", "[Nahrada]"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(grid))) << grid;
    EXPECT_EQ(lines.filter(QRegularExpression(QString::fromUtf8("^součet\t"))).size(), 9);
    EXPECT_TRUE(lines.contains(QString::fromUtf8("součet\t\t\t\t\t\t2565,68\t16908,49\t\t\t0,00")))
        << r.out.toStdString();
}

TEST(DocumentCli, ConvertWritesTheSameDocument)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.xml");
    const CliRun r = runCli({"convert", golden(), out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(readAll(out), readAll(golden()));
    EXPECT_TRUE(QFile::exists(dir.filePath("data.dtd")));
}

TEST(DocumentCli, UnreadableFileEndsWithStatus2)
{
    QTemporaryDir dir;
    const QString bad = writeFile(dir, "bad.xml", "<Faktura/>");
    for (const QStringList& args : {QStringList{"show", bad}, QStringList{"convert", bad, dir.filePath("o.xml")}}) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8("Soubor nelze otevřít: "))) << r.err.toStdString();
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("o.xml")));
}

TEST(DocumentCli, RowsLeftOutAreNamedOnStderr)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir, "d.xml",
                                   "<Kalkulace><UrokZProdleni><UrokPohledavka amount=\"1\" date=\"x\" "
                                   "interest=\"1.1.2020\"/></UrokZProdleni></Kalkulace>");
    const CliRun r = runCli({"show", file});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Prodlení – pohledávky, řádek 1: "))) << r.err.toStdString();
}

TEST(DocumentCli, ConvertOfABrokenCharacterWritesAFileThatOpensAgain)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Kalkulace><Osoba text=\"A")
                         + QChar(0xD800) + QStringLiteral("\"/><Anotace text=\"B\"/></Kalkulace>");
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString in = writeFile(dir, "in.xml", bytes);
    const QString out = dir.filePath("out.xml");
    const CliRun converted = runCli({"convert", in, out});
    ASSERT_EQ(converted.status, 0) << converted.err.toStdString();
    EXPECT_TRUE(converted.err.contains(QString::fromUtf8("Klient: znaky"))) << converted.err.toStdString();
    const CliRun shown = runCli({"show", out});
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.startsWith(QStringLiteral("klient\tA") + QChar(0xFFFD) + "\n")) << shown.out.toStdString();
}

TEST(DocumentCli, PipeIsRefusedNotWaitedFor)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.xml");
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    const CliRun r = runCli({"show", fifo});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("nejde o obyčejný soubor"))) << r.err.toStdString();
}

} // namespace
