#pragma once
// The hand-over to the legal information system Juravix and its sister
// database Kvarnelio: separate programs in a folder of their own. A link
// label hands them a document reference (document, part); the empty
// reference (0, 0) only starts or activates them.
//
// The algorithm lives here, on QtCore; what only the platform can do (find
// another program's top-level window, post it a registered message, start a
// program) sits behind WindowSystem. On Windows that is Win32; elsewhere no
// information system window can ever be found, so a started program gets no
// reference and the hand-over is dropped quietly.
//
// The password travels only on the started program's command line, because
// that is how the information system logs its user in. Nothing here logs it,
// shows it or keeps it.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace infosystem {

using WindowHandle = quintptr;

// The information system's side, fixed by its makers.
inline constexpr char kSisterProgram[] = "KVARNELI.EXE";
inline constexpr char kMainProgram[] = "juravix.EXE";
inline constexpr char kWindowClass[] = "TFrmMainKV32";
inline constexpr char kFirstTitle[] = "JURAVIX - Legislativa České republiky";
inline constexpr char kSecondTitle[] = "JURAVIX PRAXE - Legislativa České republiky";
inline constexpr char kHandOverMessage[] = "QZOpenKelvanorDocument";
// A wait for the started program's window runs at most this many passes.
inline constexpr int kWaitPasses = 10000;

// A program to start: the program file, its arguments in order (unquoted),
// the folder to start it in.
struct StartRequest {
    QString program;
    QStringList arguments;
    QString folder;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The hourglass while the hand-over runs; idempotent.
    virtual void setBusyCursor(bool busy) = 0;
    // 0 when the message could not be registered.
    virtual unsigned registerMessage(const QString& name) = 0;
    // A top-level window of `windowClass` with `title` (any title when empty);
    // 0 when there is none.
    virtual WindowHandle findWindow(const QString& windowClass, const QString& title) = 0;
    virtual bool isVisible(WindowHandle window) = 0;
    // Starts the program maximised, in its folder, in a new process group;
    // false when it could not be started.
    virtual bool start(const StartRequest& request) = 0;
    virtual void postMessage(WindowHandle window, unsigned message, quint16 first, quint16 second) = 0;
    virtual void bringToFront(WindowHandle window) = 0;
    // One pass of a wait: sleep a millisecond, then let the program's own
    // window process what is pending, so it stays responsive.
    virtual void pause() = 0;
    // The main window's handle, which the information system's login expects.
    virtual WindowHandle ownWindow() = 0;
};

// The settings the hand-over reads.
struct Login {
    QString folder; // InfoSystemFolder, as set
    QString user;
    QString password;
};

enum class Outcome {
    NotInstalled, // the folder holds neither program: nothing was done
    Handed,       // the reference was posted to a window
    Dropped,      // no window to hand it to (quietly)
};

// `folder` ending in a separator (the platform's own when it has none).
QString withTrailingSeparator(const QString& folder);

// The name on disk of the file `name` in `folder`, compared without regard to
// letter case; empty when there is none.
QString programFile(const QString& folder, const QString& name);

// The folder holds the sister database's or the information system's program.
bool isInstalled(const QString& folder);

// The login arguments after the program, in order: "LOGIN" (the sister
// database) or "KV" "LOGIN" (the information system), the main window's handle
// as a decimal number, the user, the password.
QStringList loginArguments(bool sisterDatabase, WindowHandle ownWindow, const QString& user, const QString& password);

// A Windows command line: every part in double quotes, with the standard
// escaping of quotes and backslashes, so a password with a blank or a quote
// reaches the program as typed and cannot add arguments of its own.
QString windowsCommandLine(const QString& program, const QStringList& arguments);

// `LaunchKvarnelio`: starts the information system when it is not running and
// hands it (document, part). Never shows a message.
Outcome launch(WindowSystem& system, const Login& login, quint16 document, quint16 part);

} // namespace infosystem
