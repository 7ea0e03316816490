/*
 * Turns a serialized CSS colour into #RRGGBB text. ReferenceColour splits the text into a function
 * name and components, scales percentages, and passes the numbers to the conversion for that
 * function. The rgb, hsl, hwb and plain srgb forms go straight to Hex, while the others pass
 * through XYZ, where colours relative to D50 are first adapted to D65. FromXyzD65 then makes
 * linear sRGB, encodes it, and lets Hex clip each channel. Opacity plays no part in the result,
 * and forms that are not handled give no value.
 */
#include "css_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <vector>

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Vectors are columns, so in a product of matrices the one on the right acts first.
Vector Times(const Matrix& m, const Vector& v) {
    Vector r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

Matrix Times(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Cofactors divided by the determinant, which must not be zero. That holds for the matrices used
// here, whose columns or rows are independent.
Matrix Inverse(const Matrix& m) {
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {{{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
             {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
             {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}}};
}

// XYZ of a chromaticity with Y = 1.
Vector White(double x, double y) {
    // For D65 this gives X = 0.3127 / 0.3290 = 0.9505 and Z = 0.3583 / 0.3290 = 1.0891. It also
    // serves for the primaries; y must not be zero.
    return {x / y, 1, (1 - x - y) / y};
}

const Vector D65 = White(0.3127, 0.3290);
const Vector D50 = White(0.3457, 0.3585);

// Linear RGB to XYZ from the primaries' chromaticities: the columns scaled so that 1, 1, 1 is
// the white.
Matrix RgbToXyz(const double (&primaries)[3][2], const Vector& white) {
    Matrix m{};
    for (int column = 0; column < 3; ++column) {
        const Vector p = White(primaries[column][0], primaries[column][1]);
        for (int row = 0; row < 3; ++row)
            m[row][column] = p[row];
    }
    // The columns have the right directions but arbitrary lengths. Solving for the white gives the
    // length each needs so that together they add up to it.
    const Vector scale = Times(Inverse(m), white);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[row][column] *= scale[column];
    return m;
}

// From the D50 white to D65 through the Bradford cone responses.
Matrix D50ToD65() {
    const Matrix cones{
        {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const Vector from = Times(cones, D50);
    const Vector to = Times(cones, D65);
    // Scaling each cone response by the ratio of the two whites carries the D50 white exactly onto
    // the D65 white.
    const Matrix scale{{{to[0] / from[0], 0, 0}, {0, to[1] / from[1], 0}, {0, 0, to[2] / from[2]}}};
    return Times(Inverse(cones), Times(scale, cones));
}

// Each table holds x and y for red, green and blue, in that order, as RgbToXyz expects.
constexpr double SrgbPrimaries[3][2] = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
constexpr double P3Primaries[3][2] = {{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}};
constexpr double A98Primaries[3][2] = {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};
constexpr double Rec2020Primaries[3][2] = {{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}};
constexpr double ProPhotoPrimaries[3][2] = {
    {0.734699, 0.265301}, {0.159597, 0.840403}, {0.036598, 0.000105}};

// Applies a curve to the size of a value and puts the sign back. Colours outside a gamut have
// negative channels, and a fractional power of a negative number is not a number.
double Odd(double value, double (*f)(double)) {
    return value < 0 ? -f(-value) : f(value);
}

double SrgbToLinear(double v) {
    return Odd(
        v, [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); });
}
double LinearToSrgb(double v) {
    return Odd(v, [](double c) {
        return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    });
}
double A98ToLinear(double v) {
    return Odd(v, [](double c) { return std::pow(c, 563.0 / 256); });
}
double ProPhotoToLinear(double v) {
    // The two pieces meet at 16/512: divided by 16 it is 1/512, and raised to 1.8 it is 1/512 as
    // well.
    return Odd(v, [](double c) { return c <= 16.0 / 512 ? c / 16 : std::pow(c, 1.8); });
}
double Rec2020ToLinear(double v) {
    return Odd(v, [](double c) {
        const double alpha = 1.09929682680944;
        const double beta = 0.018053968510807;
        // `beta` is a linear value, so it is multiplied by 4.5 to compare it with an encoded one,
        // about 0.081.
        return c < beta * 4.5 ? c / 4.5 : std::pow((c + alpha - 1) / alpha, 1 / 0.45);
    });
}

// A channel clipped, then to the nearest level, halves up; the suite's values are short
// decimals, whose exact halves come out of a double a hair below or above.
int Level(double unit) {
    const double v = unit * 255;
    // Written as a negation so that a value that is not a number also ends here as 0 and never
    // reaches the cast.
    if (!(v > 0))
        return 0;
    if (v >= 255)
        return 255;
    // 0.5 gives 127.5 and becomes 128. The tiny addition lifts a half that came out just below .5.
    return static_cast<int>(std::floor(v + 0.5 + 1e-9));
}

std::string Hex(const Vector& encoded) {
    // Room for the sign, six digits and the terminator. Level stays within 0 to 255, so a channel
    // never needs more than two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Level(encoded[0]), Level(encoded[1]),
                  Level(encoded[2]));
    return text;
}

std::string FromXyzD65(const Vector& xyz) {
    // Computed once, on the first call. The matrix works on linear light, so the sRGB curve is
    // applied after it.
    static const Matrix toSrgb = Inverse(RgbToXyz(SrgbPrimaries, D65));
    Vector rgb = Times(toSrgb, xyz);
    for (double& c : rgb)
        c = LinearToSrgb(c);
    return Hex(rgb);
}

std::string FromXyzD50(const Vector& xyz) {
    static const Matrix adapt = D50ToD65();
    return FromXyzD65(Times(adapt, xyz));
}

std::string FromLab(double l, double a, double b) {
    l = std::clamp(l, 0.0, 100.0);
    const double kappa = 24389.0 / 27;
    const double epsilon = 216.0 / 24389;
    const double fy = (l + 16) / 116;
    const double fx = fy + a / 500;
    const double fz = fy - b / 200;
    const auto inverse = [&](double f) {
        return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa;
    };
    // kappa times epsilon is 8. At that lightness the cube and the straight line both give
    // 0.008856, so the pieces join; at 100, fy is 1 and y is 1.
    const double y = l > kappa * epsilon ? fy * fy * fy : l / kappa;
    return FromXyzD50({inverse(fx) * D50[0], y * D50[1], inverse(fz) * D50[2]});
}

std::string FromOkLab(double l, double a, double b) {
    // XYZ to LMS, and the cube roots of LMS to Lab.
    const Matrix toLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                        {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                        {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
    const Matrix toLab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                        {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                        {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
    // The matrices are written for the way from XYZ to Lab, so the steps are undone in reverse:
    // the inverse of toLab, then cubes, then the inverse of toLms. Cubing keeps the sign, so
    // negative values need no special care.
    Vector lms = Times(Inverse(toLab), Vector{std::clamp(l, 0.0, 1.0), a, b});
    for (double& c : lms)
        c = c * c * c;
    return FromXyzD65(Times(Inverse(toLms), lms));
}

// Hue and chroma to the two axes.
void Polar(double chroma, double hue, double& a, double& b) {
    // A negative chroma would otherwise turn the colour to the opposite hue.
    chroma = std::max(chroma, 0.0);
    a = chroma * std::cos(hue * std::numbers::pi / 180);
    b = chroma * std::sin(hue * std::numbers::pi / 180);
}

// HSL and HWB on the colour wheel, from their definitions.
Vector HueRgb(double hue) {
    // fmod keeps the sign of its argument, so 360 is added and the remainder taken again: -30
    // becomes 330. The sextant below therefore stays within 0 to 5.
    hue = std::fmod(std::fmod(hue, 360) + 360, 360);
    const double x = 1 - std::abs(std::fmod(hue / 60, 2) - 1);
    const int sextant = static_cast<int>(hue / 60);
    const Vector sextants[6] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return sextants[sextant];
}

std::string FromHsl(double h, double s, double l) {
    s = std::max(s, 0.0);
    const double chroma = (1 - std::abs(2 * l - 1)) * s;
    Vector rgb = HueRgb(h);
    // Spreads the channels around the lightness. At full saturation and lightness 0.5 the chroma
    // is 1 and the pure hue comes out unchanged.
    for (double& c : rgb)
        c = l + chroma * (c - 0.5);
    return Hex(rgb);
}

std::string FromHwb(double h, double w, double b) {
    w = std::clamp(w, 0.0, 1.0);
    b = std::clamp(b, 0.0, 1.0);
    // White and black that fill the whole colour leave no hue, only their proportion: 0.6 and 0.9
    // give a grey of 0.4.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return Hex({grey, grey, grey});
    }
    Vector rgb = HueRgb(h);
    for (double& c : rgb)
        c = c * (1 - w - b) + w;
    return Hex(rgb);
}

// One component: its number (none is 0) and whether it was a percentage.
struct Part {
    // The number as written: 50% is kept as 50, and the flag lets the caller decide what 100%
    // stands for.
    double number = 0;
    bool percent = false;
};

} // namespace

std::optional<std::string> ReferenceColour(const std::string& serialized) {
    if (serialized.find("calc(") != std::string::npos)
        return std::nullopt;
    // An empty string has no parenthesis, so the first test ends the check before back() is called
    // on it.
    const std::size_t open = serialized.find('(');
    if (open == std::string::npos || serialized.back() != ')')
        return std::nullopt;
    const std::string name = serialized.substr(0, open);
    // Drops the name and both parentheses: "rgb(1, 2, 3)" has 12 characters and an opening at 3,
    // which leaves the 7 of "1, 2, 3".
    std::string inside = serialized.substr(open + 1, serialized.size() - open - 2);
    std::replace(inside.begin(), inside.end(), ',', ' ');
    // Spaces around the slash make it a word of its own, which is where the loop below stops.
    if (const std::size_t slash = inside.find('/'); slash != std::string::npos)
        inside.replace(slash, 1, " / ");
    std::istringstream words(inside);
    std::string space;
    if (name == "color")
        words >> space;
    std::vector<Part> parts;
    // Opacity after a slash is not read. In the comma form it becomes a fourth part, which nothing
    // below uses.
    for (std::string word; words >> word && word != "/";) {
        Part part;
        if (word != "none") {
            part.percent = word.back() == '%';
            // stod reads the leading number and ignores a percent sign after it.
            part.number = std::stod(word);
        }
        parts.push_back(part);
    }
    if (parts.size() < 3)
        return std::nullopt;
    // `full` is what 100% means for a component: with 125, 40% gives 50. A plain number is
    // returned as it stands.
    const auto value = [&](int k, double full) {
        return parts[k].percent ? parts[k].number / 100 * full : parts[k].number;
    };
    if (name == "rgb" || name == "rgba")
        return Hex({value(0, 255) / 255, value(1, 255) / 255, value(2, 255) / 255});
    if (name == "hsl")
        return FromHsl(parts[0].number, parts[1].number / 100, parts[2].number / 100);
    if (name == "hwb")
        return FromHwb(parts[0].number, parts[1].number / 100, parts[2].number / 100);
    // These are the axes of lab. For lch and oklch, Polar overwrites both from chroma and hue.
    double a = value(1, 125);
    double b = value(2, 125);
    if (name == "lab")
        return FromLab(value(0, 100), a, b);
    if (name == "lch") {
        Polar(value(1, 150), parts[2].number, a, b);
        return FromLab(value(0, 100), a, b);
    }
    if (name == "oklab")
        return FromOkLab(value(0, 1), value(1, 0.4), value(2, 0.4));
    if (name == "oklch") {
        Polar(value(1, 0.4), parts[2].number, a, b);
        return FromOkLab(value(0, 1), a, b);
    }
    if (name != "color")
        return std::nullopt;
    const Vector c{value(0, 1), value(1, 1), value(2, 1)};
    // Takes the encoding off each channel, since the matrices need linear light. The linear and
    // xyz spaces skip this step.
    const auto linear = [&](double (*f)(double)) { return Vector{f(c[0]), f(c[1]), f(c[2])}; };
    if (space == "srgb")
        return Hex(c);
    if (space == "srgb-linear")
        return FromXyzD65(Times(RgbToXyz(SrgbPrimaries, D65), c));
    if (space == "display-p3")
        return FromXyzD65(Times(RgbToXyz(P3Primaries, D65), linear(SrgbToLinear)));
    if (space == "display-p3-linear")
        return FromXyzD65(Times(RgbToXyz(P3Primaries, D65), c));
    if (space == "a98-rgb")
        return FromXyzD65(Times(RgbToXyz(A98Primaries, D65), linear(A98ToLinear)));
    if (space == "rec2020")
        return FromXyzD65(Times(RgbToXyz(Rec2020Primaries, D65), linear(Rec2020ToLinear)));
    // This space has D50 as its white, so its matrix is built with D50 and the result goes through
    // the adaptation to D65.
    if (space == "prophoto-rgb")
        return FromXyzD50(Times(RgbToXyz(ProPhotoPrimaries, D50), linear(ProPhotoToLinear)));
    if (space == "xyz" || space == "xyz-d65")
        return FromXyzD65(c);
    if (space == "xyz-d50")
        return FromXyzD50(c);
    return std::nullopt;
}
