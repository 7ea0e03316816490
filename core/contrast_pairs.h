#pragma once

#include "constants.h"

#include <array>
#include <string>

namespace kromvi {

// Every mark against every other, white and black: the contrast window's "All pairs" view.
inline constexpr int ContrastPairSide = MarkCount + 2;

// One cell: the row's colour as text on the column's colour.
struct ContrastPairCell {
    double ratio = 1.0;
    // The best level the exact ratio passes: "AAA", "AA", "AA Large and Graphics", or "–" for
    // none.
    std::string level;
    bool passes = false;
    // "Mark 2 on Mark 5: 2.14 to 1, fails every level."
    std::string speech;

    friend bool operator==(const ContrastPairCell&, const ContrastPairCell&) = default;
};

struct ContrastPairs {
    // The marks as the contrast rows name them, then "White" and "Black"; rows and columns alike.
    std::array<std::string, ContrastPairSide> names;
    std::array<ColorRGB, ContrastPairSide> colors;
    // [row][column]; the diagonal is left empty (a colour on itself).
    std::array<std::array<ContrastPairCell, ContrastPairSide>, ContrastPairSide> cells;
};

// The best level that `ratio` passes, judged from the exact ratio.
const char* ContrastLevel(double ratio);

ContrastPairs MakeContrastPairs(const MarkColors& colors, const MarkNames& names);

} // namespace kromvi
