#pragma once

#include "core/color.h"

#include <QImage>

namespace kromvi {

// The screen around the pointer, read in device pixels.
struct ScreenPixels {
    // The pixel under the pointer; -1 when the screen could not be read there.
    PackedColor center = -1;
    // A square of 2 * radius + 1 device pixels with the pointer's pixel in the middle. Pixels that
    // lie off the screen are transparent. Null when the read failed.
    QImage around;
    // Where the pointer was, in the native coordinates of the whole desktop.
    QPoint position{-1, -1};
};

// What the desktop answered when asked to let the user pick a colour.
struct DesktopPick {
    enum class Status {
        Picked,
        Cancelled,
        Failed,
        // The desktop has no colour picker (no portal, or one too old to pick).
        Unavailable,
    };
    Status status = Status::Failed;
    PackedColor color = -1; // when Picked
};

} // namespace kromvi
