#pragma once

#include <QFont>
#include <QRect>
#include <array>

namespace kromvi {

// Where each part of a contrast row stands, shared by the column titles and every row so that
// they line up. Measured from the window's font, in logical pixels; each rectangle spans the
// row's height.
struct ContrastColumns {
    // The samples' sizes: normal text, and the smallest text that counts as large.
    QFont smallSample;
    QFont largeSample;
    // The name, with the code under it.
    QRect name;
    // The selected mark on the other colour at 12 and 14 pt, then the other colour on the mark.
    std::array<QRect, 4> samples;
    QRect ratio;
    std::array<QRect, 5> results;
    int width = 0;
    int rowHeight = 0;
};

ContrastColumns MeasureContrastColumns(const QFont& font);

// A result as painted: the sign says pass or fail without relying on colour.
inline constexpr const char* ContrastPassWord = "\u2713 Pass";
inline constexpr const char* ContrastFailWord = "\u2717 Fail";

// The column titles, in the order of the columns; the second and third span two samples each.
inline constexpr std::array<const char*, 9> ContrastColumnTitles{
    "Colour", "Selected on colour", "Colour on selected", "Ratio",    "AA",
    "AAA",    "AA Large",           "AAA Large",          "Graphics",
};

} // namespace kromvi
