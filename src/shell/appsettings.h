#pragma once
// The user's settings: where they live (program folder, user folder named in
// "userPath.dat") and the keys of the section "SetUp" of "Product.ini". Each
// setting is written to the file the moment it changes; nothing is cached from
// the file except the values held here.
//
// The information system password is the exception: it never goes to the
// file. It is kept by a PasswordStore (the desktop keychain, or memory only
// when no keychain answers); a "Password" key left in the file by an older
// installation is moved into the store and removed from the file.

#include <QObject>
#include <QString>

class PasswordStore;

class AppSettings : public QObject {
    Q_OBJECT
public:
    explicit AppSettings(QObject* parent = nullptr);
    ~AppSettings() override;

    // Finds the folders from `programFolder` (with a trailing separator) and
    // prepares the user folder; then reads "DPH", "Amortizace", "SnizenaSazba".
    void locate(const QString& programFolder);

    QString programFolder() const { return m_programFolder; }
    QString userFolder() const { return m_userFolder; }
    QString settingsFile() const { return m_settingsFile; }
    QString vehicleFile() const { return m_vehicleFile; }
    QString documentsFolder() const; // UserFolder/Data, or ProgramFolder/Data
    QString defaultSettingsFile() const; // ProgramFolder + "Product.ini"

    bool vatPayer() const { return m_vatPayer; }
    bool useAmortisation() const { return m_useAmortisation; }
    bool reducedTravelRate() const { return m_reducedTravelRate; }
    void setVatPayer(bool on);
    void setUseAmortisation(bool on);
    void setReducedTravelRate(bool on);

    QString infoSystemFolder() const { return m_infoSystemFolder; }
    QString infoSystemUser() const { return m_infoSystemUser; }
    QString infoSystemPassword() const { return m_infoSystemPassword; }
    void setInfoSystemFolder(const QString& folder);
    void setInfoSystemUser(const QString& user);
    void setInfoSystemPassword(const QString& password);

    // First activation: detect "juravix.EXE" beside or above the program
    // (writing "Juravix" when found), then read folder, user and password.
    // Set the password store before reading.
    void detectInfoSystemFolder();
    void readInfoSystemSettings();

    // Where the password is kept (the keychain, or only in memory). Not owned;
    // without a store the password lives in memory only.
    void setPasswordStore(PasswordStore* store);
    PasswordStore* passwordStore() const { return m_passwordStore; }
    // Whether the password outlives the program (a keychain keeps it).
    bool passwordPersistent() const;

signals:
    void vatPayerChanged(bool on);
    void useAmortisationChanged(bool on);
    void reducedTravelRateChanged(bool on);

private:
    QString m_programFolder;
    QString m_userFolder;
    QString m_settingsFile;
    QString m_vehicleFile;
    bool m_vatPayer = true;
    bool m_useAmortisation = true;
    bool m_reducedTravelRate = true;
    QString m_infoSystemFolder;
    QString m_infoSystemUser;
    QString m_infoSystemPassword;
    PasswordStore* m_passwordStore = nullptr;
};
