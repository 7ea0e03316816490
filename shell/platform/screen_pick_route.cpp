/*
 * Chooses the portal as soon as one sign of Wayland appears or no X connection exists; direct X
 * reads are left for when none of these holds.
 */
#include "screen_pick_route.h"

namespace kromvi {

ScreenPickRoute ChooseScreenPickRoute(const QString& platformName, const QString& sessionType,
                                      bool waylandDisplaySet, bool haveXConnection) {
    const QString wayland = QStringLiteral("wayland");
    if (platformName.startsWith(wayland) ||
        sessionType.compare(wayland, Qt::CaseInsensitive) == 0 || waylandDisplaySet ||
        !haveXConnection)
        return ScreenPickRoute::DesktopPortal;
    return ScreenPickRoute::ReadX11;
}

} // namespace kromvi
