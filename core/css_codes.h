#pragma once

#include "color.h"

#include <string>

namespace kromvi {

// The style-sheet forms a colour can be copied in, besides the six notations.
enum class CssForm {
    Rgb,   // rgb(51, 102, 204)
    Hsl,   // hsl(220, 60%, 50%)
    Oklch, // oklch(0.5325 0.16787 262.29)
};

// The colour in one form. Numbers are written with a full stop whatever the locale, rounded to
// the digits each form keeps, trailing zeros dropped; hues run from 0 to under 360.
std::string CssCodeText(CssForm form, const ColorRGB& color);

} // namespace kromvi
