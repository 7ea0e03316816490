#pragma once

#include "screen_pixels.h"

#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace kromvi {

// Qt's own connection to the X server; nullptr when the program does not run on one.
xcb_connection_t* QtConnection();

// The X protocol's number of the true-colour visual class.
inline constexpr int XVisualClassTrueColor = 4;

// How the pixels of an X image are laid out: bytes per pixel, byte order, and where each channel
// sits in the pixel value.
struct XPixelLayout {
    int bytesPerPixel = 4;
    bool msbFirst = false;
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
};

// The layout of a true-colour visual's pixels, or nothing when the program cannot read them: a
// visual of another class (whose pixels are colour map entries), pixels of other than 16, 24 or
// 32 bits, or masks that are empty, overlapping, not contiguous or too wide for the depth.
std::optional<XPixelLayout> TrueColorLayout(int visualClass, int depth, int bitsPerPixel,
                                            bool msbFirst, std::uint32_t redMask,
                                            std::uint32_t greenMask, std::uint32_t blueMask);

// The colour of the pixel whose first byte is at `pixel`, each channel scaled to 0..255.
PackedColor DecodeXPixel(const XPixelLayout& layout, const std::uint8_t* pixel);

// True when the program runs on an X server (its Qt platform is xcb).
bool HaveX11Connection();

// The screen around the pointer, read from the X server through Qt's own connection: one pointer
// query on the root window and one image of the root around that position, clamped to the root.
ScreenPixels ReadX11ScreenAroundPointer(int radius);

// Moves the pointer by dx, dy pixels of the root window it is on, held inside the root: one
// pointer query and one warp. Does nothing without an X connection.
void MoveX11PointerBy(int dx, int dy);

} // namespace kromvi
