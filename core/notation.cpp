/*
 * Writes a colour in the six code notations, one at a time or all together, with HexPair supplying
 * the two digits of each channel in the hexadecimal forms.
 */
#include "notation.h"

#include "tables.h"

#include <algorithm>
#include <cctype>

namespace kromvi {

std::string ColorCodeText(CodeNotation notation, int red, int green, int blue) {
    switch (notation) {
    case HTMLHex:
        return "#" + HexPair(red) + HexPair(green) + HexPair(blue);
    case VBHex:
        // Blue comes first here, unlike in HTML: 51, 102, 204 gives "&H00CC6633&" against
        // "#3366CC".
        return "&H00" + HexPair(blue) + HexPair(green) + HexPair(red) + "&";
    case VBCode:
        return "= RGB(" + std::to_string(red) + ", " + std::to_string(green) + ", " +
               std::to_string(blue) + ")";
    case CppHex: {
        std::string text = "0x00" + HexPair(blue) + HexPair(green) + HexPair(red);
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return text;
    }
    case DelphiHex:
        return "$00" + HexPair(blue) + HexPair(green) + HexPair(red);
    case Access:
        return std::to_string(Pack(red, green, blue));
    }
    // Reached only by a value cast to CodeNotation from outside 1..6.
    throw std::out_of_range("unknown notation");
}

CodeTexts AllCodeTexts(const ColorRGB& color) {
    CodeTexts texts;
    // The cast relies on the notations being numbered 1 to NotationCount without a gap.
    for (int n = 1; n <= NotationCount; ++n)
        texts[n] = ColorCodeText(static_cast<CodeNotation>(n), color.Red, color.Green, color.Blue);
    return texts;
}

std::string HtmlHexDigits(const ColorRGB& color) {
    return HexPair(color.Red) + HexPair(color.Green) + HexPair(color.Blue);
}

} // namespace kromvi
