#include "x11_pick_grab.h"

#include "x11_screen_read.h"

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kromvi {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// Whether the server granted a grab; a reply that never came is a refusal too.
template <class Reply> bool Granted(Reply* raw) {
    const std::unique_ptr<Reply, FreeReply> reply(raw);
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

} // namespace

bool GrabX11ForPick(std::uint32_t window) {
    xcb_connection_t* connection = QtConnection();
    if (!connection || xcb_connection_has_error(connection))
        return false;
    constexpr std::uint16_t pointerEvents =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    // Events are reported to the grabbing window wherever the pointer is (no owner events), and
    // the pointer is held to no window, so it crosses every screen.
    const bool pointer = Granted(xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, 0, window, pointerEvents, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!pointer)
        return false;
    const bool keyboard =
        Granted(xcb_grab_keyboard_reply(connection,
                                        xcb_grab_keyboard(connection, 0, window, XCB_CURRENT_TIME,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                        nullptr));
    if (!keyboard) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return false;
    }
    return true;
}

void UngrabX11AfterPick() {
    xcb_connection_t* connection = QtConnection();
    if (!connection || xcb_connection_has_error(connection))
        return;
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

} // namespace kromvi
