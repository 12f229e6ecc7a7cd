// Finding the folders, preparing the user folder, the settings keys and the
// password that never stays in the settings file.
#include "failingwrites.h"
#include "filerights.h"
#include "shell/appsettings.h"
#include "shell/inifile.h"
#include "shell/messages.h"
#include "shell/messagetexts.h"
#include "shell/passwordstore.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// <root>/program/ holds the program's files; <root>/home/ stands in for a
// user's home folder named by an environment variable; <root>/xdg/ is the
// home of the platform's user folders (QStandardPaths in its test mode), so
// that each case starts with none of them. `ini` is where the settings live
// without a pointer file.
class SettingsFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("program");
        QDir(root.path()).mkpath("home");
        program = root.filePath("program") + "/";
        home = root.filePath("home");
        writeFile(program + "Product.ini", "[SetUp]\nDPH=1\nAmortizace=1\nSnizenaSazba=1\nJuravix=\nUser=\n");
        writeFile(program + "cars.csv", ""); // the settings and the register as they ship
        writeFile(program + "data.dtd", "<!ELEMENT v1 ANY>");
        qputenv("TOLARIUS_TEST_HOME", home.toUtf8());

        savedHome = qgetenv("HOME");
        QDir(root.path()).mkpath("xdg");
        qputenv("HOME", root.filePath("xdg").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tolarius";
        dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tolarius";
        ASSERT_TRUE(configFolder.startsWith(root.path())) << configFolder.toStdString();
        ASSERT_TRUE(dataFolder.startsWith(root.path())) << dataFolder.toStdString();
        ini = configFolder + "/Product.ini";
    }

    void TearDown() override { qputenv("HOME", savedHome); }

    // The settings file as the user has it already, before a start.
    void writeIni(const QByteArray& bytes)
    {
        QDir().mkpath(configFolder);
        writeFile(ini, bytes);
    }

    // A user folder "<home>/u", prepared by a first start.
    QString userFolder()
    {
        writeFile(program + "userPath.dat", (home + "/u").toUtf8());
        AppSettings first;
        first.locate(program);
        return home + "/u";
    }

    QTemporaryDir root;
    QString program;
    QString home;
    QByteArray savedHome;
    QString configFolder;
    QString dataFolder;
    QString ini;
};

// The ways a settings folder can refuse a write.
enum class Refusal { ReadOnlyFolder, FailedWrite };

// Makes `folder` refuse writes while it lives, as an ordinary user meets it.
class RefusingFolder {
public:
    RefusingFolder(Refusal refusal, const QString& folder)
        : m_folder(folder)
    {
        if (refusal == Refusal::ReadOnlyFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        else
            m_limit.emplace(16);
    }
    ~RefusingFolder() { QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

private:
    OrdinaryFileRights m_rights;
    QString m_folder;
    std::optional<FileSizeLimit> m_limit;
};

const char* name(Refusal refusal)
{
    return refusal == Refusal::ReadOnlyFolder ? "read-only folder" : "failed write";
}

} // namespace

TEST_F(SettingsFolders, WithoutAPointerFileTheUserFoldersServe)
{
    // The files as they ship: copied on the first start, without a word.
    for (const char* name : {"Product.ini", "cars.csv"}) {
        QFile::remove(program + name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLARIUS_BIN_DIR) + name, program + name));
    }
    const QStringList programFiles = QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    RecordingMessages messages;
    AppSettings s;
    s.setMessages(&messages);
    s.locate(program);
    EXPECT_FALSE(s.userFolderNamed());
    EXPECT_EQ(s.userFolder(), dataFolder);
    EXPECT_EQ(s.settingsFile(), ini);
    EXPECT_EQ(s.vehicleFile(), dataFolder + "/cars.csv");
    EXPECT_EQ(s.documentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(readBytes(ini), readBytes(program + "Product.ini"));
    EXPECT_EQ(readBytes(dataFolder + "/cars.csv"), readBytes(program + "cars.csv"));
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    EXPECT_TRUE(s.vatPayer());

    // Settings go to the user's copy; the program folder is never written.
    EXPECT_TRUE(s.setVatPayer(false));
    EXPECT_EQ(ReadIniString(ini, "SetUp", "DPH"), "0");
    EXPECT_EQ(ReadIniString(program + "Product.ini", "SetUp", "DPH"), "1");
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), programFiles);

    // a blank first line is no pointer either
    writeFile(program + "userPath.dat", "   \r\n/elsewhere\r\n");
    AppSettings again;
    again.locate(program);
    EXPECT_EQ(again.settingsFile(), ini);
    EXPECT_FALSE(again.vatPayer());
}

TEST_F(SettingsFolders, TheUsersFilesInTheProgramFolderAreTakenOverOnce)
{
    // An older version kept the user's settings and vehicles in the program
    // folder.
    writeFile(program + "Product.ini", "[SetUp]\nDPH=1\nUser=novak\n");
    writeFile(program + "cars.csv", "Octavia,1AB 2345,\"6,5\",Nafta\r\n");
    const QByteArray oldIni = readBytes(program + "Product.ini");
    const QByteArray oldCars = readBytes(program + "cars.csv");
    RecordingMessages messages;
    AppSettings s;
    s.setMessages(&messages);
    s.locate(program);
    EXPECT_EQ(readBytes(ini), oldIni);
    EXPECT_EQ(readBytes(dataFolder + "/cars.csv"), oldCars);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.lastText(),
              FilesTakenOverText({{program + "Product.ini", ini}, {program + "cars.csv", dataFolder + "/cars.csv"}}));
    EXPECT_EQ(messages.entries().last().kind, msg::code(msg::Kind::InformationIcon));
    EXPECT_EQ(readBytes(program + "Product.ini"), oldIni) << "the old files stay as they were";
    EXPECT_EQ(readBytes(program + "cars.csv"), oldCars);

    // Once taken over, the user's copies rule; the old ones are never read
    // again, and nothing is said.
    EXPECT_TRUE(s.setVatPayer(false));
    writeFile(dataFolder + "/cars.csv", "Fabia,2AB 3456,\"5,1\",Benzin\r\n");
    messages.clear();
    AppSettings next;
    next.setMessages(&messages);
    next.locate(program);
    EXPECT_FALSE(next.vatPayer());
    EXPECT_EQ(readBytes(dataFolder + "/cars.csv"), "Fabia,2AB 3456,\"5,1\",Benzin\r\n");
    EXPECT_EQ(readBytes(program + "Product.ini"), oldIni);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
}

// The settings an older version shipped (the reduced travel rate on) are no
// file of the user's: copied without a word, and a missing key reads as the
// settings ship now.
TEST_F(SettingsFolders, TheSettingsAnOlderVersionShippedAreNotTheUsersOwn)
{
    ASSERT_EQ(readBytes(program + "Product.ini"), "[SetUp]\nDPH=1\nAmortizace=1\nSnizenaSazba=1\nJuravix=\nUser=\n");
    RecordingMessages messages;
    AppSettings s;
    s.setMessages(&messages);
    s.locate(program);
    EXPECT_TRUE(messages.isEmpty()) << messages.lastText().toStdString();
    EXPECT_EQ(readBytes(ini), readBytes(program + "Product.ini"));
    EXPECT_TRUE(s.reducedTravelRate()); // the user's choice stands
    EXPECT_FALSE(s.reducedRateTold());

    writeIni("[SetUp]\nDPH=1\n");
    AppSettings without;
    without.locate(program);
    EXPECT_FALSE(without.reducedTravelRate());
}

TEST_F(SettingsFolders, AFileThatCannotBeTakenOverIsToldAndStays)
{
    writeFile(program + "Product.ini", "[SetUp]\nDPH=0\n");
    const QByteArray oldIni = readBytes(program + "Product.ini");
    QDir().mkpath(configFolder);
    RecordingMessages messages;
    {
        const RefusingFolder refusing(Refusal::ReadOnlyFolder, configFolder);
        AppSettings s;
        s.setMessages(&messages);
        s.locate(program);
        EXPECT_FALSE(QFile::exists(ini));
    }
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.entries().first().text.startsWith(
        testsupport::u("Soubor „%1“ nelze zkopírovat do „%2“ (").arg(program + "Product.ini", ini)))
        << messages.entries().first().text.toStdString();
    EXPECT_EQ(readBytes(program + "Product.ini"), oldIni);

    // The next start, with the folder writable again, takes it over.
    messages.clear();
    AppSettings next;
    next.setMessages(&messages);
    next.locate(program);
    EXPECT_EQ(readBytes(ini), oldIni);
    EXPECT_FALSE(next.vatPayer());
}

TEST_F(SettingsFolders, FirstStartPreparesTheUserFolder)
{
    writeFile(program + "userPath.dat", "  %TOLARIUS_TEST_HOME%/tolarius/novak/  \r\nignored\r\n");
    AppSettings s;
    s.locate(program);
    const QString user = home + "/tolarius/novak";
    EXPECT_EQ(s.userFolder(), user);
    EXPECT_EQ(s.settingsFile(), user + "/Product.ini");
    EXPECT_EQ(s.vehicleFile(), user + "/cars.csv");
    EXPECT_EQ(s.documentsFolder(), user + "/Data");
    EXPECT_EQ(readBytes(user + "/Product.ini"), readBytes(program + "Product.ini"));
    EXPECT_EQ(readBytes(user + "/cars.csv"), readBytes(program + "cars.csv"));
    EXPECT_EQ(readBytes(user + "/Data/Data.dtd"), "<!ELEMENT v1 ANY>");

    // Second start: the user's own settings stay, the document type is renewed.
    writeFile(user + "/Product.ini", "[SetUp]\nDPH=0\nSnizenaSazba=0\n");
    writeFile(user + "/cars.csv", "Fabia,2AB 3456,\"5,1\",Benzin\r\n");
    writeFile(program + "data.dtd", "<!ELEMENT v2 ANY>");
    AppSettings again;
    again.locate(program);
    EXPECT_FALSE(again.vatPayer());
    EXPECT_TRUE(again.useAmortisation());
    EXPECT_FALSE(again.reducedTravelRate());
    EXPECT_EQ(readBytes(user + "/cars.csv"), "Fabia,2AB 3456,\"5,1\",Benzin\r\n");
    EXPECT_EQ(readBytes(user + "/Data/Data.dtd"), "<!ELEMENT v2 ANY>");
}

TEST_F(SettingsFolders, BlanksAndATrailingSeparatorDoNotMatter)
{
    writeFile(program + "userPath.dat", (home + "/u").toUtf8());
    AppSettings bare;
    bare.locate(program);
    writeFile(program + "userPath.dat", ("\t " + home + "/u/ \n").toUtf8());
    AppSettings padded;
    padded.locate(program);
    EXPECT_EQ(bare.userFolder(), home + "/u");
    EXPECT_EQ(padded.userFolder(), bare.userFolder());
    EXPECT_EQ(padded.settingsFile(), bare.settingsFile());
}

TEST_F(SettingsFolders, ThePointerAboveTheProgramWins)
{
    writeFile(program + "userPath.dat", (home + "/beside").toUtf8());
    writeFile(root.filePath("userPath.dat"), (home + "/above").toUtf8());
    AppSettings s;
    s.locate(program);
    EXPECT_EQ(s.userFolder(), home + "/above");
    EXPECT_FALSE(QFile::exists(home + "/beside"));
}

TEST_F(SettingsFolders, FailedCopiesAreIgnored)
{
    QFile::remove(program + "Product.ini");
    QFile::remove(program + "data.dtd");
    writeFile(program + "userPath.dat", (home + "/u").toUtf8());
    AppSettings s;
    s.locate(program);
    EXPECT_FALSE(QFile::exists(home + "/u/Product.ini"));
    EXPECT_TRUE(QFile::exists(home + "/u/cars.csv"));
    EXPECT_TRUE(QDir(home + "/u/Data").exists());
    EXPECT_TRUE(s.vatPayer());
}

TEST_F(SettingsFolders, AFileWithoutSetUpGivesTheDefaults)
{
    writeFile(program + "Product.ini", "[Jiné]\nDPH=0\nJuravix=/x/\n");
    AppSettings s;
    s.locate(program);
    s.readInfoSystemSettings();
    EXPECT_TRUE(s.vatPayer());
    EXPECT_TRUE(s.useAmortisation());
    EXPECT_FALSE(s.reducedTravelRate());
    EXPECT_EQ(s.infoSystemFolder(), "");
    EXPECT_EQ(s.infoSystemUser(), "");
    EXPECT_EQ(s.infoSystemPassword(), "");
}

TEST_F(SettingsFolders, SettersWriteTheirKeyAtOnce)
{
    AppSettings s;
    s.locate(program);
    QList<QString> signalled;
    QObject::connect(&s, &AppSettings::vatPayerChanged, [&](bool on) { signalled << QString("DPH %1").arg(on); });
    QObject::connect(&s, &AppSettings::useAmortisationChanged,
                     [&](bool on) { signalled << QString("Amortizace %1").arg(on); });
    QObject::connect(&s, &AppSettings::reducedTravelRateChanged,
                     [&](bool on) { signalled << QString("SnizenaSazba %1").arg(on); });
    const QString ini = s.settingsFile();

    s.setVatPayer(false);
    s.setUseAmortisation(false);
    s.setReducedTravelRate(false);
    s.setInfoSystemFolder("C:\\Juravix\\");
    s.setInfoSystemUser(QString::fromUtf8("Novák, \"advokát\""));
    EXPECT_EQ(signalled, QStringList({"DPH 0", "Amortizace 0", "SnizenaSazba 0"}));
    EXPECT_EQ(ReadIniString(ini, "SetUp", "DPH"), "0");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Amortizace"), "0");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "SnizenaSazba"), "0");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), "C:\\Juravix\\");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), QString::fromUtf8("Novák, \"advokát\""));

    s.setVatPayer(true);
    EXPECT_EQ(ReadIniString(ini, "SetUp", "DPH"), "1");
    AppSettings reread;
    reread.locate(program);
    EXPECT_TRUE(reread.vatPayer());
    EXPECT_FALSE(reread.useAmortisation());
}

TEST_F(SettingsFolders, ThePasswordNeverReachesTheFile)
{
    MemoryPasswordStore keychain(true);
    AppSettings s;
    s.setPasswordStore(&keychain);
    s.locate(program);
    EXPECT_TRUE(s.passwordPersistent());
    s.setInfoSystemPassword("tajné,heslo");
    EXPECT_EQ(keychain.read(), QString("tajné,heslo"));
    EXPECT_FALSE(IniKeyExists(s.settingsFile(), "SetUp", "Password"));
    EXPECT_FALSE(readBytes(s.settingsFile()).contains("heslo"));

    AppSettings next;
    next.setPasswordStore(&keychain);
    next.locate(program);
    next.readInfoSystemSettings();
    EXPECT_EQ(next.infoSystemPassword(), "tajné,heslo");

    AppSettings without; // no store: memory only
    without.locate(program);
    EXPECT_FALSE(without.passwordPersistent());
    without.setInfoSystemPassword("x");
    EXPECT_EQ(without.infoSystemPassword(), "x");
    EXPECT_FALSE(IniKeyExists(without.settingsFile(), "SetUp", "Password"));
}

TEST_F(SettingsFolders, APasswordInTheFileMovesToAKeychainOnly)
{
    const QByteArray withPassword = "[SetUp]\nJuravix=/opt/juravix/\nUser=novak\nPassword=\"s3cret\"\nDPH=0\n";
    {
        SCOPED_TRACE("keychain");
        writeIni(withPassword);
        MemoryPasswordStore store(true);
        RecordingMessages messages;
        AppSettings s;
        s.setPasswordStore(&store);
        s.setMessages(&messages);
        s.locate(program);
        s.readInfoSystemSettings();
        EXPECT_TRUE(s.passwordPersistent());
        EXPECT_FALSE(s.passwordLeftInFile());
        EXPECT_EQ(s.infoSystemFolder(), "/opt/juravix/");
        EXPECT_EQ(s.infoSystemUser(), "novak");
        EXPECT_EQ(s.infoSystemPassword(), "s3cret");
        EXPECT_EQ(store.read(), QString("s3cret"));
        EXPECT_EQ(readBytes(ini), "[SetUp]\nJuravix=/opt/juravix/\nUser=novak\nDPH=0\n");
        EXPECT_TRUE(messages.entries().isEmpty());
    }
    {
        // No keychain answers: the key stays, so the next start still has
        // the password, and the user is told once.
        SCOPED_TRACE("memory only");
        writeIni(withPassword);
        for (int start = 0; start < 2; ++start) {
            MemoryPasswordStore store(false);
            RecordingMessages messages;
            AppSettings s;
            s.setPasswordStore(&store);
            s.setMessages(&messages);
            s.locate(program);
            s.readInfoSystemSettings();
            EXPECT_TRUE(s.passwordLeftInFile());
            EXPECT_EQ(s.infoSystemPassword(), "s3cret") << "start " << start;
            EXPECT_EQ(readBytes(ini), withPassword);
            ASSERT_EQ(messages.entries().size(), 1);
            EXPECT_EQ(messages.lastText(), PasswordStaysInFileText(ini));
        }

        // A new password replaces the one in the file, so that no later
        // start brings the old one back; an emptied one leaves the file.
        MemoryPasswordStore store(false);
        AppSettings s;
        s.setPasswordStore(&store);
        s.locate(program);
        s.setInfoSystemPassword("nove heslo");
        EXPECT_EQ(ReadIniString(ini, "SetUp", "Password"), "nove heslo");
        s.setInfoSystemPassword("");
        EXPECT_FALSE(IniKeyExists(ini, "SetUp", "Password"));
        EXPECT_FALSE(s.passwordLeftInFile());
    }

    // An empty leftover key is removed without wiping the stored password.
    writeIni("[SetUp]\nPassword=\n");
    MemoryPasswordStore store(true);
    store.write("kept");
    AppSettings s;
    s.setPasswordStore(&store);
    s.locate(program);
    s.readInfoSystemSettings();
    EXPECT_EQ(s.infoSystemPassword(), "kept");
    EXPECT_FALSE(IniKeyExists(ini, "SetUp", "Password"));
}

TEST_F(SettingsFolders, TheInfoSystemBesideOrAboveTheProgramIsFound)
{
    AppSettings s;
    s.locate(program);
    s.setInfoSystemFolder("/user/choice/");

    s.detectInfoSystemFolder(); // nothing found: the user's folder stays
    s.readInfoSystemSettings();
    EXPECT_EQ(s.infoSystemFolder(), "/user/choice/");

    writeFile(program + "juravix.EXE", "");
    s.detectInfoSystemFolder();
    EXPECT_EQ(ReadIniString(s.settingsFile(), "SetUp", "Juravix"), program);
    s.readInfoSystemSettings();
    EXPECT_EQ(s.infoSystemFolder(), program);

    // the lower-case name of a copied installation, above the program, wins
    writeFile(root.filePath("juravix.exe"), "");
    s.detectInfoSystemFolder();
    EXPECT_EQ(s.infoSystemFolder(), root.path() + "/");
    EXPECT_EQ(ReadIniString(s.settingsFile(), "SetUp", "Juravix"), root.path() + "/");
}

TEST_F(SettingsFolders, ThePasswordLeavesTheFileAsTheFoldersAreFound)
{
    // Found at the very start: a first activation cut short (a broken rate
    // file) must not leave it in the file.
    writeIni("[SetUp]\nUser=novak\nPassword=s3cret\nDPH=0\n");
    MemoryPasswordStore store(true);
    AppSettings s;
    s.setPasswordStore(&store);
    s.locate(program);
    EXPECT_EQ(store.read(), QString("s3cret"));
    EXPECT_EQ(s.infoSystemPassword(), "s3cret");
    EXPECT_EQ(readBytes(ini), "[SetUp]\nUser=novak\nDPH=0\n");

    // The command-line companion has no store: it leaves the key to the window.
    writeIni("[SetUp]\nPassword=s3cret\n");
    AppSettings companion;
    companion.locate(program);
    EXPECT_EQ(readBytes(ini), "[SetUp]\nPassword=s3cret\n");
}

TEST_F(SettingsFolders, APasswordThatCannotLeaveTheFileIsToldAbout)
{
    const QString user = userFolder();
    const QByteArray withPassword = "[SetUp]\nUser=novak\nPassword=s3cret\n";
    for (Refusal refusal : {Refusal::ReadOnlyFolder, Refusal::FailedWrite}) {
        SCOPED_TRACE(name(refusal));
        writeFile(user + "/Product.ini", withPassword);
        MemoryPasswordStore store(true);
        RecordingMessages messages;
        AppSettings s;
        s.setPasswordStore(&store);
        s.setMessages(&messages);
        {
            const RefusingFolder refusing(refusal, user);
            s.locate(program);
        }
        EXPECT_EQ(store.read(), QString("s3cret")) << "the store has it all the same";
        EXPECT_EQ(readBytes(user + "/Product.ini"), withPassword);
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_TRUE(messages.lastText().startsWith(
            testsupport::u("Soubor „%1“ stále obsahuje heslo k Juravixu jako čitelný text").arg(user + "/Product.ini")))
            << messages.lastText().toStdString();
    }
}

TEST_F(SettingsFolders, ASettingThatCannotBeSavedIsToldAndTheFileKept)
{
    const QString user = userFolder();
    QByteArray content = "[SetUp]\nDPH=1\nUser=novak\n\n[Jiné]\n";
    for (int i = 0; i < 150; ++i)
        content += "Klic" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    for (Refusal refusal : {Refusal::ReadOnlyFolder, Refusal::FailedWrite}) {
        SCOPED_TRACE(name(refusal));
        writeFile(user + "/Product.ini", content);
        RecordingMessages messages;
        AppSettings s;
        s.setMessages(&messages);
        s.locate(program);
        bool savedVat = true;
        bool savedUser = true;
        {
            const RefusingFolder refusing(refusal, user);
            savedVat = s.setVatPayer(false);
            savedUser = s.setInfoSystemUser("dvorak");
        }
        EXPECT_FALSE(savedVat);
        EXPECT_FALSE(savedUser);
        EXPECT_FALSE(s.vatPayer()) << "the change holds until the program ends";
        EXPECT_EQ(s.infoSystemUser(), "dvorak");
        EXPECT_EQ(readBytes(user + "/Product.ini"), content);
        EXPECT_EQ(QDir(user).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase),
                  QStringList({"cars.csv", "Product.ini"}));
        ASSERT_EQ(messages.entries().size(), 2);
        EXPECT_TRUE(messages.lastText().startsWith(
            testsupport::u("Nastavení se nepodařilo uložit do souboru „%1“ (").arg(user + "/Product.ini")))
            << messages.lastText().toStdString();
    }
}

TEST_F(SettingsFolders, AnUnreadableSettingsFileIsKeptAsideNeverRewritten)
{
    const QString user = userFolder();
    const QString ini = user + "/Product.ini";
    const QByteArray content = "[SetUp]\nDPH=0\nUser=novak\n\n[Jiné]\nKlic=1\n";

    for (bool backupTaken : {false, true}) {
        SCOPED_TRACE(backupTaken ? "backup name taken" : "backup name free");
        QFile::remove(ini);
        QFile::remove(ini + ".bak");
        writeFile(ini, content);
        if (backupTaken)
            writeFile(ini + ".bak", "older");
        RecordingMessages messages;
        AppSettings s;
        s.setMessages(&messages);
        QFile::setPermissions(ini, {});
        {
            const OrdinaryFileRights ordinary;
            s.locate(program);
            EXPECT_TRUE(s.vatPayer()) << "the defaults apply";
            EXPECT_EQ(s.infoSystemUser(), "");
            EXPECT_EQ(s.setVatPayer(false), !backupTaken);
        }
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(ini + ".bak", QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_GE(messages.entries().size(), 1);
        if (!backupTaken) {
            EXPECT_EQ(readBytes(ini + ".bak"), content);
            EXPECT_EQ(readBytes(ini), "[SetUp]\nDPH=0\n");
            EXPECT_EQ(messages.entries().size(), 1);
            EXPECT_TRUE(messages.texts().first().contains(testsupport::u("Byl uschován jako „%1.bak“").arg(ini)))
                << messages.texts().first().toStdString();
        } else {
            EXPECT_EQ(readBytes(ini + ".bak"), "older");
            EXPECT_EQ(readBytes(ini), content);
            EXPECT_TRUE(messages.texts().first().contains(u8"do souboru se nic nezapíše"))
                << messages.texts().first().toStdString();
        }
    }
}

TEST_F(SettingsFolders, TheDocumentTypeIsReplacedOnlyByAWholeCopy)
{
    const QString user = userFolder();
    const QString target = user + "/Data/Data.dtd";
    QByteArray larger = "<!ELEMENT v2 ANY>";
    larger += QByteArray(256, ' ');
    enum Failure { UnreadableSource, FailedWrite };
    for (Failure failure : {UnreadableSource, FailedWrite}) {
        SCOPED_TRACE(failure);
        writeFile(target, "<!ELEMENT v1 ANY>");
        writeFile(program + "data.dtd", larger);
        {
            const OrdinaryFileRights ordinary;
            std::optional<FileSizeLimit> limit;
            if (failure == UnreadableSource)
                QFile::setPermissions(program + "data.dtd", {});
            else
                limit.emplace(64);
            AppSettings s;
            s.locate(program);
            limit.reset();
            QFile::setPermissions(program + "data.dtd", QFile::ReadOwner | QFile::WriteOwner);
        }
        EXPECT_EQ(readBytes(target), "<!ELEMENT v1 ANY>");
        EXPECT_EQ(QDir(user + "/Data").entryList(QDir::Files | QDir::Hidden), QStringList{"Data.dtd"});
    }
    AppSettings s;
    s.locate(program);
    EXPECT_EQ(readBytes(target), larger);
}

TEST_F(SettingsFolders, ARelativePointerNamesAFolderBesideTheProgram)
{
    const QString started = QDir::currentPath();
    QDir::setCurrent(home);
    writeFile(program + "userPath.dat", "users/novak/\r\n");
    AppSettings s;
    s.locate(program);
    QDir::setCurrent(started);
    EXPECT_EQ(s.userFolder(), program + "users/novak");
    EXPECT_EQ(s.settingsFile(), program + "users/novak/Product.ini");
    EXPECT_TRUE(QFile::exists(program + "users/novak/Product.ini"));
    EXPECT_TRUE(QFile::exists(program + "users/novak/Data/Data.dtd"));
    EXPECT_FALSE(QFile::exists(home + "/users")) << "nothing where the program was started from";
}

TEST(ShippedSettings, ProductIniStartsWithTheDefaultsAndNoPassword)
{
    const QString ini = QString(TOLARIUS_BIN_DIR) + "Product.ini";
    ASSERT_TRUE(QFile::exists(ini));
    EXPECT_TRUE(ReadIniBool(ini, "SetUp", "DPH", false));
    EXPECT_TRUE(ReadIniBool(ini, "SetUp", "Amortizace", false));
    // an attorney's travel compensation bears the standard rate
    EXPECT_FALSE(ReadIniBool(ini, "SetUp", "SnizenaSazba", true));
    EXPECT_TRUE(IniKeyExists(ini, "SetUp", "Juravix"));
    EXPECT_TRUE(IniKeyExists(ini, "SetUp", "User"));
    EXPECT_FALSE(IniKeyExists(ini, "SetUp", "Password"));
    EXPECT_EQ(readBytes(QString(TOLARIUS_BIN_DIR) + "cars.csv"), "");
}
