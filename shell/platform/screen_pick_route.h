#pragma once

#include <QString>

namespace kromvi {

// How a screen pick gets its colour: read from the X server, or asked of the desktop portal.
enum class ScreenPickRoute { ReadX11, DesktopPortal };

// Under a Wayland session an X client runs on the compatibility layer, whose screen reads
// "succeed" with black: only the portal sees the real screen there. Without an X connection there
// is nothing to read from either.
ScreenPickRoute ChooseScreenPickRoute(const QString& platformName, const QString& sessionType,
                                      bool waylandDisplaySet, bool haveXConnection);

} // namespace kromvi
