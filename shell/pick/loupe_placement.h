#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

namespace kromvi {

// Where the click pick's magnifier goes, in device pixels of the desktop: below and to the right
// of the pointer, `clear` pixels away from it on both axes, so that no pixel within `clear` of the
// pointer is ever under it (it is never sampled, nor read into its own picture). Near the screen's
// right edge it flips to the pointer's left, near the bottom above it; on either side it keeps the
// distance.
QRect PlaceLoupe(const QRect& screen, QPoint pointer, QSize size, int clear);

// A screen's rectangle in the native (device) coordinates of the whole desktop. Qt keeps each
// screen's top left corner where the window system has it and scales from there.
QRect NativeScreenRect(const QScreen& screen);

// A native point of `screen` in Qt's logical coordinates, rounded down.
QPoint NativeToLogical(const QScreen& screen, QPoint native);

} // namespace kromvi
