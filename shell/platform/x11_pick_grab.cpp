/*
 * Takes and gives back the X keyboard over Qt's own connection, so the grab belongs to the same X
 * client as the program's windows; neither function sends anything when that connection is absent
 * or broken.
 */
#include "x11_pick_grab.h"

#include "x11_screen_read.h"

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kromvi {

bool GrabX11KeyboardForPick(std::uint32_t window) {
    xcb_connection_t* connection = QtConnection();
    if (!connection || xcb_connection_has_error(connection))
        return false;
    const std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 0, window, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr),
        &std::free);
    // A reply that never came is a refusal too.
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

void UngrabX11KeyboardAfterPick() {
    xcb_connection_t* connection = QtConnection();
    if (!connection || xcb_connection_has_error(connection))
        return;
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    // An ungrab has no reply to wait for; unflushed, it could sit in xcb's buffer while the
    // keyboard stays held.
    xcb_flush(connection);
}

} // namespace kromvi
