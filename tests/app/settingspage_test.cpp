// The settings page writes a ticked box at once and typed text when the edit
// is left, the password only to the store; filling it from the settings
// writes nothing.
#include "shell/appsettings.h"
#include "shell/inifile.h"
#include "shell/passwordstore.h"
#include "app/keychainpasswordstore.h"
#include "app/settingspage.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using testsupport::u;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + "/";
        QFile f(program + "Product.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SetUp]\nDPH=0\nAmortizace=1\nSnizenaSazba=1\nJuravix=/opt/juravix/\nUser=novak\n");
        f.close();
        settings.setPasswordStore(&store);
        settings.locate(program);
        settings.readInfoSystemSettings();
    }

    template <typename T>
    T* child(SettingsPage& page, const char* name)
    {
        T* w = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir dir;
    QString program;
    MemoryPasswordStore store{false};
    AppSettings settings;
};

} // namespace

TEST_F(SettingsPageTest, ShowingTheSettingsWritesNothing)
{
    SettingsPage page(settings);
    const QByteArray before = readBytes(settings.settingsFile());
    page.showInfoSystemSettings();
    EXPECT_EQ(page.pathEdit()->text(), "/opt/juravix/");
    EXPECT_EQ(page.userEdit()->text(), "novak");
    EXPECT_EQ(page.passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(readBytes(settings.settingsFile()), before);

    page.syncCheckBoxes();
    EXPECT_FALSE(child<QCheckBox>(page, "chbDPH")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "chbSazba")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "chbAmortizace")->isHidden());
    EXPECT_EQ(readBytes(settings.settingsFile()), before);
}

TEST_F(SettingsPageTest, TypingIsWrittenWhenTheEditIsLeftNotPerKeystroke)
{
    SettingsPage page(settings);
    page.showInfoSystemSettings();
    page.show();
    const QString ini = settings.settingsFile();
    const QByteArray before = readBytes(ini);

    page.userEdit()->clear();
    QTest::keyClicks(page.userEdit(), "Dvorak");
    QTest::keyClicks(page.pathEdit(), "/x");
    QTest::keyClicks(page.passwordEdit(), "heslo");
    EXPECT_EQ(readBytes(ini), before) << "typing writes nothing yet";
    EXPECT_EQ(store.read(), std::nullopt);

    QTest::keyClick(page.userEdit(), Qt::Key_Return); // the edit is left
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), "Dvorak");
    EXPECT_EQ(settings.infoSystemUser(), "Dvorak");

    // "Ověřit" starts the information system with what the edits show.
    QString passwordAtTest;
    QObject::connect(&page, &SettingsPage::testInfoSystemRequested,
                     [&] { passwordAtTest = settings.infoSystemPassword(); });
    child<QPushButton>(page, "btnJuravixTest")->click();
    EXPECT_EQ(passwordAtTest, "heslo");
    EXPECT_EQ(store.read(), QString("heslo"));
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), "/opt/juravix//x");

    // Leaving the page writes what is left.
    QTest::keyClicks(page.pathEdit(), "y");
    page.hide();
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), "/opt/juravix//xy");
    EXPECT_FALSE(IniKeyExists(ini, "SetUp", "Password"));
    EXPECT_FALSE(readBytes(ini).contains("heslo"));

    // "Uložit" writes folder and user from the edits, changed or not.
    WriteIniString(ini, "SetUp", "User", "changed elsewhere");
    child<QPushButton>(page, "btnJuravixSave")->click();
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), "Dvorak");
    EXPECT_FALSE(IniKeyExists(ini, "SetUp", "Password"));
}

TEST_F(SettingsPageTest, EditsNotYetFilledNeverBlankTheSettings)
{
    // The keychain answers late: the page can be shown and left before the
    // edits are filled from the settings.
    SettingsPage page(settings);
    page.show();
    page.hide();
    const QString ini = settings.settingsFile();
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), "/opt/juravix/");

    page.show();
    QTest::keyClicks(page.userEdit(), "dvorak");
    page.hide();
    EXPECT_EQ(ReadIniString(ini, "SetUp", "User"), "dvorak");
    EXPECT_EQ(ReadIniString(ini, "SetUp", "Juravix"), "/opt/juravix/");
    EXPECT_EQ(settings.infoSystemFolder(), "/opt/juravix/");
}

TEST_F(SettingsPageTest, BoxesWriteThroughTheSettings)
{
    SettingsPage page(settings);
    page.syncCheckBoxes();
    QList<bool> vat;
    QObject::connect(&settings, &AppSettings::vatPayerChanged, [&](bool on) { vat << on; });

    child<QCheckBox>(page, "chbDPH")->click();
    EXPECT_EQ(vat, QList<bool>({true}));
    EXPECT_TRUE(settings.vatPayer());
    EXPECT_EQ(ReadIniString(settings.settingsFile(), "SetUp", "DPH"), "1");

    child<QCheckBox>(page, "chbSazba")->click();
    EXPECT_FALSE(settings.reducedTravelRate());
    EXPECT_EQ(ReadIniString(settings.settingsFile(), "SetUp", "SnizenaSazba"), "0");
}

TEST_F(SettingsPageTest, TheNoteTellsWhetherThePasswordIsKept)
{
    SettingsPage page(settings);
    page.showInfoSystemSettings();
    auto* note = child<QLabel>(page, "lbPasswordNote");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(),
              QString::fromUtf8(
                  "Heslo se neuloží: systémová klíčenka není k dispozici, platí jen do ukončení programu."));
    page.resize(560, 380);
    page.show();
    QTemporaryDir pictures;
    EXPECT_TRUE(page.grab().save(pictures.filePath("settingspage.png")));

    MemoryPasswordStore keychain(true);
    settings.setPasswordStore(&keychain);
    page.showInfoSystemSettings();
    EXPECT_TRUE(note->isHidden());
}

TEST(KeychainPasswordStore, KeepsThePasswordOneWayOrTheOther)
{
    // Whether a keychain answers depends on the desktop; either way the
    // password written is the password read.
    KeychainPasswordStore store(2000, "Tolarius-test");
    const bool persistent = store.isPersistent();
    ASSERT_TRUE(store.write(QString::fromUtf8("zkouška-Tolarius")));
    EXPECT_EQ(store.read(), QString::fromUtf8("zkouška-Tolarius"));
    EXPECT_TRUE(store.remove());
    EXPECT_EQ(store.read(), std::nullopt);
    if (persistent) {
        KeychainPasswordStore again(2000, "Tolarius-test");
        EXPECT_EQ(again.read(), std::nullopt);
    }
}

TEST_F(SettingsPageTest, ThePasswordIsMaskedWithAsterisks)
{
    SettingsPage page(settings);
    auto* pass = child<QLineEdit>(page, "edJuravixPass");
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pass->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pass), int(u'*'));
}

TEST_F(SettingsPageTest, FolderDialogIsTitledInCzech)
{
    SettingsPage page(settings);
    page.showInfoSystemSettings();
    page.show();
    QString title;
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->reject();
    });
    child<QToolButton>(page, "btnJuravixPath")->click();
    EXPECT_EQ(title, u("Vyberte složku programu Juravix"));
    EXPECT_EQ(page.pathEdit()->text(), "/opt/juravix/"); // nothing chosen, nothing changed
}
