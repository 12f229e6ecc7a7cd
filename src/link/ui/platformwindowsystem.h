#pragma once
// The information system's platform side for the main window `window`:
// Win32 on Windows; elsewhere a program is started with its argument list
// and no information system window can ever be found.

#include "link/infosystem.h"
#include "link/lawlinkfollow.h"

#include <memory>

class QWidget;

std::unique_ptr<infosystem::WindowSystem> makePlatformWindowSystem(QWidget* window);

// What every platform does alike: the hourglass through Qt's override cursor
// and the main window's native handle.
class QtWindowSystem : public infosystem::WindowSystem {
public:
    explicit QtWindowSystem(QWidget* window)
        : m_window(window)
    {
    }
    ~QtWindowSystem() override;
    void setBusyCursor(bool busy) override;
    infosystem::WindowHandle ownWindow() override;

private:
    QWidget* m_window;
    bool m_busy = false;
};

// Opens addresses in the desktop's browser.
class DesktopUrlOpener : public infosystem::UrlOpener {
public:
    bool open(const QUrl& url) override;
};
