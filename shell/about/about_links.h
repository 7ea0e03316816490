#pragma once

#include <QString>

namespace kromvi {

class Platform;

// Settings fixed when the program is built.
QString HomePageAddress();
QString FeedbackAddress();
// "Version 6.1": the project's version, major and minor.
QString VersionText();

// Opens a web address with the user's browser, or a mail to `address` with the user's mail
// program. False when the desktop could not start it; may throw.
bool ShellOpenDocument(Platform& platform, const QString& text);
bool ShellOpenMail(Platform& platform, const QString& address);

// The link commands: open, and on any failure (an error, or the desktop's refusal) say
// "Problem with browser." or "Problem with mail client.". An error of the message itself is
// passed on.
void OpenWebLink(Platform& platform, const QString& address);
void OpenMailLink(Platform& platform, const QString& address);

} // namespace kromvi
