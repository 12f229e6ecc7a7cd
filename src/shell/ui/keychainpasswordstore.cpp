#include "shell/ui/keychainpasswordstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString kKey = QStringLiteral("Juravix/Password");

} // namespace

KeychainPasswordStore::KeychainPasswordStore(int timeoutMs, const QString& service)
    : m_timeoutMs(timeoutMs), m_service(service)
{
}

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
    // Keystrokes wait until the keychain has answered: the password edit
    // writes on every change and must not re-enter here.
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

void KeychainPasswordStore::probe() const
{
    if (m_probed)
        return;
    m_probed = true;
    QString text;
    const Outcome o = run(new QKeychain::ReadPasswordJob(m_service), &text);
    m_persistent = o != Outcome::Failed;
    if (o == Outcome::Done)
        m_memory = text;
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
