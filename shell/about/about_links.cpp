/*
 * Hands web and mail addresses to the platform's opener and turns a failed opening into a message
 * box. A failure arrives by one of two routes: an exception caught around the call, or a false
 * answer given to the callback. The callback keeps only a reference to the platform, which must
 * therefore outlive an answer still to come.
 */
#include "about_links.h"

#include "shell/platform/platform.h"

namespace kromvi {
namespace {

void Problem(Platform& platform, const QString& text) {
    platform.ShowMessage(text, MessageButtons::OK, MessageIcon::Warning, QStringLiteral("Kromvi"));
}

// The opener's answer comes from the event loop, where an error has nowhere to go.
void QuietProblem(Platform& platform, const QString& text) {
    try {
        Problem(platform, text);
    } catch (...) {
    }
}

} // namespace

QString HomePageAddress() {
    return QStringLiteral(KROMVI_HOME_PAGE_ADDRESS);
}

QString FeedbackAddress() {
    return QStringLiteral(KROMVI_FEEDBACK_ADDRESS);
}

QString VersionText() {
    // The first arg() fills %1 and the second %2, so 6 and 1 give "Version 6.1".
    return QStringLiteral("Version %1.%2").arg(KROMVI_VERSION_MAJOR).arg(KROMVI_VERSION_MINOR);
}

void ShellOpenDocument(Platform& platform, const QString& text, Platform::OpenerDone done) {
    platform.OpenAddress(text, std::move(done));
}

void ShellOpenMail(Platform& platform, const QString& address, Platform::OpenerDone done) {
    platform.OpenAddress(QStringLiteral("mailto:") + address, std::move(done));
}

void OpenWebLink(Platform& platform, const QString& address) {
    try {
        ShellOpenDocument(platform, address, [&platform](bool opened) {
            if (!opened)
                QuietProblem(platform, QStringLiteral("Problem with browser."));
        });
    } catch (...) {
        // Unlike the message in the callback, this one still has a caller to take its errors.
        Problem(platform, QStringLiteral("Problem with browser."));
    }
}

void OpenMailLink(Platform& platform, const QString& address) {
    try {
        ShellOpenMail(platform, address, [&platform](bool opened) {
            if (!opened)
                QuietProblem(platform, QStringLiteral("Problem with mail client."));
        });
    } catch (...) {
        Problem(platform, QStringLiteral("Problem with mail client."));
    }
}

} // namespace kromvi
