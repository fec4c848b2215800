/*
 * Hands an address to the desktop only when it is an https address with a host or a mailto link
 * without one; otherwise, or when the desktop cannot open it, a notice is raised and the caller
 * gets false.
 */
#include "core/corvane.h"

#include <QUrl>

namespace cvn {

namespace {

// QUrl lower-cases the scheme, so "HTTPS" matches too.
bool secureWebAddress(const QUrl& url) { return url.scheme() == QStringLiteral("https") && !url.host().isEmpty(); }

// A mail link names an address and nothing to fetch: no host, no user part.
bool mailLink(const QUrl& url) {
    return url.scheme() == QStringLiteral("mailto") && url.host().isEmpty() && url.path().contains(u'@');
}

}  // namespace

bool Corvane::openAddress(const QString& address, const QString& what) {
    CVN_METHOD("Corvane.openAddress");
    // StrictMode makes a malformed address invalid instead of repairing it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !(secureWebAddress(url) || mailLink(url))) {
        noticeMsg(what + QStringLiteral(" ") + address + QStringLiteral(" is not a secure (https) web address."));
        return false;
    }
    if (!platform_.openUrl(url.toString(QUrl::FullyEncoded))) {
        noticeMsg(what + QStringLiteral(" ") + address +
                  QStringLiteral(" could not be opened: there is no program on this desktop to open it."));
        return false;
    }
    return true;
}

}  // namespace cvn
