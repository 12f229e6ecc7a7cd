// The vehicle register and its file.
#include "shell/codelist.h"
#include "shell/messages.h"
#include "shell/filerights.h"
#include "testsupport.h"
#include "travel/codetables.h"
#include "travel/vehicles.h"

#include <QFileInfo>
#include <functional>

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
    EXPECT_EQ(readAll(path),
              QByteArray("\xEF\xBB\xBF")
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
    write(path,
          codelist::encode1250(QString::fromUtf8("Fabia;1A1 0001;5,8;Nafta\r\nSuperb;2B2 0002;7,25;95 Super\r\n")));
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
    EXPECT_FALSE(
        ok.replace(0, {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("6"), QString()}, path, messages));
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
    const Case cases[] = {{"6,5", true},
                          {"7", true},
                          {" 5,25 ", true},
                          {"", false},
                          {"abc", false},
                          {"-1", false},
                          {"-1,0", false},
                          {"6.5", false},
                          {"1 000", false},
                          // a consumption a trip accepts: 0 to 100 per 100 km
                          {"0", true},
                          {"100", true},
                          {"100,01", false},
                          {"-2", false},
                          {"1e300", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consumption);
        RecordingMessages messages;
        const Vehicle v{QStringLiteral("A"), QStringLiteral("B"), QString::fromUtf8(c.consumption), QString()};
        EXPECT_EQ(acceptVehicle(v, messages), c.accepted);
        EXPECT_EQ(messages.texts(),
                  c.accepted ? QStringList() : QStringList{QString::fromUtf8("Špatně zadaná spotřeba.")});
    }
}

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// Three vehicles as an earlier version wrote them (Windows-1250, commas).
const QByteArray kThreeVehicles = "Slu\x9e"
                                  "ebn\xed,1AB 2345,\"6,5\",Nafta\r\n"
                                  "Octavia,2AB 1111,7,95 Super\r\n"
                                  "Fabia,3AB 2222,\"5,2\",Nafta\r\n";

} // namespace

TEST(VehicleRegister, AnUnreadableRegisterIsNeverWrittenAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil; // makes the file unreadable
        std::function<void(const QString&)> mend;
    };
    const Case cases[] = {
        {"no read rights", [](const QString& p) { QFile::setPermissions(p, {}); },
         [](const QString& p) { QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner); }},
        {"over 16 MB",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::Append));
             ASSERT_TRUE(f.resize(codelist::kMaxFileSize + 1)); // sparse
         },
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(kThreeVehicles.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cars.csv"));
        write(path, kThreeVehicles);
        c.spoil(path);
        const qint64 size = QFileInfo(path).size();
        RecordingMessages messages;
        VehicleRegister reg;
        {
            const OrdinaryFileRights asAUser;
            reg.load(path);
            EXPECT_FALSE(reg.isRead());
            EXPECT_FALSE(reg.readError().isEmpty());
            EXPECT_EQ(reg.count(), 0);
            EXPECT_TRUE(messages.isEmpty()); // the page shows readError()

            EXPECT_FALSE(reg.add({QStringLiteral("Nové"), QStringLiteral("9Z9 9999"), QStringLiteral("6"), QString()},
                                 path, messages));
            EXPECT_FALSE(reg.remove(0, path, messages));
        }
        ASSERT_EQ(messages.entries().size(), 2);
        EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("cars.csv")));
        EXPECT_TRUE(messages.texts().at(0).contains(reg.readError()));
        EXPECT_EQ(QFileInfo(path).size(), size); // not rewritten
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));

        // Once the file reads again, a change goes to the whole register.
        c.mend(path);
        EXPECT_TRUE(reg.add({QStringLiteral("Nové"), QStringLiteral("9Z9 9999"), QStringLiteral("6"), QString()}, path,
                            messages));
        EXPECT_TRUE(reg.isRead());
        EXPECT_EQ(reg.count(), 4);
        EXPECT_EQ(readAll(path + QStringLiteral(".bak")), kThreeVehicles);
    }
}

TEST(VehicleRegister, NamesWithHyphensAreNoDelimiter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cars.csv"));
    write(path, "Mercedes-Benz E,1AB 2345,\"6,5\",Nafta\r\nMercedes-Benz C,2AB 3456,7,Nafta\r\n");
    RecordingMessages messages;
    VehicleRegister reg;
    reg.load(path);
    ASSERT_TRUE(reg.isRead());
    ASSERT_EQ(reg.count(), 2);
    EXPECT_EQ(reg.vehicles()[0].name, QStringLiteral("Mercedes-Benz E"));
    EXPECT_EQ(reg.vehicles()[0].consumption, QStringLiteral("6,5"));
    EXPECT_EQ(reg.vehicles()[1].fuel, QStringLiteral("Nafta"));

    ASSERT_TRUE(
        reg.add({QStringLiteral("Audi A-4"), QStringLiteral("3AB"), QStringLiteral("5,9"), QString()}, path, messages));
    EXPECT_EQ(readAll(path), kBom
                                 + "Mercedes-Benz E,1AB 2345,\"6,5\",Nafta\r\n"
                                   "Mercedes-Benz C,2AB 3456,7,Nafta\r\n"
                                   "Audi A-4,3AB,\"5,9\",\r\n");
    // Written in the program's form, it reads back with the comma even when
    // its lines hold more hyphens than commas.
    VehicleRegister again;
    again.load(path);
    EXPECT_EQ(again.items(), reg.items());
}

TEST(VehicleRegister, EveryCharacterSurvivesAndOlderFilesStillRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cars.csv"));
    write(path, kThreeVehicles); // Windows-1250 from an earlier version
    RecordingMessages messages;
    VehicleRegister reg;
    reg.load(path);
    ASSERT_EQ(reg.count(), 3);
    EXPECT_EQ(reg.vehicles()[0].name, QString::fromUtf8("Služební"));

    const Vehicle volvo{QString::fromUtf8("Volvo XC60 Ø"), QString::fromUtf8("ŘŽ 1€"), QStringLiteral("7,5"),
                        electricityFuel()};
    ASSERT_TRUE(reg.add(volvo, path, messages));
    EXPECT_TRUE(readAll(path).startsWith(kBom));
    VehicleRegister again;
    again.load(path);
    ASSERT_EQ(again.count(), 4);
    EXPECT_EQ(again.vehicles()[3].name, volvo.name);
    EXPECT_EQ(again.vehicles()[3].plate, volvo.plate);
    EXPECT_EQ(again.vehicles()[0].name, QString::fromUtf8("Služební"));
}
