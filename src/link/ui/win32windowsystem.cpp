// The information system's platform side on Windows: its main window is
// found by class and title and receives the reference as a registered
// message.
#include "link/ui/platformwindowsystem.h"

#ifdef Q_OS_WIN

#include <QCoreApplication>
#include <QDir>
#include <string>
#include <windows.h>

namespace {

// The pointer points into the QString's own buffer, so it is valid only while that string lives.
// Every caller here passes a string that outlives the call.
const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

class Win32WindowSystem : public QtWindowSystem {
public:
    using QtWindowSystem::QtWindowSystem;

    unsigned registerMessage(const QString& name) override { return RegisterWindowMessageW(wide(name)); }
    infosystem::WindowHandle findWindow(const QString& windowClass, const QString& title) override
    {
        // A null title lets FindWindowW match any title of the class.
        HWND h = FindWindowW(wide(windowClass), title.isEmpty() ? nullptr : wide(title));
        return reinterpret_cast<infosystem::WindowHandle>(h);
    }
    bool isVisible(infosystem::WindowHandle window) override
    {
        return IsWindowVisible(reinterpret_cast<HWND>(window)) != FALSE;
    }
    bool start(const infosystem::StartRequest& request) override
    {
        const QString program = QDir::toNativeSeparators(request.program);
        // CreateProcessW may write into its command line, so this has to be a mutable std::wstring
        // rather than a constant buffer.
        std::wstring commandLine = infosystem::windowsCommandLine(program, request.arguments).toStdWString();
        const std::wstring folder = QDir::toNativeSeparators(request.folder).toStdWString();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWMAXIMIZED;
        PROCESS_INFORMATION info{};
        // Passing the program as the application name as well means no search path is used.
        // Handles are not inherited.
        const BOOL ok = CreateProcessW(wide(program), commandLine.data(), nullptr, nullptr, FALSE,
                                       CREATE_NEW_PROCESS_GROUP, nullptr, folder.c_str(), &startup, &info);
        // The command line holds the password: it does not outlive the start.
        SecureZeroMemory(commandLine.data(), commandLine.size() * sizeof(wchar_t));
        if (!ok)
            return false;
        // Neither handle is needed afterwards, and closing them leaves the started program
        // running.
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        return true;
    }
    void postMessage(infosystem::WindowHandle window, unsigned message, quint16 first, quint16 second) override
    {
        // The reference travels as WPARAM (document) and LPARAM (part). Posting does not wait for
        // the window.
        PostMessageW(reinterpret_cast<HWND>(window), message, WPARAM(first), LPARAM(second));
    }
    void bringToFront(infosystem::WindowHandle window) override { SetForegroundWindow(reinterpret_cast<HWND>(window)); }
    void pause() override
    {
        // Processing events after the sleep keeps this program's own window repainting during the
        // wait.
        Sleep(1);
        QCoreApplication::processEvents();
    }
};

} // namespace

std::unique_ptr<infosystem::WindowSystem> makePlatformWindowSystem(QWidget* window)
{
    return std::make_unique<Win32WindowSystem>(window);
}

#endif
