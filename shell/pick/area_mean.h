#pragma once

#include "core/color.h"

#include <QImage>
#include <optional>

namespace kromvi {

// The sampled square of a click pick: 1 × 1 to 11 × 11 device pixels around the pointer, in odd
// sides. `half` is how far it reaches to each side of the pointer's pixel (0 to 5).
inline constexpr int MaxAreaHalf = 5;

// The mean of each channel over the square of side 2 * half + 1 in the middle of `around` (an odd
// square read around the pointer), the 8-bit values averaged and rounded half up. Pixels off every
// screen (transparent in the read) are left out; nullopt when none is left, or when the square
// does not fit in `around`.
std::optional<ColorRGB> AreaMean(const QImage& around, int half);

} // namespace kromvi
