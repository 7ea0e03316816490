#pragma once

#include "color.h"
#include "css_arguments.h"

#include <optional>
#include <string_view>

namespace kromvi {

// The functions whose colour is reached through CIE XYZ, in double arithmetic: lab(), lch(),
// oklab(), oklch(), and color() in every space but srgb (display-p3, display-p3-linear,
// srgb-linear, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50, xyz-d65). As CSS Color 4 defines
// them; each sRGB channel then clipped and rounded, halves upwards. nullopt for another name,
// space or unit.
std::optional<ColorRGB> ReadColorSpaceFunction(std::string_view name, const CssArguments& args);

} // namespace kromvi
