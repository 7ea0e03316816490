#pragma once

#include <QRect>
#include <cmath>

namespace kromvi {

// The window's geometry is given in twips; a logical pixel is 15 of them, and Qt scales logical
// pixels on high-DPI screens. Positions that are not on the 15-twip grid go to the nearest pixel.
constexpr int TwipsPerPixel = 15;

inline int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

inline QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

} // namespace kromvi
