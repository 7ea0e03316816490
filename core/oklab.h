#pragma once

namespace kromvi {

// A colour in the OKLab space: lightness 0..1 and the two opponent axes.
struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Channels in 0..1 of gamma-encoded sRGB; values outside the range pass through unclipped.
struct UnitRGB {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// An 8-bit sRGB colour (channels 0..255) in OKLab, through linear light and CIE XYZ (D65).
OkLab OkLabFromRGB(int red, int green, int blue);

// The way back, through the inverse matrices: gamma-encoded sRGB, not clipped.
UnitRGB RGBFromOkLab(const OkLab& lab);

} // namespace kromvi
