#pragma once

#include <QPoint>
#include <optional>

class QKeyEvent;

namespace kromvi {

// The pointer's move that an arrow key asks for during a pick, in device pixels: one a press, ten
// with Shift, so that a hand on the mouse can still land on one pixel of a scaled screen. Nothing
// for any other key. The drag pick and the click pick steer alike.
std::optional<QPoint> ArrowStep(const QKeyEvent& key);

} // namespace kromvi
