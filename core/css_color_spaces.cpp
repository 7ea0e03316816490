/*
 * Turns the parsed components of a CSS colour function into 8-bit sRGB. Lab-like functions pass
 * through ReadOpponent, which brings the polar forms down to two axes, and then through FromLab or
 * FromOkLab; color() instead picks a row of Spaces, decodes its channels to linear light and
 * multiplies them into XYZ. Apart from OKLab, the routes meet in FromXyzD65, with D50 values
 * adapted on the way. Values outside the sRGB gamut travel unclipped until FromUnit, and a
 * component with an unsuitable unit ends the reading with nullopt.
 */
#include "css_color_spaces.h"

#include "oklab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kromvi {
namespace {

using Code = std::optional<ColorRGB>;
using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector Times(const Matrix& m, const Vector& v) {
    Vector result{};
    for (int row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

// A level 0..255 from a channel on the scale 0..255: clipped, nearest, halves upwards.
int Level(double channel) {
    // Both range tests come before the cast because converting a double that does not fit an int
    // is undefined; infinities end here too. In between, 127.5 becomes floor(128.0) = 128 and
    // 127.4 becomes 127.
    if (channel <= 0)
        return 0;
    if (channel >= 255)
        return 255;
    return static_cast<int>(std::floor(channel + 0.5));
}

// Gamma-encoded sRGB on the scale 0..1, outside it too; a value no arithmetic gives is refused.
Code FromUnit(const Vector& rgb) {
    for (const double channel : rgb) {
        // NaN fails both comparisons in Level and would reach its cast to int, so it has to be
        // caught first.
        if (std::isnan(channel))
            return std::nullopt;
    }
    return MakeRGB(Level(rgb[0] * 255), Level(rgb[1] * 255), Level(rgb[2] * 255));
}

// The sRGB transfer function, both ways; odd, so that negative values keep their sign.
double SrgbEncode(double linear) {
    // The curve is computed on the magnitude because std::pow of a negative base with a fractional
    // exponent is NaN, which FromUnit would refuse.
    const double magnitude = std::abs(linear);
    const double encoded =
        magnitude > 0.0031308 ? 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055 : 12.92 * magnitude;
    return std::copysign(encoded, linear);
}

double SrgbDecode(double encoded) {
    const double magnitude = std::abs(encoded);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

// The inverse of SrgbToXyz, so a colour of srgb-linear comes back to its own channels but for
// double rounding. Rows give red, green and blue.
constexpr Matrix XyzD65ToLinearSrgb{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};

// The Bradford chromatic adaptation from the D50 white to D65.
constexpr Matrix D50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

Code FromXyzD65(const Vector& xyz) {
    // The matrix holds for linear light only, so the encoding follows it. Channels below 0 or
    // above 1 are normal here for colours sRGB cannot show.
    Vector rgb = Times(XyzD65ToLinearSrgb, xyz);
    for (double& channel : rgb)
        channel = SrgbEncode(channel);
    return FromUnit(rgb);
}

Code FromXyzD50(const Vector& xyz) {
    return FromXyzD65(Times(D50ToD65, xyz));
}

// A component as an amount: a number, or a percentage of `full`; none is 0.
std::optional<double> Amount(const CssComponent& value, double full) {
    if (value.none)
        return 0.0;
    if (value.unit.empty())
        return value.number.Nearest();
    if (value.unit == "%")
        return value.number.Nearest() / 100 * full;
    return std::nullopt;
}

// CIE Lab (D50) to XYZ (D50).
Code FromLab(double lightness, double a, double b) {
    // Kappa * Epsilon is 8, the lightness where the straight segment near black meets the cube: at
    // 8, f1 is 24/116 = 6/29, whose cube is Epsilon.
    constexpr double Kappa = 24389.0 / 27;
    constexpr double Epsilon = 216.0 / 24389;
    // XYZ of the white with chromaticity x = 0.3457, y = 0.3585, scaled to Y = 1: x / y, 1, (1 - x
    // - y) / y.
    constexpr Vector White{0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585};
    const double f1 = (lightness + 16) / 116;
    const double f0 = a / 500 + f1;
    const double f2 = f1 - b / 200;
    const auto axis = [&](double f) {
        return f * f * f > Epsilon ? f * f * f : (116 * f - 16) / Kappa;
    };
    // Y depends on the lightness alone, so the branch is chosen from it directly. Lightness 50
    // gives f1 = 66/116 and y of about 0.184.
    const double y = lightness > Kappa * Epsilon ? f1 * f1 * f1 : lightness / Kappa;
    return FromXyzD50({axis(f0) * White[0], y * White[1], axis(f2) * White[2]});
}

Code FromOkLab(double lightness, double a, double b) {
    // No SrgbEncode here: FromUnit takes gamma-encoded channels, so RGBFromOkLab must deliver them
    // that way.
    const UnitRGB rgb = RGBFromOkLab({lightness, a, b});
    return FromUnit({rgb.red, rgb.green, rgb.blue});
}

// Lightness, then either two axes or a chroma and a hue; the lightness clamped to 0..top, the
// chroma to 0 and above.
struct Opponent {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// `top` is what 100% of the lightness means, and `axisFull` what 100% of an axis or of the chroma
// means. With `polar` the third component is read as a hue, where angle units are allowed,
// otherwise as the second axis. For oklch(50% 0.1 90) the result is lightness 0.5, a about 0 and b
// 0.1.
std::optional<Opponent> ReadOpponent(const CssArguments& args, double top, double axisFull,
                                     bool polar) {
    const auto lightness = Amount(args.items[0], top);
    const auto second = Amount(args.items[1], axisFull);
    if (!lightness || !second)
        return std::nullopt;
    Opponent colour{std::clamp(*lightness, 0.0, top), *second, 0};
    if (!polar) {
        const auto b = Amount(args.items[2], axisFull);
        if (!b)
            return std::nullopt;
        colour.b = *b;
        return colour;
    }
    const auto hue = HueDegrees(args.items[2]);
    if (!hue)
        return std::nullopt;
    // A negative chroma would otherwise point to the opposite hue, since cos and sin would both
    // change sign.
    const double chroma = std::max(*second, 0.0);
    const double radians = *hue * std::numbers::pi / 180;
    colour.a = chroma * std::cos(radians);
    colour.b = chroma * std::sin(radians);
    return colour;
}

// One RGB space of color(): its transfer function to linear light and its matrix to XYZ.
struct RgbSpace {
    std::string_view name;
    double (*decode)(double);
    Matrix toXyz;
    // True when toXyz yields XYZ relative to the D50 white, which must then be adapted before the
    // sRGB matrix applies.
    bool d50;
};

double Linear(double value) {
    return value;
}

double A98Decode(double encoded) {
    return std::copysign(std::pow(std::abs(encoded), 563.0 / 256), encoded);
}

double ProPhotoDecode(double encoded) {
    const double magnitude = std::abs(encoded);
    // The straight part keeps the sign by itself; only the power needs copysign. The two meet at
    // 16/512 = 1/32, where both give 1/512.
    return magnitude <= 16.0 / 512 ? encoded / 16
                                   : std::copysign(std::pow(magnitude, 1.8), encoded);
}

double Rec2020Decode(double encoded) {
    constexpr double Alpha = 1.09929682680944;
    constexpr double Beta = 0.018053968510807;
    const double magnitude = std::abs(encoded);
    // Beta is the limit in linear light, so times 4.5 it becomes the limit for the encoded value,
    // about 0.0812.
    if (magnitude < Beta * 4.5)
        return encoded / 4.5;
    return std::copysign(std::pow((magnitude + Alpha - 1) / Alpha, 1 / 0.45), encoded);
}

// Lets the xyz spaces run through the same steps as the RGB ones, their components passing
// unchanged.
constexpr Matrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix SrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix P3ToXyz{{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix A98ToXyz{{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
constexpr Matrix ProPhotoToXyzD50{{
    {0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
    {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
    {0, 0, 0.8251046025104602},
}};
constexpr Matrix Rec2020ToXyz{{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};

// Matched by exact name. srgb has no row, because ReadCssFunction converts it exactly before it
// gets here. A new row needs a d50 flag that agrees with the white of its matrix.
const RgbSpace Spaces[] = {
    {"srgb-linear", Linear, SrgbToXyz, false},
    {"display-p3", SrgbDecode, P3ToXyz, false},
    {"display-p3-linear", Linear, P3ToXyz, false},
    {"a98-rgb", A98Decode, A98ToXyz, false},
    {"prophoto-rgb", ProPhotoDecode, ProPhotoToXyzD50, true},
    {"rec2020", Rec2020Decode, Rec2020ToXyz, false},
    {"xyz", Linear, Identity, false},
    {"xyz-d65", Linear, Identity, false},
    {"xyz-d50", Linear, Identity, true},
};

Code ColorFunction(const CssArguments& args) {
    for (const RgbSpace& space : Spaces) {
        if (space.name != args.space)
            continue;
        Vector channels{};
        for (int k = 0; k < 3; ++k) {
            // A full amount of 1 makes 50% the same as 0.5 in every space of the table, the xyz
            // ones included.
            const auto channel = Amount(args.items[k], 1);
            if (!channel)
                return std::nullopt;
            // Decoding must precede the matrix, which mixes the channels and is valid for linear
            // light only.
            channels[k] = space.decode(*channel);
        }
        const Vector xyz = Times(space.toXyz, channels);
        return space.d50 ? FromXyzD50(xyz) : FromXyzD65(xyz);
    }
    return std::nullopt;
}

} // namespace

std::optional<ColorRGB> ReadColorSpaceFunction(std::string_view name, const CssArguments& args) {
    if (name == "color")
        return ColorFunction(args);
    const bool ok = name == "oklab" || name == "oklch";
    // ReadCssFunction hands over whatever name it does not convert itself, so this is where an
    // unknown function is refused.
    if (!ok && name != "lab" && name != "lch")
        return std::nullopt;
    const bool polar = name == "lch" || name == "oklch";
    // 100% of the lightness, of an axis and of the chroma.
    const double top = ok ? 1 : 100;
    // A percentage depends on the function: 40% is 50 on an axis of lab(), 60 as the chroma of
    // lch() and 0.16 in both OK forms.
    const double axisFull = ok ? 0.4 : polar ? 150 : 125;
    const auto colour = ReadOpponent(args, top, axisFull, polar);
    if (!colour)
        return std::nullopt;
    return ok ? FromOkLab(colour->lightness, colour->a, colour->b)
              : FromLab(colour->lightness, colour->a, colour->b);
}

} // namespace kromvi
