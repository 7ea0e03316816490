#include "css_functions.h"

#include "css_arguments.h"
#include "css_color_spaces.h"

namespace kromvi {
namespace {

using Code = std::optional<ColorRGB>;

// Channels on the scale 0..1, exactly: each clipped, then to the nearest level, halves upwards.
ColorRGB FromExactUnit(const Fraction (&unit)[3]) {
    int level[3];
    for (int k = 0; k < 3; ++k)
        level[k] = (unit[k] * 255).RoundedWithin(255);
    return MakeRGB(level[0], level[1], level[2]);
}

// A component as a share, exactly: a number over `full`, or a percentage; none is 0.
std::optional<Fraction> Share(const CssComponent& value, std::int64_t full) {
    if (value.none)
        return Fraction(0);
    if (value.unit.empty())
        return value.number.Exact() / full;
    if (value.unit == "%")
        return value.number.Exact() / 100;
    return std::nullopt;
}

// Three channels of sRGB, each a share of `full` or a percentage: exactly.
Code ExactChannels(const CssArguments& args, std::int64_t full) {
    Fraction channels[3];
    for (int k = 0; k < 3; ++k) {
        const auto channel = Share(args.items[k], full);
        if (!channel)
            return std::nullopt;
        channels[k] = *channel;
    }
    return FromExactUnit(channels);
}

// The hue's position on the colour wheel for channel n: 0..12, in steps of 30 degrees.
Fraction Wheel(int n, const Fraction& hue) {
    Fraction k = Fraction(n) + hue / 30;
    return k < Fraction(12) ? k : k - 12;
}

// How far channel n of the fully saturated hue lies from the lightness, -1..1.
Fraction Swing(int n, const Fraction& hue) {
    const Fraction k = Wheel(n, hue);
    return Max(Fraction(-1), Min(Min(k - 3, Fraction(9) - k), Fraction(1)));
}

// Saturation and lightness as CSS Color 4 converts them: only a negative saturation is clamped
// (to 0), and the channels are clipped afterwards.
ColorRGB FromHsl(const Fraction& hue, const Fraction& saturation, const Fraction& lightness) {
    const Fraction a = Max(saturation, Fraction(0)) * Min(lightness, Fraction(1) - lightness);
    const Fraction channels[3] = {lightness - a * Swing(0, hue), lightness - a * Swing(8, hue),
                                  lightness - a * Swing(4, hue)};
    return FromExactUnit(channels);
}

Code Hsl(const CssArguments& args) {
    const auto hue = ExactHue(args.items[0]);
    const auto saturation = Share(args.items[1], 100);
    const auto lightness = Share(args.items[2], 100);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    return FromHsl(*hue, *saturation, *lightness);
}

Code Hwb(const CssArguments& args) {
    const auto hue = ExactHue(args.items[0]);
    auto white = Share(args.items[1], 100);
    auto black = Share(args.items[2], 100);
    if (!hue || !white || !black)
        return std::nullopt;
    white = Max(Fraction(0), Min(*white, Fraction(1)));
    black = Max(Fraction(0), Min(*black, Fraction(1)));
    const Fraction sum = *white + *black;
    if (!(sum < Fraction(1))) {
        // As much white as the two together hold: a grey.
        const Fraction grey = *white / sum;
        const Fraction channels[3] = {grey, grey, grey};
        return FromExactUnit(channels);
    }
    const Fraction colour = Fraction(1) - sum;
    Fraction channels[3];
    const int wheel[3] = {0, 8, 4};
    for (int k = 0; k < 3; ++k) {
        const Fraction full = (Fraction(1) - Swing(wheel[k], *hue)) / 2;
        channels[k] = full * colour + *white;
    }
    return FromExactUnit(channels);
}

} // namespace

std::optional<ColorRGB> ReadCssFunction(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')'))
        return std::nullopt;
    const std::string_view name = text.substr(0, open);
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    const bool legacy = name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla";
    const auto args = ReadCssArguments(inside, name == "color" ? CssSyntax::ColorSpace
                                               : legacy        ? CssSyntax::Any
                                                               : CssSyntax::Modern);
    if (!args)
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return ExactChannels(*args, 255);
    if (name == "hsl" || name == "hsla")
        return Hsl(*args);
    if (name == "hwb")
        return Hwb(*args);
    // color(srgb ...) is the one space of color() whose channels are sRGB's own.
    if (name == "color" && args->space == "srgb")
        return ExactChannels(*args, 1);
    return ReadColorSpaceFunction(name, *args);
}

} // namespace kromvi
