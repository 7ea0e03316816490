#pragma once

#include "constants.h"

#include <array>
#include <string>

namespace kromvi {

// One line of the contrast table: another colour, set against the selected mark's.
struct ContrastRow {
    // As the table names it: the mark's name, "Mark N", "White" or "Black".
    std::string name;
    ColorRGB color;
    double ratio = 1.0;

    friend bool operator==(const ContrastRow&, const ContrastRow&) = default;
};

// The selected mark against each of the other five marks, left to right, then against white and
// against black.
inline constexpr int ContrastRowCount = MarkCount - 1 + 2;

struct ContrastTable {
    ColorRGB color;
    // "Mark 2: Sky, #3366CC", or "Mark 2, #3366CC" for a mark without a name of its own.
    std::string heading;
    std::array<ContrastRow, ContrastRowCount> rows;
};

// A mark's name as the table shows it: "Mark N" for an empty name and for "Type a colour name".
std::string ShownMarkName(int mark, const std::string& name);

// "#3366CC".
std::string HtmlCode(const ColorRGB& color);

// The table for `selected`, 1..6; throws std::out_of_range for another number.
ContrastTable MakeContrastTable(const MarkColors& colors, const MarkNames& names, int selected);

// A row in words: "Mark 4, #00FFFF: 3.18 to 1. AA fail, AAA fail, AA Large pass, AAA Large
// fail, Graphics pass."
std::string ContrastRowSpeech(const ContrastRow& row);

} // namespace kromvi
