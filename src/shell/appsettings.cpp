#include "shell/appsettings.h"

#include "shell/inifile.h"
#include "shell/messages.h"
#include "shell/messagetexts.h"
#include "shell/passwordstore.h"
#include "shell/pathvariable.h"
#include "shell/replacefile.h"
#include "shell/textfile.h"
#include "shippedfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("SetUp");
const QString kVatKey = QStringLiteral("DPH");
const QString kAmortisationKey = QStringLiteral("Amortizace");
const QString kReducedRateKey = QStringLiteral("SnizenaSazba");
const QString kReducedRateToldKey = QStringLiteral("SnizenaSazbaOznameno");
const QString kInfoSystemKey = QStringLiteral("Juravix");
const QString kUserKey = QStringLiteral("User");
const QString kPasswordKey = QStringLiteral("Password");
const QString kLastFolderKey = QStringLiteral("LastFolder");
const QString kRecentFileKey = QStringLiteral("RecentFile%1"); // 1 … kRecentFileSlots
const int kRecentFileSlots = 8;
const QString kWindowGeometryKey = QStringLiteral("WindowGeometry");
const QString kWindowMaximizedKey = QStringLiteral("WindowMaximized");

// The first line of the pointer file; nullopt when it cannot be read. The
// file may come from a Windows installation, so it is UTF-8 or, failing
// that, Windows-1250.
std::optional<QString> firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = textfile::splitLines(DecodeSettingsText(file.readAll()));
    return lines.isEmpty() ? QString() : lines.first();
}

// A copy the user can write to later, whatever the rights of the installed
// original. A failed copy is not reported.
void copyWritable(const QString& from, const QString& to)
{
    if (QFile::copy(from, to))
        QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
}

// The folder "Tolarius" in one of the user's own locations; empty when the
// platform names none.
QString standardFolder(QStandardPaths::StandardLocation location)
{
    const QString base = QStandardPaths::writableLocation(location);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("Tolarius"));
}

// Whether `path` holds other bytes than every file the program ships or
// shipped (whose SHA-256 are `shipped`): then it is the user's own.
bool differsFromShipped(const QString& path, std::initializer_list<const char*> shipped)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    const QByteArray own = hash.result().toHex();
    return std::none_of(shipped.begin(), shipped.end(), [&](const char* h) { return own == QByteArray(h); });
}

bool infoSystemProgramIn(const QString& folder)
{
    if (QFile::exists(folder + QStringLiteral("juravix.EXE")))
        return true;
#ifndef Q_OS_WIN
    // an installation copied to a case-sensitive file system
    return QFile::exists(folder + QStringLiteral("juravix.exe"));
#else
    return false;
#endif
}

} // namespace

QString FilesTakenOverText(const QList<std::pair<QString, QString>>& moves)
{
    QStringList lines;
    for (const auto& [from, to] : moves)
        lines << QString::fromUtf8("„%1“ → „%2“").arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
    return QString::fromUtf8("Nastavení a registr vozidel se nyní ukládají ve složkách uživatele, ne ve složce "
                             "programu. Vaše dosavadní soubory byly převzaty:\n%1\nPůvodní soubory zůstávají "
                             "beze změny na svém místě; program je už nečte.")
        .arg(lines.join(QLatin1Char('\n')));
}

QString FileNotTakenOverText(const QString& from, const QString& to, const QString& reason)
{
    return QString::fromUtf8("Soubor „%1“ nelze zkopírovat do „%2“ (%3). Zůstává na svém místě beze změny; "
                             "program zatím použije výchozí hodnoty.")
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), reason);
}

AppSettings::AppSettings(QObject* parent)
    : QObject(parent)
{
}

AppSettings::~AppSettings() = default;

void AppSettings::locate(const QString& programFolder)
{
    m_programFolder = programFolder;
    if (!m_programFolder.isEmpty() && !m_programFolder.endsWith(u'/') && !m_programFolder.endsWith(u'\\'))
        m_programFolder += u'/';

    // The pointer file above the program wins over the one beside it, so that
    // one pointer can serve several installations.
    QString user;
    if (const auto line = firstLine(m_programFolder + QStringLiteral("userPath.dat")))
        user = *line;
    if (const auto line = firstLine(m_programFolder + QStringLiteral("../userPath.dat")))
        user = *line;
    user = user.trimmed();

    m_userFolderNamed = !user.isEmpty();
    if (m_userFolderNamed)
        prepareUserFolder(user);
    else
        prepareStandardFolders();
    readSettingsFile();
}

void AppSettings::prepareStandardFolders()
{
    const QString config = standardFolder(QStandardPaths::GenericConfigLocation);
    const QString data = standardFolder(QStandardPaths::GenericDataLocation);
    if (config.isEmpty() || data.isEmpty()) {
        // A platform without a home folder: the program folder is all there is.
        m_userFolder.clear();
        m_settingsFile = defaultSettingsFile();
        m_vehicleFile = m_programFolder + QStringLiteral("cars.csv");
        return;
    }
    m_userFolder = data;
    m_settingsFile = config + QStringLiteral("/Product.ini");
    m_vehicleFile = data + QStringLiteral("/cars.csv");
    QDir().mkpath(config);
    QDir().mkpath(data);

    // The first start copies the shipped files. A copy in the program folder
    // that is not the shipped one was the user's own, written there by an
    // older version: it is taken over the same way and the user is told
    // where it went. It stays where it was, so that nothing is lost; once
    // the new place holds a file, the old one is never read again.
    QList<std::pair<QString, QString>> takenOver;
    const auto takeOver = [&](const QString& from, const QString& to, std::initializer_list<const char*> shipped) {
        if (QFile::exists(to) || !QFile::exists(from))
            return;
        const bool own = differsFromShipped(from, shipped);
        QString reason;
        if (!ReplaceWithCopy(from, to, &reason)) {
            if (own)
                tell(FileNotTakenOverText(from, to, reason));
            return;
        }
        if (own)
            takenOver.append({from, to});
    };
    takeOver(defaultSettingsFile(), m_settingsFile,
             {TOLARIUS_SHIPPED_SETTINGS_SHA256, TOLARIUS_EARLIER_SHIPPED_SETTINGS_SHA256});
    takeOver(m_programFolder + QStringLiteral("cars.csv"), m_vehicleFile, {TOLARIUS_SHIPPED_VEHICLES_SHA256});
    if (!takenOver.isEmpty() && m_messages)
        m_messages->show(FilesTakenOverText(takenOver), QString::fromUtf8("Tolarius"),
                         msg::code(msg::Kind::InformationIcon));
}

void AppSettings::prepareUserFolder(const QString& pointer)
{
    QString user = pointer;
    if (user.endsWith(u'/') || user.endsWith(u'\\'))
        user.chop(1);
    user = ExpandPathVariable(user);
    // A relative pointer names a folder beside the program, wherever the
    // program was started from.
    if (QDir::isRelativePath(user))
        user = QDir::cleanPath(m_programFolder + user);
    m_userFolder = user;
    m_settingsFile = user + QStringLiteral("/Product.ini");
    m_vehicleFile = user + QStringLiteral("/cars.csv");
    // The folder is made first: a user folder named for the first time
    // does not exist yet, and the copies into it would fail.
    QDir().mkpath(user + QStringLiteral("/Data"));
    if (!QFile::exists(m_settingsFile))
        copyWritable(m_programFolder + QStringLiteral("Product.ini"), m_settingsFile);
    if (!QFile::exists(m_vehicleFile))
        copyWritable(m_programFolder + QStringLiteral("cars.csv"), m_vehicleFile);

    // The document type is refreshed at every start, so that documents
    // saved in the user folder always find the current one.
    const QString dtd = m_programFolder + QStringLiteral("data.dtd");
    if (QFile::exists(dtd))
        ReplaceWithCopy(dtd, user + QStringLiteral("/Data/Data.dtd"));
}

void AppSettings::readSettingsFile()
{
    IniDocument ini = IniDocument::read(m_settingsFile);
    if (ini.state() == IniDocument::State::Unreadable) {
        // Its other sections would be lost by the first write: the file is
        // put aside, never rewritten, and the defaults apply.
        const QString backup = m_settingsFile + QStringLiteral(".bak");
        if (!QFile::exists(backup) && QFile::rename(m_settingsFile, backup))
            tell(SettingsKeptAsBackupText(m_settingsFile, ini.errorString(), backup));
        else
            tell(SettingsUnreadableText(m_settingsFile, ini.errorString()));
        ini = IniDocument();
    }
    m_vatPayer = ini.readBool(kSection, kVatKey, true);
    m_useAmortisation = ini.readBool(kSection, kAmortisationKey, true);
    // Off unless the file says otherwise: an attorney's travel compensation
    // bears the standard rate.
    m_reducedTravelRate = ini.readBool(kSection, kReducedRateKey, false);
    m_reducedRateTold = ini.readBool(kSection, kReducedRateToldKey, false);
    m_infoSystemFolder = ini.readString(kSection, kInfoSystemKey);
    m_infoSystemUser = ini.readString(kSection, kUserKey);
    m_lastFolder = ini.readString(kSection, kLastFolderKey);
    m_recentFiles.clear();
    for (int slot = 1; slot <= kRecentFileSlots; ++slot) {
        const QString file = ini.readString(kSection, kRecentFileKey.arg(slot));
        if (!file.isEmpty())
            m_recentFiles << file;
    }
    m_windowGeometry = ini.readString(kSection, kWindowGeometryKey);
    m_windowMaximized = ini.readBool(kSection, kWindowMaximizedKey, false);
    m_infoSystemPassword.clear();
    m_passwordLeftInFile = false;
    if (m_passwordStore && ini.keyExists(kSection, kPasswordKey))
        movePasswordOutOfFile(ini);
}

void AppSettings::movePasswordOutOfFile(IniDocument& ini)
{
    // A password left in the file by an older installation leaves it only
    // for a keychain that has taken it: without one, removing the key would
    // lose the password at the next start. It then stays in the file, is
    // used from there, and the user hears of it once, here.
    const QString inFile = ini.readString(kSection, kPasswordKey);
    if (!inFile.isEmpty()) {
        m_infoSystemPassword = inFile;
        const bool kept = m_passwordStore->write(inFile) && m_passwordStore->isPersistent();
        if (!kept) {
            m_passwordLeftInFile = true;
            tell(PasswordStaysInFileText(m_settingsFile));
            return;
        }
    } else if (!m_passwordStore->isPersistent()) {
        // An empty key costs nothing where it is.
        return;
    }
    ini.removeKey(kSection, kPasswordKey);
    QString reason;
    if (!ini.save(m_settingsFile, &reason))
        tell(PasswordLeftInFileText(m_settingsFile, reason));
}

QString AppSettings::documentsFolder() const
{
    if (m_userFolderNamed)
        return m_userFolder + QStringLiteral("/Data");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString AppSettings::defaultSettingsFile() const
{
    return m_programFolder + QStringLiteral("Product.ini");
}

void AppSettings::tell(const QString& text) const
{
    if (m_messages)
        m_messages->warning(text);
}

bool AppSettings::writeKeys(const QList<std::pair<QString, QString>>& keys)
{
    // The file as it is now, so that what another program wrote meanwhile
    // stays; one that has become unreadable is not written.
    IniDocument ini = IniDocument::read(m_settingsFile);
    for (const auto& [key, value] : keys)
        ini.setString(kSection, key, value);
    QString reason;
    if (ini.save(m_settingsFile, &reason))
        return true;
    tell(SettingNotSavedText(m_settingsFile, reason));
    return false;
}

bool AppSettings::writeBool(const QString& key, bool& held, bool on)
{
    if (held == on)
        return true;
    held = on;
    return writeKeys({{key, on ? QStringLiteral("1") : QStringLiteral("0")}});
}

bool AppSettings::setVatPayer(bool on)
{
    const bool written = writeBool(kVatKey, m_vatPayer, on);
    emit vatPayerChanged(on);
    return written;
}

bool AppSettings::setUseAmortisation(bool on)
{
    const bool written = writeBool(kAmortisationKey, m_useAmortisation, on);
    emit useAmortisationChanged(on);
    return written;
}

bool AppSettings::setReducedTravelRate(bool on)
{
    const bool written = writeBool(kReducedRateKey, m_reducedTravelRate, on);
    emit reducedTravelRateChanged(on);
    return written;
}

bool AppSettings::setReducedRateTold(bool told)
{
    return writeBool(kReducedRateToldKey, m_reducedRateTold, told);
}

bool AppSettings::setInfoSystemFolder(const QString& folder)
{
    if (folder == m_infoSystemFolder)
        return true;
    m_infoSystemFolder = folder;
    return writeKeys({{kInfoSystemKey, folder}});
}

bool AppSettings::setInfoSystemUser(const QString& user)
{
    if (user == m_infoSystemUser)
        return true;
    m_infoSystemUser = user;
    return writeKeys({{kUserKey, user}});
}

void AppSettings::setInfoSystemPassword(const QString& password)
{
    if (password == m_infoSystemPassword)
        return;
    m_infoSystemPassword = password;
    storePassword(password);
}

void AppSettings::storePassword(const QString& password)
{
    if (m_passwordStore)
        m_passwordStore->write(password);
    // The file still holds the old password (no keychain took it): the next
    // start must not bring that one back.
    if (m_passwordLeftInFile) {
        if (password.isEmpty() ? writeRemoval(kPasswordKey) : writeKeys({{kPasswordKey, password}}))
            m_passwordLeftInFile = !password.isEmpty();
    }
}

bool AppSettings::writeRemoval(const QString& key)
{
    IniDocument ini = IniDocument::read(m_settingsFile);
    if (!ini.removeKey(kSection, key))
        return true;
    QString reason;
    if (ini.save(m_settingsFile, &reason))
        return true;
    tell(SettingNotSavedText(m_settingsFile, reason));
    return false;
}

bool AppSettings::saveInfoSystemSettings(const QString& folder, const QString& user, const QString& password)
{
    m_infoSystemFolder = folder;
    m_infoSystemUser = user;
    m_infoSystemPassword = password;
    storePassword(password);
    return writeKeys({{kInfoSystemKey, folder}, {kUserKey, user}});
}

void AppSettings::detectInfoSystemFolder()
{
    if (infoSystemProgramIn(m_programFolder))
        setInfoSystemFolder(m_programFolder);
    QString parent = QDir::cleanPath(m_programFolder + QStringLiteral(".."));
    if (!parent.endsWith(u'/'))
        parent += u'/';
    if (infoSystemProgramIn(m_programFolder + QStringLiteral("../")))
        setInfoSystemFolder(parent);
}

void AppSettings::readInfoSystemSettings()
{
    if (m_passwordStore && !m_passwordLeftInFile)
        m_infoSystemPassword = m_passwordStore->read().value_or(QString());
}

void AppSettings::setPasswordStore(PasswordStore* store)
{
    m_passwordStore = store;
}

bool AppSettings::passwordPersistent() const
{
    return m_passwordStore && m_passwordStore->isPersistent();
}

bool AppSettings::setLastFolder(const QString& folder)
{
    if (folder == m_lastFolder)
        return true;
    m_lastFolder = folder;
    return writeKeys({{kLastFolderKey, folder}});
}

bool AppSettings::setRecentFiles(const QStringList& files)
{
    const QStringList kept = files.mid(0, kRecentFileSlots);
    if (kept == m_recentFiles)
        return true;
    m_recentFiles = kept;
    QList<std::pair<QString, QString>> keys;
    for (int slot = 1; slot <= kRecentFileSlots; ++slot)
        keys.append({kRecentFileKey.arg(slot), slot <= kept.size() ? kept[slot - 1] : QString()});
    return writeKeys(keys);
}

bool AppSettings::setWindowPlacement(const QString& geometry, bool maximized)
{
    if (geometry == m_windowGeometry && maximized == m_windowMaximized)
        return true;
    m_windowGeometry = geometry;
    m_windowMaximized = maximized;
    return writeKeys(
        {{kWindowGeometryKey, geometry}, {kWindowMaximizedKey, maximized ? QStringLiteral("1") : QStringLiteral("0")}});
}
