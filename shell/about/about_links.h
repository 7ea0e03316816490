#pragma once

#include "shell/platform/platform.h"

#include <QString>

namespace kromvi {

// Settings fixed when the program is built.
QString HomePageAddress();
QString FeedbackAddress();
// "Version 6.1": the project's version, major and minor.
QString VersionText();

// Opens a web address with the user's browser, or a mail to `address` with the user's mail
// program; `done` hears later whether that worked. May throw.
void ShellOpenDocument(Platform& platform, const QString& text, Platform::OpenerDone done);
void ShellOpenMail(Platform& platform, const QString& address, Platform::OpenerDone done);

// The link commands: open, and on any failure (an error at once, or the opener's failure heard
// later) say "Problem with browser." or "Problem with mail client.". An error of the message
// shown at once is passed on.
void OpenWebLink(Platform& platform, const QString& address);
void OpenMailLink(Platform& platform, const QString& address);

} // namespace kromvi
