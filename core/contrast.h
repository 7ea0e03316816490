#pragma once

#include "color.h"

#include <array>
#include <string>

namespace kromvi {

// Relative luminance, 0 for black to 1 for white: each channel made linear again, then weighted by
// how bright it looks to the eye.
double RelativeLuminance(const ColorRGB& color);

// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for equal colours, 21 for black and
// white, the same in both orders.
double ContrastRatio(const ColorRGB& a, const ColorRGB& b);

// The ratio in whole hundredths, rounded down: never more than the ratio itself, so a ratio shown
// as 4.50 always meets 4.5.
long ContrastHundredths(double ratio);

// "4.54:1": two decimals and a full stop, whatever the locale.
std::string ContrastRatioText(double ratio);
// "4.54 to 1": the same ratio as a screen reader says it.
std::string ContrastRatioSpeech(double ratio);

// One of the thresholds that text and graphics must reach to count as readable.
struct ContrastCriterion {
    const char* name;
    double minimum;
};

// In the order the window shows them.
inline constexpr std::array<ContrastCriterion, 5> ContrastCriteria{{
    {"AA", 4.5},
    {"AAA", 7.0},
    {"AA Large", 3.0},
    {"AAA Large", 4.5},
    {"Graphics", 3.0},
}};

// Judged from the exact ratio, never from the rounded text: 4.478 fails 4.5.
constexpr bool Passes(double ratio, const ContrastCriterion& criterion) {
    return ratio >= criterion.minimum;
}

} // namespace kromvi
