#pragma once
// Where the information system password is kept. It is never written to the
// settings file: the window keeps it in the desktop's keychain, and where no
// keychain answers it lives only in memory until the program ends.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class PasswordStore {
public:
    virtual ~PasswordStore() = default;

    // Whether a written password outlives the program.
    virtual bool isPersistent() const = 0;

    // The stored password; nullopt when none is stored.
    virtual std::optional<QString> read() = 0;
    // Stores the password (an empty one removes it). Returns false when the
    // store refused it.
    virtual bool write(const QString& password) = 0;
    virtual bool remove() = 0;

    // Whether the store has its answer. A keychain answers late (seconds,
    // where its daemon is slow); until then read() and isPersistent() wait.
    virtual bool isReady() const { return true; }
    // Asks the store in the background; `ready` runs once it has answered
    // (at once when it has), unless `context` is gone by then.
    virtual void whenReady(QObject* context, std::function<void()> ready)
    {
        Q_UNUSED(context);
        ready();
    }
};

// A store that holds the password in memory only: the fallback of the window,
// and the store of the tests and the command-line companion. `persistent`
// lets a test stand it in for a keychain.
class MemoryPasswordStore : public PasswordStore {
public:
    explicit MemoryPasswordStore(bool persistent = false)
        : m_persistent(persistent)
    {
    }

    bool isPersistent() const override { return m_persistent; }
    std::optional<QString> read() override { return m_password; }
    bool write(const QString& password) override
    {
        if (password.isEmpty())
            m_password.reset();
        else
            m_password = password;
        return true;
    }
    bool remove() override
    {
        m_password.reset();
        return true;
    }

private:
    bool m_persistent;
    std::optional<QString> m_password;
};
