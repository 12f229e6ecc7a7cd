#pragma once
// The information system password in the desktop's keychain (service
// "Tolarius", key "Juravix/Password"). Each call waits for the keychain a few
// seconds at most; the first question (whether it answers, and the stored
// password) can be asked in the background through whenReady(). When no keychain answers (no Secret Service, no KWallet,
// a refused or timed-out request) the store says it is not persistent and
// keeps the password in memory until the program ends.

#include "shell/passwordstore.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace QKeychain {
class Job;
}

class KeychainPasswordStore : public PasswordStore {
public:
    // `service` other than "Tolarius" keeps tests away from the user's entry.
    explicit KeychainPasswordStore(int timeoutMs = 3000, const QString& service = QStringLiteral("Tolarius"));
    ~KeychainPasswordStore() override;

    // The first call asks the keychain whether it answers.
    bool isPersistent() const override;
    std::optional<QString> read() override;
    bool write(const QString& password) override;
    bool remove() override;
    bool isReady() const override { return m_probed; }
    void whenReady(QObject* context, std::function<void()> ready) override;

private:
    enum class Outcome { Done, NotFound, Failed };
    // Runs the job to its end or to the timeout; `text` gets a read job's
    // password.
    Outcome run(QKeychain::Job* job, QString* text = nullptr) const;
    void probe() const;
    void startProbe() const;
    void settle(Outcome outcome, const QString& text) const;

    struct Waiter {
        QPointer<QObject> context;
        std::function<void()> ready;
    };

    int m_timeoutMs;
    QString m_service;
    mutable bool m_probed = false;
    mutable bool m_persistent = false;
    mutable std::optional<QString> m_memory;
    // The probe under way: its callbacks and timer live on m_guard, so they
    // end with the store.
    std::unique_ptr<QObject> m_guard;
    mutable bool m_probing = false;
    mutable QList<Waiter> m_waiters;
    mutable class QEventLoop* m_waitLoop = nullptr;
};
