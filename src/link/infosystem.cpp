/*
 * Finds or starts the information system and posts it a document reference, making every platform
 * call through the WindowSystem passed in. launch resolves the folder and the program files with
 * withTrailingSeparator and programFile, and registers the hand-over message. It then uses a
 * running main window, or starts a program with loginArguments and waits for its window. A
 * BusyCursor keeps the busy cursor on and clears it on every return, and windowsCommandLine serves
 * the start on Windows.
 */
#include "link/infosystem.h"

#include <QDir>

namespace infosystem {

namespace {

QString latin(const char* text)
{
    // Decodes the constant as UTF-8, which the accented window titles need.
    return QString::fromUtf8(text);
}

// Restores the normal cursor however the hand-over ends.
class BusyCursor {
public:
    explicit BusyCursor(WindowSystem& system)
        : m_system(system)
    {
        m_system.setBusyCursor(true);
    }
    ~BusyCursor() { m_system.setBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    WindowSystem& m_system;
};

// The information system's main window under either title.
WindowHandle findMainWindow(WindowSystem& system)
{
    const QString cls = latin(kWindowClass);
    if (WindowHandle w = system.findWindow(cls, latin(kFirstTitle)))
        return w;
    return system.findWindow(cls, latin(kSecondTitle));
}

// Waits at most kWaitPasses passes until `found` reports a visible window.
template <typename Find>
void waitForWindow(WindowSystem& system, Find found)
{
    // Checks before each pause, so a window that is already visible costs no pause. After
    // kWaitPasses pauses it gives up silently, and the caller looks again.
    for (int pass = 0; pass < kWaitPasses; ++pass) {
        const WindowHandle w = found();
        if (w && system.isVisible(w))
            return;
        system.pause();
    }
}

} // namespace

QString withTrailingSeparator(const QString& folder)
{
    // Either slash counts as a separator, and an empty folder stays empty so that programFile
    // refuses it. Example: "C:/Jv" becomes "C:/Jv" plus the platform's separator.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + QDir::separator();
}

QString programFile(const QString& folder, const QString& name)
{
    // A QDir with an empty path would list the current directory, so an empty folder finds
    // nothing.
    if (folder.isEmpty())
        return QString();
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return file;
    }
    return QString();
}

bool isInstalled(const QString& folder)
{
    return !programFile(folder, latin(kSisterProgram)).isEmpty() || !programFile(folder, latin(kMainProgram)).isEmpty();
}

QStringList loginArguments(bool sisterDatabase, WindowHandle ownWindow, const QString& user, const QString& password)
{
    QStringList args;
    // Example: the main program with window 1234, user u and password p gives KV LOGIN 1234 u p.
    // The sister program leaves out KV.
    if (!sisterDatabase)
        args << QStringLiteral("KV");
    args << QStringLiteral("LOGIN") << QString::number(ownWindow) << user << password;
    return args;
}

QString windowsCommandLine(const QString& program, const QStringList& arguments)
{
    // The quoting that the Microsoft C runtime and CommandLineToArgvW undo:
    // backslashes double only before a quote (and before the closing quote).
    auto quoted = [](const QString& text) {
        // Example: a, one backslash, a quote, b becomes quote, a, three backslashes (2·1+1),
        // quote, b, closing quote. A backslash at the end, as in C:\dir\, is doubled so it does
        // not escape the closing quote.
        QString out = QStringLiteral("\"");
        int backslashes = 0;
        for (QChar c : text) {
            if (c == u'\\') {
                ++backslashes;
                continue;
            }
            if (c == u'"')
                out += QString(backslashes * 2 + 1, u'\\');
            else
                out += QString(backslashes, u'\\');
            backslashes = 0;
            out += c;
        }
        out += QString(backslashes * 2, u'\\');
        out += u'"';
        return out;
    };
    QStringList parts{quoted(program)};
    for (const QString& a : arguments)
        parts << quoted(a);
    return parts.join(u' ');
}

Outcome launch(WindowSystem& system, const Login& login, quint16 document, quint16 part)
{
    BusyCursor busy(system);
    const QString folder = withTrailingSeparator(login.folder);
    const QString sister = programFile(folder, latin(kSisterProgram));
    const QString main = programFile(folder, latin(kMainProgram));
    if (sister.isEmpty() && main.isEmpty())
        return Outcome::NotInstalled;

    // The message is registered before anything starts, so if registration fails the reference is
    // dropped with no program started.
    const unsigned message = system.registerMessage(latin(kHandOverMessage));
    if (message == 0)
        return Outcome::Dropped;

    WindowHandle window = findMainWindow(system);
    if (!window) {
        // The sister program is preferred when both files exist.
        const bool useSister = !sister.isEmpty();
        StartRequest request{folder + (useSister ? sister : main),
                             loginArguments(useSister, system.ownWindow(), login.user, login.password), folder};
        if (system.start(request)) {
            if (useSister) {
                waitForWindow(system, [&] { return system.findWindow(latin(kWindowClass), QString()); });
            } else {
                system.setBusyCursor(false);
                waitForWindow(system, [&] { return findMainWindow(system); });
            }
        }
        // Searched by both titles even after a failed start. If there is still no window, the
        // result is Dropped.
        window = findMainWindow(system);
    }
    system.setBusyCursor(false);
    if (!window)
        return Outcome::Dropped;
    system.postMessage(window, message, document, part);
    system.bringToFront(window);
    return Outcome::Handed;
}

} // namespace infosystem
