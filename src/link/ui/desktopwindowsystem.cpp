#include "link/ui/platformwindowsystem.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QtWindowSystem::~QtWindowSystem()
{
    setBusyCursor(false);
}

void QtWindowSystem::setBusyCursor(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

infosystem::WindowHandle QtWindowSystem::ownWindow()
{
    return m_window ? infosystem::WindowHandle(m_window->winId()) : 0;
}

#ifndef Q_OS_WIN

namespace {

// No other program's window can be found or sent a message here, so a
// started information system gets no reference: the hand-over ends quietly.
class DesktopWindowSystem : public QtWindowSystem {
public:
    using QtWindowSystem::QtWindowSystem;

    unsigned registerMessage(const QString&) override { return 1; }
    infosystem::WindowHandle findWindow(const QString&, const QString&) override { return 0; }
    bool isVisible(infosystem::WindowHandle) override { return false; }
    bool start(const infosystem::StartRequest& request) override
    {
        // An argument list, never a shell: the user name and password reach
        // the program as typed, whatever characters they hold.
        QProcess process;
        process.setProgram(request.program);
        process.setArguments(request.arguments);
        process.setWorkingDirectory(request.folder);
        return process.startDetached();
    }
    void postMessage(infosystem::WindowHandle, unsigned, quint16, quint16) override { }
    void bringToFront(infosystem::WindowHandle) override { }
    // Nothing to wait for: no window will ever be found.
    void pause() override { }
};

} // namespace

std::unique_ptr<infosystem::WindowSystem> makePlatformWindowSystem(QWidget* window)
{
    return std::make_unique<DesktopWindowSystem>(window);
}

#endif
