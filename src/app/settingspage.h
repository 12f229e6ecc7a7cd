#pragma once
// The sub-page "Nastavení" of the page "Nastavení": the login and folder of
// the information system, and the switches of the computations. A ticked box
// is written at once. What is typed into the three edits is written when the
// edit is left, on "Uložit", "Ověřit", when the page is left, or after a short
// pause in typing: never per keystroke, as a large settings file would stall
// the typing. The password goes to the password store, never to the file.

#include <QWidget>

class AppSettings;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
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

    // Writes what the edits hold and the settings do not yet.
    void commitEdits();

signals:
    // "Ověřit": start or activate the information system without a document.
    void testInfoSystemRequested();

protected:
    void hideEvent(QHideEvent* event) override;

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
    QTimer* m_commitTimer = nullptr;
    QCheckBox* m_chbDPH = nullptr;
    QCheckBox* m_chbAmortizace = nullptr;
    QCheckBox* m_chbSazba = nullptr;
};
