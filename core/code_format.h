#pragma once

#include "color.h"
#include "css_codes.h"
#include "notation.h"

#include <optional>
#include <string>
#include <string_view>

namespace kromvi {

// A notation a colour's code can be written in: one of the six notations, or a style-sheet form.
struct CodeFormat {
    bool css = false;
    CodeNotation notation = HTMLHex;
    CssForm form = CssForm::Rgb;
};

// The format of a short name, as scripts give it: html, vbhex, vb, cpp, delphi, access (the six
// notations), rgb, hsl, oklch (the style-sheet forms), in any letter case. Nothing for any other
// name.
std::optional<CodeFormat> CodeFormatNamed(std::string_view name);

// The names CodeFormatNamed knows, separated by ", ".
const std::string& CodeFormatNames();

// The colour's code in the format, as the code labels and Copy Code As write it.
std::string CodeInFormat(const CodeFormat& format, const ColorRGB& color);

} // namespace kromvi
