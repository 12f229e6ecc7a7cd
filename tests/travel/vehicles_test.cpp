// The vehicle register and its file.
#include "shell/codelist.h"
#include "shell/messages.h"
#include "testsupport.h"
#include "travel/vehicles.h"

#include <QFile>
#include <QTemporaryDir>

using namespace travel;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(VehicleRegister, StoredAsCodeListLinesAndReadBackUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cars.csv"));
    RecordingMessages messages;
    VehicleRegister reg;
    reg.load(path);
    EXPECT_TRUE(QFile::exists(path)); // a missing file is created empty
    EXPECT_EQ(reg.count(), 0);

    const Vehicle first{QString::fromUtf8("Služební"), QStringLiteral("1AB 2345"), QStringLiteral("6,5"),
                        QStringLiteral("Nafta")};
    const Vehicle second{QStringLiteral("Octavia \"Bílá\""), QStringLiteral("2AB 1111"), QStringLiteral("7"),
                         QString()};
    ASSERT_TRUE(reg.add(first, path, messages));
    ASSERT_TRUE(reg.add(second, path, messages));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBF")
                                 + QString::fromUtf8("Služební,1AB 2345,\"6,5\",Nafta\r\n\"Octavia \"\"Bílá\"\"\",2AB 1111,7,\r\n")
                                       .toUtf8());

    VehicleRegister again;
    again.load(path);
    ASSERT_EQ(again.count(), 2);
    EXPECT_EQ(again.vehicles()[1].name, second.name);
    EXPECT_EQ(again.vehicles()[0].consumption, QStringLiteral("6,5"));
    EXPECT_EQ(again.items(), QStringList({QString::fromUtf8("Služební - 1AB 2345"),
                                          QString::fromUtf8("Octavia \"Bílá\" - 2AB 1111")}));
}

TEST(VehicleRegister, HandMadeSemicolonFileSplitsAtTheSemicolons)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cars.csv"));
    write(path, codelist::encode1250(QString::fromUtf8("Fabia;1A1 0001;5,8;Nafta\r\nSuperb;2B2 0002;7,25;95 Super\r\n")));
    VehicleRegister reg;
    reg.load(path);
    ASSERT_EQ(reg.count(), 2);
    EXPECT_EQ(reg.vehicles()[1].consumption, QStringLiteral("7,25"));
    EXPECT_EQ(reg.vehicles()[1].fuel, QStringLiteral("95 Super"));
}

TEST(VehicleRegister, DeletingTheLastVehicleLeavesAnEmptyFileThatLoadsQuietly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cars.csv"));
    RecordingMessages messages;
    VehicleRegister reg;
    reg.load(path);
    ASSERT_TRUE(reg.add({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("5"), QString()}, path, messages));
    ASSERT_TRUE(reg.add({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("6"), QString()}, path, messages));
    EXPECT_EQ(reg.items().at(0), reg.items().at(1)); // two equal items
    ASSERT_TRUE(reg.remove(0, path, messages));
    ASSERT_TRUE(reg.remove(0, path, messages));
    EXPECT_FALSE(reg.remove(0, path, messages));
    EXPECT_EQ(readAll(path), QByteArray());
    reg.load(path);
    EXPECT_EQ(reg.count(), 0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST(VehicleRegister, AFailedWriteKeepsRegisterAndFileAndNamesTheFile)
{
    QTemporaryDir dir;
    // A file where the folder of the register should be: nothing can be
    // written below it.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    write(blocker, "x");
    const QString path = blocker + QStringLiteral("/cars.csv");
    RecordingMessages messages;
    VehicleRegister reg;
    reg.load(path);
    EXPECT_TRUE(messages.isEmpty()); // loading stays quiet
    EXPECT_FALSE(reg.add({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("5"), QString()}, path, messages));
    EXPECT_EQ(reg.count(), 0);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("cars.csv")));
    EXPECT_EQ(messages.entries()[0].caption, QString::fromUtf8("Upozornění"));

    // A register with vehicles keeps them as they were.
    const QString good = dir.filePath(QStringLiteral("cars.csv"));
    VehicleRegister ok;
    ok.load(good);
    ASSERT_TRUE(ok.add({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("5"), QString()}, good, messages));
    EXPECT_FALSE(ok.replace(0, {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("6"), QString()}, path,
                            messages));
    EXPECT_FALSE(ok.remove(0, path, messages));
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.vehicles()[0].name, QStringLiteral("A"));
}

TEST(VehicleRegister, DialogAcceptsOnlyAConsumptionThatReads)
{
    struct Case {
        const char* consumption;
        bool accepted;
    };
    const Case cases[] = {{"6,5", true}, {"7", true}, {" 5,25 ", true}, {"", false}, {"abc", false},
                          {"-1", false}, {"-1,0", false}, {"6.5", false}, {"1 000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consumption);
        RecordingMessages messages;
        const Vehicle v{QStringLiteral("A"), QStringLiteral("B"), QString::fromUtf8(c.consumption), QString()};
        EXPECT_EQ(HTMLButton1Click(v, messages), c.accepted);
        EXPECT_EQ(messages.texts(), c.accepted ? QStringList() : QStringList{QString::fromUtf8("Špatně zadaná spotřeba.")});
    }
}
