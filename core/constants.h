#pragma once

#include "color.h"
#include "one_based.h"

#include <string>

namespace kromvi {

// The palette has six marks, numbered 1 to 6 from left to right.
inline constexpr int MarkCount = 6;
// The brightness bar under the samples.
inline constexpr int ColorBarCells = 256;

// The colour of each bar cell, and the property letters ("W", "F", "J") under each sample.
using ColorBar = OneBased<ColorRGB, ColorBarCells>;
using PropLetters = OneBased<std::string, MarkCount>;

// Each mark's colour and name, marks 1..6; names in UTF-8.
using MarkColors = OneBased<ColorRGB, MarkCount>;
using MarkNames = OneBased<std::string, MarkCount>;

} // namespace kromvi
