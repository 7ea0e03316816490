#pragma once

#include "core/color.h"

#include <optional>

class QMimeData;

namespace kromvi {

// The colour a drag from another program carries: a colour of its own (application/x-color, four
// 16-bit channels, each rounded to the nearest of 256 levels) or else a text that is one colour
// code. nullopt for anything else. File addresses are not looked at here.
std::optional<ColorRGB> DraggedColor(const QMimeData& data);

} // namespace kromvi
