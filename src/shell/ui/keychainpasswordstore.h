#pragma once
// The information system password in the desktop's keychain (service
// "Tolarius", key "Juravix/Password"). Each call waits for the keychain a few
// seconds at most. When no keychain answers (no Secret Service, no KWallet,
// a refused or timed-out request) the store says it is not persistent and
// keeps the password in memory until the program ends.

#include "shell/passwordstore.h"

namespace QKeychain {
class Job;
}

class KeychainPasswordStore : public PasswordStore {
public:
    // `service` other than "Tolarius" keeps tests away from the user's entry.
    explicit KeychainPasswordStore(int timeoutMs = 3000, const QString& service = QStringLiteral("Tolarius"));

    // The first call asks the keychain whether it answers.
    bool isPersistent() const override;
    std::optional<QString> read() override;
    bool write(const QString& password) override;
    bool remove() override;

private:
    enum class Outcome { Done, NotFound, Failed };
    // Runs the job to its end or to the timeout; `text` gets a read job's
    // password.
    Outcome run(QKeychain::Job* job, QString* text = nullptr) const;
    void probe() const;

    int m_timeoutMs;
    QString m_service;
    mutable bool m_probed = false;
    mutable bool m_persistent = false;
    mutable std::optional<QString> m_memory;
};
