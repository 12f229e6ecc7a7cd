#include "shell/appsettings.h"

#include "shell/codelist.h"
#include "shell/inifile.h"
#include "shell/passwordstore.h"
#include "shell/pathvariable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString kSection = QStringLiteral("SetUp");
const QString kVatKey = QStringLiteral("DPH");
const QString kAmortisationKey = QStringLiteral("Amortizace");
const QString kReducedRateKey = QStringLiteral("SnizenaSazba");
const QString kInfoSystemKey = QStringLiteral("Juravix");
const QString kUserKey = QStringLiteral("User");
const QString kPasswordKey = QStringLiteral("Password");

// The first line of the pointer file; nullopt when it cannot be read. The
// file may come from a Windows installation, so it is UTF-8 or, failing
// that, Windows-1250.
std::optional<QString> firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = codelist::decode1250(bytes);
    const QStringList lines = codelist::splitLines(text);
    return lines.isEmpty() ? QString() : lines.first();
}

// A copy the user can write to later, whatever the rights of the installed
// original. A failed copy is not reported.
void copyWritable(const QString& from, const QString& to)
{
    if (QFile::copy(from, to))
        QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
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

AppSettings::AppSettings(QObject* parent) : QObject(parent) {}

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

    if (!user.isEmpty()) {
        if (user.endsWith(u'/') || user.endsWith(u'\\'))
            user.chop(1);
        m_settingsFile = ExpandPathVariable(user + QStringLiteral("/Product.ini"));
        m_vehicleFile = ExpandPathVariable(user + QStringLiteral("/cars.csv"));
        // The folder is made first: a user folder named for the first time
        // does not exist yet, and the copies into it would fail.
        QDir().mkpath(ExpandPathVariable(user + QStringLiteral("/Data")));
        if (!QFile::exists(m_settingsFile))
            copyWritable(m_programFolder + QStringLiteral("Product.ini"), m_settingsFile);
        if (!QFile::exists(m_vehicleFile))
            copyWritable(m_programFolder + QStringLiteral("cars.csv"), m_vehicleFile);
        m_userFolder = ExpandPathVariable(user);

        // The document type is refreshed at every start, so that documents
        // saved in the user folder always find the current one.
        const QString dtd = m_programFolder + QStringLiteral("data.dtd");
        const QString target = m_userFolder + QStringLiteral("/Data/Data.dtd");
        if (QFile::exists(dtd)) {
            QFile::remove(target);
            copyWritable(dtd, target);
        }
    } else {
        m_userFolder.clear();
        m_settingsFile = defaultSettingsFile();
        m_vehicleFile = m_programFolder + QStringLiteral("cars.csv");
    }

    m_vatPayer = ReadIniBool(m_settingsFile, kSection, kVatKey, true);
    m_useAmortisation = ReadIniBool(m_settingsFile, kSection, kAmortisationKey, true);
    m_reducedTravelRate = ReadIniBool(m_settingsFile, kSection, kReducedRateKey, true);
}

QString AppSettings::documentsFolder() const
{
    return m_userFolder.isEmpty() ? m_programFolder + QStringLiteral("Data")
                                  : m_userFolder + QStringLiteral("/Data");
}

QString AppSettings::defaultSettingsFile() const
{
    return m_programFolder + QStringLiteral("Product.ini");
}

void AppSettings::setVatPayer(bool on)
{
    m_vatPayer = on;
    WriteIniBool(m_settingsFile, kSection, kVatKey, on);
    emit vatPayerChanged(on);
}

void AppSettings::setUseAmortisation(bool on)
{
    m_useAmortisation = on;
    WriteIniBool(m_settingsFile, kSection, kAmortisationKey, on);
    emit useAmortisationChanged(on);
}

void AppSettings::setReducedTravelRate(bool on)
{
    m_reducedTravelRate = on;
    WriteIniBool(m_settingsFile, kSection, kReducedRateKey, on);
    emit reducedTravelRateChanged(on);
}

void AppSettings::setInfoSystemFolder(const QString& folder)
{
    m_infoSystemFolder = folder;
    WriteIniString(m_settingsFile, kSection, kInfoSystemKey, folder);
}

void AppSettings::setInfoSystemUser(const QString& user)
{
    m_infoSystemUser = user;
    WriteIniString(m_settingsFile, kSection, kUserKey, user);
}

void AppSettings::setInfoSystemPassword(const QString& password)
{
    m_infoSystemPassword = password;
    if (m_passwordStore)
        m_passwordStore->write(password);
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
    m_infoSystemFolder = ReadIniString(m_settingsFile, kSection, kInfoSystemKey);
    m_infoSystemUser = ReadIniString(m_settingsFile, kSection, kUserKey);

    // A password left in the file by an older installation moves to the
    // store and leaves the file, even when the store keeps it only in memory.
    if (IniKeyExists(m_settingsFile, kSection, kPasswordKey)) {
        const QString inFile = ReadIniString(m_settingsFile, kSection, kPasswordKey);
        RemoveIniKey(m_settingsFile, kSection, kPasswordKey);
        if (!inFile.isEmpty()) {
            setInfoSystemPassword(inFile);
            return;
        }
    }
    if (m_passwordStore)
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
