#include "app/keychainpasswordstore.h"

#include <QEventLoop>
#include <QTimer>
#include <utility>
#include <qt6keychain/keychain.h>

namespace {

const QString kKey = QStringLiteral("Juravix/Password");

} // namespace

KeychainPasswordStore::KeychainPasswordStore(int timeoutMs, const QString& service)
    : m_timeoutMs(timeoutMs)
    , m_service(service)
    , m_guard(std::make_unique<QObject>())
{
}

KeychainPasswordStore::~KeychainPasswordStore() = default;

KeychainPasswordStore::Outcome KeychainPasswordStore::run(QKeychain::Job* job, QString* text) const
{
    job->setAutoDelete(true);
    job->setKey(kKey);
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        finished = true;
        error = j->error();
        if (text && error == QKeychain::NoError)
            *text = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
        loop.quit();
    });
    QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // Keystrokes wait until the keychain has answered: a write from the
    // password edit must not re-enter here.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        // Timed out: the job deletes itself whenever it ends.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        return Outcome::Failed;
    }
    if (error == QKeychain::NoError)
        return Outcome::Done;
    return error == QKeychain::EntryNotFound ? Outcome::NotFound : Outcome::Failed;
}

void KeychainPasswordStore::startProbe() const
{
    if (m_probed || m_probing)
        return;
    m_probing = true;
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(true);
    job->setKey(kKey);
    QObject::connect(job, &QKeychain::Job::finished, m_guard.get(), [this](QKeychain::Job* j) {
        const QKeychain::Error error = j->error();
        if (error == QKeychain::NoError)
            settle(Outcome::Done, static_cast<QKeychain::ReadPasswordJob*>(j)->textData());
        else
            settle(error == QKeychain::EntryNotFound ? Outcome::NotFound : Outcome::Failed, QString());
    });
    // Timed out: the job deletes itself whenever it ends.
    QTimer::singleShot(m_timeoutMs, m_guard.get(), [this] { settle(Outcome::Failed, QString()); });
    job->start();
}

void KeychainPasswordStore::settle(Outcome outcome, const QString& text) const
{
    if (m_probed)
        return;
    m_probed = true;
    m_probing = false;
    m_persistent = outcome != Outcome::Failed;
    if (outcome == Outcome::Done)
        m_memory = text;
    if (m_waitLoop)
        m_waitLoop->quit();
    const QList<Waiter> waiters = std::exchange(m_waiters, {});
    for (const Waiter& w : waiters)
        if (w.context)
            w.ready();
}

void KeychainPasswordStore::probe() const
{
    if (m_probed)
        return;
    startProbe();
    if (m_probed)
        return;
    // Keystrokes wait until the keychain has answered: a write from the
    // password edit must not re-enter here.
    QEventLoop loop;
    QEventLoop* outer = std::exchange(m_waitLoop, &loop);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A wait that began while another waited: the answer ends both.
    m_waitLoop = outer;
    if (outer)
        outer->quit();
}

void KeychainPasswordStore::whenReady(QObject* context, std::function<void()> ready)
{
    if (m_probed) {
        ready();
        return;
    }
    m_waiters.append({context, std::move(ready)});
    startProbe();
}

bool KeychainPasswordStore::isPersistent() const
{
    probe();
    return m_persistent;
}

std::optional<QString> KeychainPasswordStore::read()
{
    probe();
    return m_memory;
}

bool KeychainPasswordStore::write(const QString& password)
{
    if (password.isEmpty())
        return remove();
    probe();
    m_memory = password;
    if (m_persistent) {
        auto* job = new QKeychain::WritePasswordJob(m_service);
        job->setTextData(password);
        if (run(job) != Outcome::Done)
            m_persistent = false; // from now on the password lives in memory
    }
    return true;
}

bool KeychainPasswordStore::remove()
{
    probe();
    m_memory.reset();
    if (m_persistent && run(new QKeychain::DeletePasswordJob(m_service)) == Outcome::Failed)
        m_persistent = false;
    return true;
}
