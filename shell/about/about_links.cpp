/*
 * Supplies the address and version strings of the About window and opens its links through
 * Platform. OpenWebLink and OpenMailLink call the ShellOpen functions, which let exceptions
 * through, and turn an exception or a false result into one warning box.
 */
#include "about_links.h"

#include "shell/platform/platform.h"

namespace kromvi {
namespace {

void Problem(Platform& platform, const QString& text) {
    platform.ShowMessage(text, MessageButtons::OK, MessageIcon::Warning, QStringLiteral("Kromvi"));
}

} // namespace

QString HomePageAddress() {
    return QStringLiteral(KROMVI_HOME_PAGE_ADDRESS);
}

QString FeedbackAddress() {
    return QStringLiteral(KROMVI_FEEDBACK_ADDRESS);
}

QString VersionText() {
    // Each arg call fills the lowest-numbered marker left, so the major number has to come first.
    return QStringLiteral("Version %1.%2").arg(KROMVI_VERSION_MAJOR).arg(KROMVI_VERSION_MINOR);
}

bool ShellOpenDocument(Platform& platform, const QString& text) {
    return platform.OpenAddress(text);
}

bool ShellOpenMail(Platform& platform, const QString& address) {
    return platform.OpenAddress(QStringLiteral("mailto:") + address);
}

void OpenWebLink(Platform& platform, const QString& address) {
    // Stays false when the call throws, so an error and a refusal end in the same message.
    bool opened = false;
    try {
        opened = ShellOpenDocument(platform, address);
    } catch (...) {
    }
    // The desktop may refuse without an error; that is a failure the user must hear of too.
    if (!opened)
        Problem(platform, QStringLiteral("Problem with browser."));
}

void OpenMailLink(Platform& platform, const QString& address) {
    bool opened = false;
    try {
        opened = ShellOpenMail(platform, address);
    } catch (...) {
    }
    if (!opened)
        Problem(platform, QStringLiteral("Problem with mail client."));
}

} // namespace kromvi
