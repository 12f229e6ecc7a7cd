#pragma once
// The information system's platform side for the main window `window`:
// Win32 on Windows; elsewhere a program is started with its argument list
// and no information system window can ever be found.

#include "link/infosystem.h"
#include "link/lawlinkfollow.h"

#include <memory>

class QWidget;

std::unique_ptr<infosystem::WindowSystem> makePlatformWindowSystem(QWidget* window);

// Opens addresses in the desktop's browser.
class DesktopUrlOpener : public infosystem::UrlOpener {
public:
    bool open(const QUrl& url) override;
};
