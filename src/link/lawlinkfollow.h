#pragma once
// What a click on a link label does. Where the information system is
// installed and the label has a reference, the reference is handed over;
// otherwise the law's public text opens in the desktop's browser, so an
// office without the information system still reads the law. The empty
// reference (0, 0) of the top bar and "Ověřit" only starts the information
// system and is quiet without it.

#include "link/infosystem.h"

#include <QUrl>

namespace infosystem {

// Opens an address in the desktop's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

enum class FollowOutcome {
    HandedOver,    // the information system got the reference
    Dropped,       // installed, but no window took it (quietly)
    OpenedAddress, // the public text was handed to the browser
    Nothing,       // neither installed nor any address (quietly)
};

// Only the public collection's secure addresses are opened: a link table
// never sends the browser anywhere else.
bool isPublicAddress(const QUrl& url);

FollowOutcome follow(WindowSystem& system, UrlOpener& opener, const Login& login, int document, int part,
                     const QString& address);

} // namespace infosystem
