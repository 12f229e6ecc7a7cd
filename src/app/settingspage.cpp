#include "app/settingspage.h"

#include "shell/appsettings.h"
#include "shell/passwordstore.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pause in typing after which the edits are written.
constexpr int kCommitPauseMs = 1500;

// A framed panel with a bold heading; returns the panel and its body layout.
QFrame* panel(const QString& heading, QVBoxLayout*& body, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    body = new QVBoxLayout(frame);
    body->setContentsMargins(12, 8, 12, 12);
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading, frame);
        QFont f = title->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        title->setFont(f);
        body->addWidget(title);
    }
    return frame;
}

} // namespace

SettingsPage::SettingsPage(AppSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->setSpacing(12);

    // Panel "Juravix"
    QVBoxLayout* body = nullptr;
    QFrame* juravix = panel(QStringLiteral("Juravix"), body, this);
    juravix->setObjectName(QStringLiteral("pnlJuravix"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_edUser = new QLineEdit(juravix);
    m_edUser->setObjectName(QStringLiteral("edJuravixUser"));
    form->addRow(QStringLiteral("Uživatel: "), m_edUser);

    m_edPass = new QLineEdit(juravix);
    m_edPass->setObjectName(QStringLiteral("edJuravixPass"));
    m_edPass->setEchoMode(QLineEdit::Password);
    // The password is masked with "*" whatever the style's own bullet, so the
    // page looks the same on every desktop.
    m_edPass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    form->addRow(QStringLiteral("Heslo: "), m_edPass);
    // The information system logs its user in from its command line: say so.
    auto* handOver = new QLabel(QStringLiteral("Heslo dostane informační systém na příkazovém řádku při spuštění."),
                                juravix);
    handOver->setObjectName(QStringLiteral("lbPasswordHandOver"));
    handOver->setWordWrap(true);
    form->addRow(QString(), handOver);

    m_passwordNote = new QLabel(
        QStringLiteral("Heslo se neuloží: systémová klíčenka není k dispozici, platí jen do ukončení programu."),
        juravix);
    m_passwordNote->setObjectName(QStringLiteral("lbPasswordNote"));
    m_passwordNote->setWordWrap(true);
    m_passwordNote->setStyleSheet(QStringLiteral("color: #8a5a00;"));
    form->addRow(QString(), m_passwordNote);

    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(2);
    m_edPath = new QLineEdit(juravix);
    m_edPath->setObjectName(QStringLiteral("edJuravixPath"));
    m_btnBrowse = new QToolButton(juravix);
    m_btnBrowse->setObjectName(QStringLiteral("btnJuravixPath"));
    m_btnBrowse->setText(QStringLiteral("…"));
    m_btnBrowse->setToolTip(QStringLiteral("Vybrat složku"));
    pathRow->addWidget(m_edPath, 1);
    pathRow->addWidget(m_btnBrowse);
    form->addRow(QStringLiteral("Složka: "), pathRow);
    body->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_btnTest = new QPushButton(QStringLiteral("Ověřit"), juravix);
    m_btnTest->setObjectName(QStringLiteral("btnJuravixTest"));
    m_btnSave = new QPushButton(QStringLiteral("Uložit"), juravix);
    m_btnSave->setObjectName(QStringLiteral("btnJuravixSave"));
    buttons->addWidget(m_btnTest);
    buttons->addWidget(m_btnSave);
    body->addLayout(buttons);

    // Panel of the computation switches
    QFrame* switches = panel(QString(), body, this);
    switches->setObjectName(QStringLiteral("pnlSwitches"));
    m_chbDPH = new QCheckBox(QStringLiteral("Plátce DPH"), switches);
    m_chbDPH->setObjectName(QStringLiteral("chbDPH"));
    m_chbAmortizace = new QCheckBox(QStringLiteral("Amortizace"), switches);
    m_chbAmortizace->setObjectName(QStringLiteral("chbAmortizace"));
    m_chbAmortizace->setVisible(false); // not for the user to change
    m_chbSazba = new QCheckBox(QStringLiteral("Snížená sazba u cestovních náhrad"), switches);
    m_chbSazba->setObjectName(QStringLiteral("chbSazba"));
    body->addWidget(m_chbDPH);
    body->addWidget(m_chbAmortizace);
    body->addWidget(m_chbSazba);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addWidget(juravix);
    column->addWidget(switches);
    column->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addLayout(column);
    row->addStretch(1);
    page->addLayout(row);
    juravix->setMinimumWidth(440);
    switches->setMinimumWidth(440);

    // Typing only restarts the pause; the write comes after it.
    m_commitTimer = new QTimer(this);
    m_commitTimer->setSingleShot(true);
    m_commitTimer->setInterval(kCommitPauseMs);
    connect(m_commitTimer, &QTimer::timeout, this, &SettingsPage::commitEdits);
    for (QLineEdit* edit : {m_edPath, m_edUser, m_edPass}) {
        connect(edit, &QLineEdit::textEdited, m_commitTimer, qOverload<>(&QTimer::start));
        connect(edit, &QLineEdit::editingFinished, this, &SettingsPage::commitEdits);
    }
    connect(m_edPass, &QLineEdit::textChanged, this, &SettingsPage::updatePasswordNote);
    connect(m_btnSave, &QPushButton::clicked, this, &SettingsPage::btnJuravixSaveClick);
    connect(m_btnTest, &QPushButton::clicked, this, [this] {
        commitEdits(); // the information system starts with what the edits show
        emit testInfoSystemRequested();
    });
    connect(m_btnBrowse, &QToolButton::clicked, this, &SettingsPage::browseFolder);
    // clicked, not toggled: ticking the boxes from the settings writes nothing
    connect(m_chbDPH, &QCheckBox::clicked, &m_settings, &AppSettings::setVatPayer);
    connect(m_chbAmortizace, &QCheckBox::clicked, &m_settings, &AppSettings::setUseAmortisation);
    connect(m_chbSazba, &QCheckBox::clicked, &m_settings, &AppSettings::setReducedTravelRate);

    syncCheckBoxes();
    updatePasswordNote();
}

void SettingsPage::showInfoSystemSettings()
{
    const QSignalBlocker b1(m_edPath);
    const QSignalBlocker b2(m_edUser);
    const QSignalBlocker b3(m_edPass);
    m_edPath->setText(m_settings.infoSystemFolder());
    m_edUser->setText(m_settings.infoSystemUser());
    m_edPass->setText(m_settings.infoSystemPassword());
    updatePasswordNote();
}

void SettingsPage::syncCheckBoxes()
{
    m_chbDPH->setChecked(m_settings.vatPayer());
    m_chbAmortizace->setChecked(m_settings.useAmortisation());
    m_chbSazba->setChecked(m_settings.reducedTravelRate());
}

void SettingsPage::commitEdits()
{
    m_commitTimer->stop();
    // Only what the user typed: an edit not yet filled from the settings
    // (the keychain answers late) must not blank the setting.
    if (m_edPath->isModified())
        edJuravixPathChange();
    if (m_edUser->isModified())
        edJuravixUserChange();
    if (m_edPass->isModified())
        edJuravixPassChange();
}

void SettingsPage::hideEvent(QHideEvent* event)
{
    commitEdits();
    QWidget::hideEvent(event);
}

void SettingsPage::edJuravixPathChange()
{
    m_edPath->setModified(false);
    m_settings.setInfoSystemFolder(m_edPath->text());
}

void SettingsPage::edJuravixUserChange()
{
    m_edUser->setModified(false);
    m_settings.setInfoSystemUser(m_edUser->text());
}

void SettingsPage::edJuravixPassChange()
{
    m_edPass->setModified(false);
    m_settings.setInfoSystemPassword(m_edPass->text());
    updatePasswordNote();
}

void SettingsPage::btnJuravixSaveClick()
{
    m_commitTimer->stop();
    for (QLineEdit* edit : {m_edPath, m_edUser, m_edPass})
        edit->setModified(false);
    m_settings.saveInfoSystemSettings(m_edPath->text(), m_edUser->text(), m_edPass->text());
    updatePasswordNote();
}

void SettingsPage::browseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Vyberte složku programu Juravix"),
                                                             m_edPath->text());
    if (!folder.isEmpty()) {
        m_edPath->setText(QDir::toNativeSeparators(folder));
        edJuravixPathChange();
    }
}

void SettingsPage::updatePasswordNote()
{
    // Nothing is said about a keychain that has not answered yet: asking it
    // here would hold up the window (the window asks once it is up).
    const PasswordStore* store = m_settings.passwordStore();
    m_passwordNote->setText(m_settings.passwordLeftInFile()
                                ? QStringLiteral("Systémová klíčenka není k dispozici: heslo zůstává v souboru "
                                                 "s nastavením jako čitelný text.")
                                : QStringLiteral("Heslo se neuloží: systémová klíčenka není k dispozici, platí jen "
                                                 "do ukončení programu."));
    m_passwordNote->setVisible(store && !store->isReady() ? false : !m_settings.passwordPersistent());
}
