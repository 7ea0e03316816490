/*
 * Converts 8-bit sRGB colours to OKLab and back. The way there makes the channels linear, goes
 * through XYZ to LMS, takes cube roots and applies a last matrix; the way back undoes these steps
 * in reverse order. The inverse matrices are computed from the forward ones, so a change to a
 * forward matrix carries over to both directions. The level table and the inverses are each built
 * on first use and then shared.
 */
#include "oklab.h"

#include <array>
#include <cmath>

namespace kromvi {
namespace {

using Row = std::array<double, 3>;
using Matrix = std::array<Row, 3>;

// Linear sRGB to XYZ, white point D65, in the exact fractions that make its rows sum to white.
constexpr Matrix RGBToXYZ{{
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
}};

constexpr Matrix XYZToLMS{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};

// Applied to the cube roots, not to LMS itself. Within rounding the first row sums to 1 and the
// others to 0, so three equal roots v give lightness v and no a or b to speak of.
constexpr Matrix LMSToLab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

Row Times(const Matrix& m, const Row& v) {
    Row r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// Cofactors divided by the determinant, which must not be zero. The cyclic indices already carry
// the alternating signs: r[0][1] comes out as m[2][1] * m[0][2] - m[2][2] * m[0][1].
Matrix Inverse(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cofactor of m[j][i], by the cyclic indices of the other two rows and columns.
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            r[i][j] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return r;
}

struct Inverses {
    Matrix xyzToRGB = Inverse(RGBToXYZ);
    Matrix lmsToXYZ = Inverse(XYZToLMS);
    Matrix labToLMS = Inverse(LMSToLab);
};

const Inverses& Back() {
    static const Inverses inverses;
    return inverses;
}

constexpr double EncodedKnee = 0.04045;

double Linear(double c) {
    return c <= EncodedKnee ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Negative channels occur for colours outside sRGB. They are mirrored through zero, since std::pow
// of a negative base with a fractional exponent gives NaN.
double Encoded(double c) {
    if (c < 0)
        return -Encoded(-c);
    // The knee is divided by 12.92 because c is linear here: the straight part ends at about
    // 0.00313, which encodes to 0.04045.
    return c <= EncodedKnee / 12.92 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The 256 linear values of the 8-bit channel levels, worked out once.
const std::array<double, 256>& LinearLevels() {
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> l{};
        for (int v = 0; v < 256; ++v)
            l[v] = Linear(v / 255.0);
        return l;
    }();
    return levels;
}

} // namespace

OkLab OkLabFromRGB(int red, int green, int blue) {
    const auto& linear = LinearLevels();
    // at() throws std::out_of_range for a channel outside 0..255.
    const Row xyz = Times(RGBToXYZ, {linear.at(red), linear.at(green), linear.at(blue)});
    Row lms = Times(XYZToLMS, xyz);
    for (double& v : lms)
        v = std::cbrt(v);
    const Row lab = Times(LMSToLab, lms);
    return {lab[0], lab[1], lab[2]};
}

UnitRGB RGBFromOkLab(const OkLab& lab) {
    Row lms = Times(Back().labToLMS, {lab.L, lab.a, lab.b});
    // Cubing undoes the cube root and keeps the sign, so values outside the sRGB range survive the
    // way back.
    for (double& v : lms)
        v = v * v * v;
    const Row rgb = Times(Back().xyzToRGB, Times(Back().lmsToXYZ, lms));
    return {Encoded(rgb[0]), Encoded(rgb[1]), Encoded(rgb[2])};
}

} // namespace kromvi
