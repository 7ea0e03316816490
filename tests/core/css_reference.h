#pragma once

#include <optional>
#include <string>

// The colour of a CSS colour as the browsers' suite writes its expected values (rgb(), hsl(),
// hwb(), lab(), lch(), oklab(), oklch(), color() in its spaces, none as 0), converted to 8-bit
// sRGB by CSS Color 4's definitions written again here, in double arithmetic and apart from the
// reader under test: the RGB spaces' matrices derived from their primaries and white points, the
// chromatic adaptation from the Bradford cone responses, OKLab by inverting its two matrices.
// Each channel clipped, then rounded half up. "#RRGGBB", or nothing for a text it cannot
// evaluate (calc(), a keyword).
std::optional<std::string> ReferenceColour(const std::string& serialized);
