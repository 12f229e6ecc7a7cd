#pragma once
// The user's settings: where they live (the user's own folders of the
// platform, or a user folder named in "userPath.dat") and the keys of the section "SetUp" of "Product.ini". The
// file is read once, when the folders are found; a setting is written the
// moment it changes to another value, by a checked rewrite that either
// replaces the whole file or leaves it as it was. A failed write, and a file
// that cannot be read, are told through Messages.
//
// The information system password never goes to the file. It is kept by a
// PasswordStore (the desktop keychain, or memory only when no keychain
// answers); a "Password" key left in the file by an older installation is
// moved into the keychain and out of the file as the folders are found. Where
// no keychain takes it, the key stays (and follows the password's changes),
// so that no start loses it, and the user is told once at that start.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QString>
#include <utility>

class IniDocument;
class Messages;
class PasswordStore;

// The text told when files of an older installation were taken over from the
// program folder: each pair is (old place, new place).
QString FilesTakenOverText(const QList<std::pair<QString, QString>>& moves);
// The text told when the user's own file in the program folder could not be
// copied to its new place; the old file stays and is still the user's.
QString FileNotTakenOverText(const QString& from, const QString& to, const QString& reason);

class AppSettings : public QObject {
    Q_OBJECT
public:
    explicit AppSettings(QObject* parent = nullptr);
    ~AppSettings() override;

    // Finds the folders from `programFolder` (with a trailing separator) and
    // prepares the user folder; then reads the settings file once for all its
    // keys. The program folder is only read: without a pointer file the
    // settings live in the user's configuration folder and the vehicle
    // register in the user's data folder (QStandardPaths, "Tolarius"), first
    // copied from the program folder; where the program folder's copy is not
    // the shipped one (an older installation kept the user's files there),
    // the user is told once that they were taken over and where the old ones
    // stay. A settings file that cannot be read is renamed "Product.ini.bak"
    // (or, when that fails, left alone and never written) and the defaults
    // apply. Set the messages and the password store first: a password found
    // in the file moves to the store here (without a store, as in the
    // command-line companion, the key is left for the window to move).
    void locate(const QString& programFolder);

    QString programFolder() const { return m_programFolder; }
    QString userFolder() const { return m_userFolder; }
    QString settingsFile() const { return m_settingsFile; }
    QString vehicleFile() const { return m_vehicleFile; }
    QString documentsFolder() const;     // UserFolder/Data with a pointer file, else the user's documents
    QString defaultSettingsFile() const; // ProgramFolder + "Product.ini"
    bool userFolderNamed() const { return m_userFolderNamed; } // by "userPath.dat"

    bool vatPayer() const { return m_vatPayer; }
    bool useAmortisation() const { return m_useAmortisation; }
    bool reducedTravelRate() const { return m_reducedTravelRate; }
    // The setters write the key when the value differs from the one held;
    // false when the write failed (the user has been told).
    bool setVatPayer(bool on);
    bool setUseAmortisation(bool on);
    bool setReducedTravelRate(bool on);
    // Whether the user whose settings have the reduced travel rate on has
    // been told what it does (once; the key "SnizenaSazbaOznameno").
    bool reducedRateTold() const { return m_reducedRateTold; }
    bool setReducedRateTold(bool told);

    QString infoSystemFolder() const { return m_infoSystemFolder; }
    QString infoSystemUser() const { return m_infoSystemUser; }
    QString infoSystemPassword() const { return m_infoSystemPassword; }
    bool setInfoSystemFolder(const QString& folder);
    bool setInfoSystemUser(const QString& user);
    void setInfoSystemPassword(const QString& password);
    // "Uložit": writes folder and user in one rewrite, changed or not, and
    // hands the password to the store.
    bool saveInfoSystemSettings(const QString& folder, const QString& user, const QString& password);

    // First activation: detect "juravix.EXE" beside or above the program
    // (writing "Juravix" when found), then take the password from the store
    // (folder and user were read with the file).
    void detectInfoSystemFolder();
    void readInfoSystemSettings();

    // The window's own memory: the folder of the last document opened or
    // saved, the recent documents (most recent first) and where the window
    // was ("x,y,width,height" of its inside, and whether it was maximised).
    // Each setter writes only a changed value; false when the write failed.
    QString lastFolder() const { return m_lastFolder; }
    bool setLastFolder(const QString& folder);
    QStringList recentFiles() const { return m_recentFiles; }
    bool setRecentFiles(const QStringList& files);
    QString windowGeometry() const { return m_windowGeometry; }
    bool windowMaximized() const { return m_windowMaximized; }
    bool setWindowPlacement(const QString& geometry, bool maximized);

    // Where the password is kept (the keychain, or only in memory). Not owned;
    // without a store the password lives in memory only.
    void setPasswordStore(PasswordStore* store);
    PasswordStore* passwordStore() const { return m_passwordStore; }
    // Where failures are told; not owned. Without it they pass silently.
    void setMessages(Messages* messages) { m_messages = messages; }
    // Whether the password outlives the program (a keychain keeps it).
    bool passwordPersistent() const;
    // Whether an older installation's password is still in the settings file
    // because no keychain took it.
    bool passwordLeftInFile() const { return m_passwordLeftInFile; }

signals:
    void vatPayerChanged(bool on);
    void useAmortisationChanged(bool on);
    void reducedTravelRateChanged(bool on);

private:
    void prepareUserFolder(const QString& user);
    void prepareStandardFolders();
    void readSettingsFile();
    void movePasswordOutOfFile(IniDocument& ini);
    // Writes the keys into the file as it is on disk now; tells the user
    // when that fails.
    bool writeKeys(const QList<std::pair<QString, QString>>& keys);
    bool writeBool(const QString& key, bool& held, bool on);
    bool writeRemoval(const QString& key);
    void storePassword(const QString& password);
    void tell(const QString& text) const;

    QString m_programFolder;
    QString m_userFolder;
    QString m_settingsFile;
    QString m_vehicleFile;
    bool m_userFolderNamed = false;
    bool m_vatPayer = true;
    bool m_useAmortisation = true;
    bool m_reducedTravelRate = false;
    bool m_reducedRateTold = false;
    QString m_infoSystemFolder;
    QString m_infoSystemUser;
    QString m_infoSystemPassword;
    bool m_passwordLeftInFile = false;
    QString m_lastFolder;
    QStringList m_recentFiles;
    QString m_windowGeometry;
    bool m_windowMaximized = false;
    PasswordStore* m_passwordStore = nullptr;
    Messages* m_messages = nullptr;
};
