#pragma once

#include <cstdint>

namespace kromvi {

// One colour. The fields are declared blue before green on purpose: every colour record of the
// program has this layout.
struct ColorRGB {
    std::int16_t Red = 0;
    std::int16_t Blue = 0;
    std::int16_t Green = 0;

    friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
};

constexpr ColorRGB MakeRGB(int red, int green, int blue) {
    return ColorRGB{static_cast<std::int16_t>(red), static_cast<std::int16_t>(blue),
                    static_cast<std::int16_t>(green)};
}

// The desktop's 32-bit colour value: red in the low byte, then green, then blue.
using PackedColor = std::int32_t;

constexpr PackedColor Pack(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
constexpr PackedColor Pack(const ColorRGB& c) {
    return Pack(c.Red, c.Green, c.Blue);
}

constexpr ColorRGB Unpack(PackedColor value) {
    return MakeRGB(value % 256, (value / 256) % 256, (value / 65536) % 256);
}

} // namespace kromvi
