#pragma once

#include "color.h"

#include <optional>
#include <string_view>

namespace kromvi {

// The colour of one colour code, as a person copies it from a style sheet, a program or a chat:
// the six notations as Kromvi writes them (the hexadecimal VB, C++ and Delphi forms and the plain
// integer blue-green-red), CSS hexadecimal codes, rgb(), rgba(), hsl(), hsla(), hwb(), oklab() and
// oklch(), and the JavaScript colour names. White space around the code, letter case and one
// final ";" do not matter; an alpha part is read and ignored; channels outside 0..255 are clipped,
// and every value is rounded to the nearest level, halves upwards. Numbers take a full stop
// whatever the locale. nullopt for anything else, two codes included.
std::optional<ColorRGB> ReadColorCode(std::string_view text);

} // namespace kromvi
