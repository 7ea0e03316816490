/*
 * Shows how the six mark colours look under five kinds of vision and which two marks come closest
 * in each. MakeVisionTable drives it: for each entry of Visions it sends the colours through
 * SimulateVision, gives the originals and the results to FindClosestPair, and lets ClosestPairLine
 * word the outcome. The simulation works in linear light and encodes its result again, while
 * distances are measured in OKLab. The only state kept between calls is the table of linear
 * channel values, filled on first use and constant afterwards.
 */
#include "color_vision.h"

#include "contrast_table.h"
#include "oklab.h"

#include <algorithm>
#include <cmath>

namespace kromvi {
namespace {

using Row = std::array<double, 3>;
using Matrix = std::array<Row, 3>;

// Protanopia and deuteranopia in the sRGB primaries: the two confused cones' responses are made
// one, which leaves a plane of colours that the dichromat tells apart.
constexpr Matrix Protanopia{{
    {0.11238, 0.88762, 0},
    {0.11238, 0.88762, 0},
    {0.00401, -0.00401, 1},
}};
// In this matrix and the one above, each row sums to 1, so white and greys stay as they are, and
// the first two rows are alike, so red and green come out equal. New coefficients must keep both
// properties.
constexpr Matrix Deuteranopia{{
    {0.29275, 0.70725, 0},
    {0.29275, 0.70725, 0},
    {-0.02234, 0.02234, 1},
}};
// Tritanopia: two half-planes through white, one on each side of the plane that this normal
// separates.
constexpr Row TritanopiaSide{0.03901, -0.02788, -0.01113};
// The side test's coefficients sum to 0, which puts greys on the dividing plane. The rows of both
// tritanopia matrices sum to 1 within the last decimal, so a grey comes out the same whichever
// matrix is picked.
constexpr Matrix TritanopiaFirst{{
    {1.01277, 0.13548, -0.14826},
    {-0.01243, 0.86812, 0.14431},
    {0.07589, 0.80500, 0.11911},
}};
constexpr Matrix TritanopiaSecond{{
    {0.93678, 0.18979, -0.12657},
    {0.06154, 0.81526, 0.12320},
    {-0.37562, 1.12767, 0.24796},
}};

double Dot(const Row& a, const Row& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Row Times(const Matrix& m, const Row& v) {
    return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}

// The 256 channel values in linear light, as the contrast ratio makes them linear.
const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int value = 0; value < 256; ++value) {
            const double c = value / 255.0;
            t[static_cast<std::size_t>(value)] =
                c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double Linear(int value) {
    return LinearTable()[static_cast<std::size_t>(std::clamp(value, 0, 255))];
}

std::int16_t Encoded(double linear) {
    // The matrices have negative coefficients, so a result can leave 0..1: pure green under
    // protanopia gives blue -0.00401, clipped to 0 here.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::int16_t>(std::floor(encoded * 255 + 0.5));
}

} // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "Normal vision";
    case Vision::Protanopia:
        return "Protanopia";
    case Vision::Deuteranopia:
        return "Deuteranopia";
    case Vision::Tritanopia:
        return "Tritanopia";
    case Vision::Achromatopsia:
        break;
    }
    return "Achromatopsia";
}

// Pure red (255, 0, 0) under protanopia becomes 0.11238, 0.11238, 0.00401 in linear light, which
// encodes to (94, 94, 13).
ColorRGB SimulateVision(Vision vision, const ColorRGB& color) {
    const Row rgb{Linear(color.Red), Linear(color.Green), Linear(color.Blue)};
    Row seen{};
    switch (vision) {
    case Vision::Normal:
        return color;
    case Vision::Protanopia:
        seen = Times(Protanopia, rgb);
        break;
    case Vision::Deuteranopia:
        seen = Times(Deuteranopia, rgb);
        break;
    case Vision::Tritanopia:
        seen = Times(Dot(TritanopiaSide, rgb) >= 0 ? TritanopiaFirst : TritanopiaSecond, rgb);
        break;
    case Vision::Achromatopsia: {
        const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
        seen = {y, y, y};
        break;
    }
    }
    ColorRGB result;
    result.Red = Encoded(seen[0]);
    result.Green = Encoded(seen[1]);
    result.Blue = Encoded(seen[2]);
    return result;
}

// Equality is tested on the chosen colours but distance on the seen ones, so two different colours
// that a vision merges still count, with distance 0. Slot 0 of the OKLab array stays unused to
// keep mark numbers as indexes.
std::optional<ClosestPair> FindClosestPair(const MarkColors& chosen, const MarkColors& seen) {
    std::array<OkLab, MarkCount + 1> lab{};
    for (int mark = 1; mark <= MarkCount; ++mark)
        lab[static_cast<std::size_t>(mark)] =
            OkLabFromRGB(seen[mark].Red, seen[mark].Green, seen[mark].Blue);
    std::optional<ClosestPair> closest;
    for (int first = 1; first <= MarkCount; ++first) {
        for (int second = first + 1; second <= MarkCount; ++second) {
            if (chosen[first] == chosen[second])
                continue;
            const OkLab& a = lab[static_cast<std::size_t>(first)];
            const OkLab& b = lab[static_cast<std::size_t>(second)];
            const double distance = std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
            // Strictly closer only: a tie keeps the earlier pair.
            if (!closest || distance < closest->distance)
                closest = ClosestPair{first, second, distance};
        }
    }
    return closest;
}

std::string DistanceText(double distance) {
    auto thousandths = static_cast<long>(std::floor(distance * 1000.0));
    // The product is rounded: a distance a hair below 0.02 can come out as 20 thousandths. The
    // fused multiply-add tells the sign of distance * 1000 - thousandths without that rounding.
    if (std::fma(distance, 1000.0, -static_cast<double>(thousandths)) < 0.0)
        --thousandths;
    // The distance must not be negative, as the padding counts on one to three digits here. For
    // 0.0129 the 12 thousandths give "12", padded to "012", and the text is "0.012".
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(thousandths / 1000) + "." + fraction;
}

std::string ClosestPairLine(const std::optional<ClosestPair>& pair, const MarkNames& names) {
    if (!pair)
        return "Fewer than two different colours.";
    // Both limits are exclusive: a distance of exactly SameColorDistance is already "hard to tell
    // apart", and one of exactly CloseColorDistance "stays apart".
    const char* verdict = pair->distance < SameColorDistance    ? "look the same"
                          : pair->distance < CloseColorDistance ? "are hard to tell apart"
                                                                : "stay apart";
    return "Closest: " + ShownMarkName(pair->first, names[pair->first]) + " and " +
           ShownMarkName(pair->second, names[pair->second]) + ", " + DistanceText(pair->distance) +
           ": " + verdict + ".";
}

VisionTable MakeVisionTable(const MarkColors& colors, const MarkNames& names) {
    VisionTable table;
    for (std::size_t i = 0; i < Visions.size(); ++i) {
        VisionRow& row = table.rows[i];
        row.vision = Visions[i];
        for (int mark = 1; mark <= MarkCount; ++mark)
            row.colors[mark] = SimulateVision(row.vision, colors[mark]);
        row.line = ClosestPairLine(FindClosestPair(colors, row.colors), names);
    }
    return table;
}

} // namespace kromvi
