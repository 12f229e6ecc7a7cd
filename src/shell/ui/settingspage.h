#pragma once
// The sub-page "Nastavení" of the page "Nastavení": the login and folder of
// the information system, and the switches of the computations. Every change
// is written to the settings the moment it happens (the password to the
// password store, never to the settings file).

#include <QWidget>

class AppSettings;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(AppSettings& settings, QWidget* parent = nullptr);

    // Puts folder, user and password from the settings into the three edits
    // without writing anything back (first activation).
    void showInfoSystemSettings();
    // Ticks the three boxes as the settings say, without writing.
    void syncCheckBoxes();

    QLineEdit* userEdit() const { return m_edUser; }
    QLineEdit* passwordEdit() const { return m_edPass; }
    QLineEdit* pathEdit() const { return m_edPath; }

signals:
    // "Ověřit": start or activate the information system without a document.
    void testInfoSystemRequested();

private:
    void edJuravixPathChange();
    void edJuravixUserChange();
    void edJuravixPassChange();
    void btnJuravixSaveClick();
    void browseFolder();
    void updatePasswordNote();

    AppSettings& m_settings;
    QLineEdit* m_edUser = nullptr;
    QLineEdit* m_edPass = nullptr;
    QLineEdit* m_edPath = nullptr;
    QToolButton* m_btnBrowse = nullptr;
    QPushButton* m_btnTest = nullptr;
    QPushButton* m_btnSave = nullptr;
    QLabel* m_passwordNote = nullptr;
    QCheckBox* m_chbDPH = nullptr;
    QCheckBox* m_chbAmortizace = nullptr;
    QCheckBox* m_chbSazba = nullptr;
};
