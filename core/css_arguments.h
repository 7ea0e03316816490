#pragma once

#include "exact_number.h"

#include <optional>
#include <string_view>

namespace kromvi {

// One component of a CSS colour function: a number with its unit ("", "%", "deg", ...) or the
// keyword none.
struct CssComponent {
    bool none = false;
    Decimal number;
    std::string_view unit;

    bool Is(std::string_view u) const { return !none && unit == u; }
};

// What stands between the parentheses, in lower case: three components and an optional alpha,
// separated by commas throughout (the legacy syntax: no none) or by white space with "/" before
// the alpha; color() names its space first and takes white space only. The alpha is checked
// (a number, a percentage or none) and then not kept: Kromvi's marks are opaque.
struct CssArguments {
    std::string_view space;
    CssComponent items[3];
    bool commas = false;
};

enum class CssSyntax { Any, Modern, ColorSpace };

std::optional<CssArguments> ReadCssArguments(std::string_view inside, CssSyntax syntax);

// A hue in degrees, 0 to under 360: a number of degrees, deg, grad, rad or turn; none is 0.
// Exactly, from the digits written (radians excepted: their degrees are rounded to a double).
std::optional<Fraction> ExactHue(const CssComponent& hue);
// The same as a double.
std::optional<double> HueDegrees(const CssComponent& hue);

} // namespace kromvi
