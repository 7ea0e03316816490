#pragma once

#include "color.h"
#include "one_based.h"

#include <string>

namespace kromvi {

// The number is also the index of the code label, of the autocopy option and the value of
// AutoCopyFormat.
enum CodeNotation : int {
    HTMLHex = 1,
    VBHex = 2,
    VBCode = 3,
    CppHex = 4,
    DelphiHex = 5,
    Access = 6,
};
inline constexpr int NotationCount = 6;

// "00" .. "FF"; throws std::out_of_range outside 0..255.
const std::string& HexPair(int value);

// The text of one notation; channels 0..255.
std::string ColorCodeText(CodeNotation notation, int red, int green, int blue);

using CodeTexts = OneBased<std::string, NotationCount>;
CodeTexts AllCodeTexts(const ColorRGB& color);

// "#RRGGBB" without the "#": six upper-case digits, red first.
std::string HtmlHexDigits(const ColorRGB& color);

} // namespace kromvi
