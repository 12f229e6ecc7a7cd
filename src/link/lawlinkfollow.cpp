/*
 * Decides what a link click does: hand the reference to the information system through launch, or
 * open the law's public address through the UrlOpener.
 */
#include "link/lawlinkfollow.h"

namespace infosystem {

bool isPublicAddress(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

FollowOutcome follow(WindowSystem& system, UrlOpener& opener, const Login& login, int document, int part,
                     const QString& address)
{
    const bool hasReference = document != 0 || part != 0;
    const bool emptyRequest = !hasReference && address.isEmpty();
    // Example: reference (0, 0) with an address skips the hand-over and opens the address.
    // Reference (0, 0) without an address starts the system when it is installed.
    if ((hasReference || emptyRequest) && isInstalled(withTrailingSeparator(login.folder))) {
        const Outcome o = launch(system, login, quint16(document), quint16(part));
        return o == Outcome::Handed ? FollowOutcome::HandedOver : FollowOutcome::Dropped;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!address.isEmpty() && isPublicAddress(url) && opener.open(url))
        return FollowOutcome::OpenedAddress;
    return FollowOutcome::Nothing;
}

} // namespace infosystem
