#pragma once

#include "constants.h"

#include <array>
#include <optional>
#include <string>

namespace kromvi {

// The ways of seeing that the colour-vision window shows, in its order: the three full
// dichromacies (no long-, medium- or short-wavelength cones) and no colour at all.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr std::array<Vision, 5> Visions{Vision::Normal, Vision::Protanopia,
                                               Vision::Deuteranopia, Vision::Tritanopia,
                                               Vision::Achromatopsia};

// "Normal vision", "Protanopia", ...
const char* VisionName(Vision vision);

// The colour as that vision sees it, in linear light and double precision, each channel clipped,
// encoded again and rounded half up. Normal vision gives the colour itself.
ColorRGB SimulateVision(Vision vision, const ColorRGB& color);

// Distances in OKLab, under which two colours count as the same or as hard to tell apart.
inline constexpr double SameColorDistance = 0.02;
inline constexpr double CloseColorDistance = 0.05;

// The two marks (first < second) whose colours, as one vision shows them, are closest in OKLab.
struct ClosestPair {
    int first = 0;
    int second = 0;
    double distance = 0;

    friend bool operator==(const ClosestPair&, const ClosestPair&) = default;
};

// Pairs whose colours are equal in normal vision (`chosen`) are left out: they were chosen equal.
// A tie goes to the first pair in the order (1, 2), (1, 3) ... (5, 6); nothing when no pair is
// left.
std::optional<ClosestPair> FindClosestPair(const MarkColors& chosen, const MarkColors& seen);

// The distance rounded down to three decimals, "0.012", whatever the locale.
std::string DistanceText(double distance);

// "Closest: Mark 2 and Mark 3, 0.012: look the same.", judged from the exact distance;
// "Fewer than two different colours." without a pair.
std::string ClosestPairLine(const std::optional<ClosestPair>& pair, const MarkNames& names);

// One row of the window: the marks' colours as one vision sees them, and the line under them.
struct VisionRow {
    Vision vision = Vision::Normal;
    MarkColors colors;
    std::string line;
};

struct VisionTable {
    std::array<VisionRow, Visions.size()> rows;
};

VisionTable MakeVisionTable(const MarkColors& colors, const MarkNames& names);

} // namespace kromvi
