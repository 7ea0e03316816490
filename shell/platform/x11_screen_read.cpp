/*
 * Reads the screen around the pointer, or moves the pointer, through Qt's own xcb connection, and
 * turns raw server pixels into packed colours. Both operations walk the roots until one reports
 * the pointer on it. For a read, the root's visual and the pixmap format of its depth give a pixel
 * layout; the square around the pointer is cut to the root, fetched in one request and decoded
 * pixel by pixel with that layout. A step that fails ends the read with default ScreenPixels,
 * whose center is -1.
 */
#include "x11_screen_read.h"

#include <QGuiApplication>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kromvi {
namespace {

// The header states this number without including xcb; a mismatch stops the build here.
static_assert(XVisualClassTrueColor == XCB_VISUAL_CLASS_TRUE_COLOR);

// A mask is usable when its bits are one contiguous run.
bool Contiguous(std::uint32_t mask) {
    // countr_zero(0) is 32, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0)
        return false;
    // Adding 1 to an unbroken run of ones carries past its top bit and leaves no bit in common:
    // 0xF800 shifts to 0x1F, and 0x1F & 0x20 is 0. With a gap, 5 & 6 leaves 4.
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

int Channel(std::uint32_t value, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t raw = (value & mask) >> shift;
    // Wider channels keep their top 8 bits: a 10-bit 1023 becomes 255.
    if (bits >= 8)
        return static_cast<int>(raw >> (bits - 8));
    // Fewer than 8 bits (a 16-bit screen): spread over 0..255 so that full is 255.
    const std::uint32_t full = (1u << bits) - 1;
    // Adding half of full rounds to the nearest value: with 5 bits, 16 gives (4080 + 15) / 31 =
    // 132, and 31 gives 255.
    return static_cast<int>((raw * 255 + full / 2) / full);
}

// xcb hands over replies as malloc'd blocks that the caller must free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Searches depth by depth, because a visual does not record its own depth; depth is written only
// on a match. The result points into the connection's setup data and must not be freed.
const xcb_visualtype_t* FindVisual(const xcb_screen_t* screen, xcb_visualid_t id, int* depth) {
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == id) {
                *depth = d.data->depth;
                return v.data;
            }
        }
    }
    return nullptr;
}

const xcb_format_t* FindFormat(const xcb_setup_t* setup, int depth) {
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == depth)
            return f.data;
    }
    return nullptr;
}

ScreenPixels ReadAround(xcb_connection_t* connection, const xcb_setup_t* setup,
                        const xcb_screen_t* screen, int x, int y, int radius) {
    int depth = 0;
    const xcb_visualtype_t* visual = FindVisual(screen, screen->root_visual, &depth);
    const xcb_format_t* format = visual ? FindFormat(setup, depth) : nullptr;
    if (!format)
        return {};
    const std::optional<XPixelLayout> layout =
        TrueColorLayout(visual->_class, depth, format->bits_per_pixel,
                        setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST, visual->red_mask,
                        visual->green_mask, visual->blue_mask);
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    // The pointer's pixel must lie on the root, or the cut square below would not contain it and
    // center would stay unset.
    if (!layout || x < 0 || y < 0 || x >= width || y >= height)
        return {};

    // Only the part of the square that lies on the root window: a request reaching past its edge
    // would fail as a whole.
    const int left = std::max(0, x - radius);
    const int top = std::max(0, y - radius);
    const int right = std::min(width - 1, x + radius);
    const int bottom = std::min(height - 1, y + radius);
    // Both edges are inclusive, hence the + 1: x = 2 with radius 5 gives left 0, right 7 and w 8.
    const int w = right - left + 1;
    const int h = bottom - top + 1;

    xcb_generic_error_t* error = nullptr;
    const ReplyPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                      static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                      static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), ~0u),
        &error));
    std::free(error);
    if (!image || image->depth != depth)
        return {};
    const int pad = format->scanline_pad;
    // Rows are padded to a multiple of pad bits: 11 pixels of 24 bits with a pad of 32 take 264
    // bits, rounded up to 288, so 36 bytes rather than 33.
    const int stride = (w * format->bits_per_pixel + pad - 1) / pad * pad / 8;
    if (xcb_get_image_data_length(image.get()) < stride * h)
        return {};
    const std::uint8_t* data = xcb_get_image_data(image.get());

    ScreenPixels pixels;
    pixels.position = QPoint(x, y);
    pixels.around = QImage(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    pixels.around.fill(Qt::transparent);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const PackedColor color =
                DecodeXPixel(*layout, data + row * stride + column * layout->bytesPerPixel);
            const ColorRGB c = Unpack(color);
            // Shifted by what was cut off, so that the pointer's pixel stays in the middle: with x
            // = 2, radius 5 and left 0, column 0 lands at 3, and the picture's columns 0 to 2 stay
            // transparent.
            pixels.around.setPixel(left - (x - radius) + column, top - (y - radius) + row,
                                   qRgb(c.Red, c.Green, c.Blue));
            if (left + column == x && top + row == y)
                pixels.center = color;
        }
    }
    return pixels;
}

} // namespace

xcb_connection_t* QtConnection() {
    if (!qGuiApp)
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::optional<XPixelLayout> TrueColorLayout(int visualClass, int depth, int bitsPerPixel,
                                            bool msbFirst, std::uint32_t redMask,
                                            std::uint32_t greenMask, std::uint32_t blueMask) {
    if (visualClass != XVisualClassTrueColor)
        return std::nullopt;
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return std::nullopt;
    if (depth < 1 || depth > bitsPerPixel)
        return std::nullopt;
    for (const std::uint32_t mask : {redMask, greenMask, blueMask}) {
        if (!Contiguous(mask) || std::popcount(mask) > 16 || (mask >> depth) != 0)
            return std::nullopt;
    }
    if ((redMask & greenMask) || (redMask & blueMask) || (greenMask & blueMask))
        return std::nullopt;
    return XPixelLayout{bitsPerPixel / 8, msbFirst, redMask, greenMask, blueMask};
}

PackedColor DecodeXPixel(const XPixelLayout& layout, const std::uint8_t* pixel) {
    std::uint32_t value = 0;
    for (int i = 0; i < layout.bytesPerPixel; ++i) {
        // Picks the most significant byte first in either order: the bytes 0x11 0x22 give 0x1122
        // with msbFirst and 0x2211 without.
        const int index = layout.msbFirst ? i : layout.bytesPerPixel - 1 - i;
        value = (value << 8) | pixel[index];
    }
    return Pack(Channel(value, layout.redMask), Channel(value, layout.greenMask),
                Channel(value, layout.blueMask));
}

bool HaveX11Connection() {
    return QtConnection() != nullptr;
}

ScreenPixels ReadX11ScreenAroundPointer(int radius) {
    xcb_connection_t* connection = QtConnection();
    if (!connection || radius < 0 || xcb_connection_has_error(connection))
        return {};
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The pointer is on one of the roots (nearly always the only one).
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it)) {
        const ReplyPtr<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, it.data->root), nullptr));
        if (!pointer)
            return {};
        if (pointer->same_screen)
            return ReadAround(connection, setup, it.data, pointer->root_x, pointer->root_y, radius);
    }
    return {};
}

void MoveX11PointerBy(int dx, int dy) {
    xcb_connection_t* connection = QtConnection();
    if (!connection || xcb_connection_has_error(connection))
        return;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it)) {
        const ReplyPtr<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, it.data->root), nullptr));
        if (!pointer)
            return;
        if (!pointer->same_screen)
            continue;
        // A pointer at 1915 moved by 10 on a root 1920 pixels wide stops at 1919.
        const int x = std::clamp(pointer->root_x + dx, 0, it.data->width_in_pixels - 1);
        const int y = std::clamp(pointer->root_y + dy, 0, it.data->height_in_pixels - 1);
        // Warped in the root's own coordinates: whole device pixels, whatever Qt's scale.
        xcb_warp_pointer(connection, XCB_NONE, it.data->root, 0, 0, 0, 0,
                         static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        // A warp has no reply to wait for, so the flush is what sends it now.
        xcb_flush(connection);
        return;
    }
}

} // namespace kromvi
