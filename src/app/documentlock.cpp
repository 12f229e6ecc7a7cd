#include "app/documentlock.h"

#include "shell/czech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

const QByteArray kUserLine = "user=";
const QByteArray kSinceLine = "since=";

// The computer's name as QLockFile writes it, on the third line.
constexpr int kComputerLine = 2;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace doclock {

QString lockPathFor(const QString& document)
{
    const QFileInfo info(document);
    return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'));
}

QString heldByText(const Holder& holder, const QDate& today)
{
    const QString user = holder.user.isEmpty() ? QStringLiteral("(neznámý)") : holder.user;
    QString text = QStringLiteral("Dokument má otevřený uživatel %1").arg(user);
    if (!holder.computer.isEmpty())
        text += QStringLiteral(" na počítači %1").arg(holder.computer);
    if (holder.since.isValid()) {
        const QDateTime local = holder.since.toLocalTime();
        text += QStringLiteral(" od ");
        if (local.date() != today)
            text += cz::formatDate(local.date()) + QLatin1Char(' ');
        text += twoDigits(local.time().hour()) + QLatin1Char(':') + twoDigits(local.time().minute());
    }
    return text + QLatin1Char('.');
}

QString currentUserName()
{
#ifdef Q_OS_UNIX
    // The full name a colleague knows, where the account has one.
    if (const passwd* account = getpwuid(getuid())) {
        const QString full = QString::fromLocal8Bit(account->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        if (!full.isEmpty())
            return full;
        if (account->pw_name && *account->pw_name)
            return QString::fromLocal8Bit(account->pw_name);
    }
#endif
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

FileStamp FileStamp::of(const QString& path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.modified = info.lastModified();
        stamp.size = info.size();
    }
    return stamp;
}

} // namespace doclock

DocumentLock::DocumentLock() = default;

DocumentLock::~DocumentLock() = default;

DocumentLock::Outcome DocumentLock::take(const QString& document)
{
    release();
    m_document = document;
    m_holder = {};
    const QString path = doclock::lockPathFor(document);
    auto lock = std::make_unique<QLockFile>(path);
    // A document stays open for hours: only a lock whose program is gone is
    // stale, never one that is merely old.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return Outcome::NotPossible;
        m_holder = readHolder(path);
        return Outcome::HeldByOther;
    }
    // Who and since when, for a colleague's message. QLockFile reads only
    // its own first lines, so these after them do not disturb it. Where
    // they cannot be added the file's owner and time stand in.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(kUserLine + doclock::currentUserName().toUtf8() + '\n');
        file.write(kSinceLine + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + '\n');
    }
    m_lock = std::move(lock);
    return Outcome::Taken;
}

void DocumentLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

bool DocumentLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

doclock::Holder DocumentLock::readHolder(const QString& lockPath)
{
    doclock::Holder holder;
    QFile file(lockPath);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
        if (lines.size() > kComputerLine)
            holder.computer = QString::fromUtf8(lines[kComputerLine]).trimmed();
        for (const QByteArray& line : lines) {
            if (line.startsWith(kUserLine))
                holder.user = QString::fromUtf8(line.mid(kUserLine.size())).trimmed();
            else if (line.startsWith(kSinceLine))
                holder.since = QDateTime::fromString(QString::fromUtf8(line.mid(kSinceLine.size())).trimmed(),
                                                     Qt::ISODate);
        }
    }
    const QFileInfo info(lockPath);
    if (holder.user.isEmpty())
        holder.user = info.owner();
    if (!holder.since.isValid())
        holder.since = info.lastModified();
    return holder;
}
