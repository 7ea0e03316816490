#pragma once

#include "color.h"

#include <optional>
#include <string_view>

namespace kromvi {

// The colour of one CSS colour function, `name(arguments)`, in lower case and trimmed: rgb(),
// rgba(), hsl(), hsla(), hwb(), oklab() and oklch(). nullopt for any other text.
std::optional<ColorRGB> ReadCssFunction(std::string_view text);

} // namespace kromvi
