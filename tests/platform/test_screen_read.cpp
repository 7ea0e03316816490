// How the screen is read on Linux: which route a pick takes, and how X image pixels decode.

#include "shell/platform/screen_pick_route.h"
#include "shell/platform/x11_screen_read.h"

#include <QtTest>
#include <array>
#include <cstdint>

using namespace kromvi;

// Checks two decisions as tables of rows: which route a pick takes for a given desktop, and how
// the bytes of an X pixel become a colour. Each data function fills columns and the test of the
// same name fetches them by name, so a column's name and type must match on both sides. Pixel rows
// go through TrueColorLayout first, and its result drives DecodeXPixel; the refusal rows stop at
// an empty layout. The tests share no state, and their inputs are plain values, so no X server or
// portal is involved.
Q_DECLARE_METATYPE(kromvi::ScreenPickRoute)

class TestScreenRead : public QObject {
    Q_OBJECT

  private slots:
    void route_data();
    void route();
    void pixelLayout_data();
    void pixelLayout();
    void unreadableVisuals_data();
    void unreadableVisuals();
};

// Only the first two rows expect the direct read. Each XWayland row differs from one of them in a
// single input, the session type or the Wayland display, so either sign alone must be enough to
// send the pick to the portal.
void TestScreenRead::route_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("session");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("x");
    QTest::addColumn<ScreenPickRoute>("expected");
    const auto X = ScreenPickRoute::ReadX11;
    const auto Portal = ScreenPickRoute::DesktopPortal;
    QTest::newRow("X session") << "xcb"
                               << "x11" << false << true << X;
    // An empty session type is not a sign of Wayland by itself: with no Wayland display, the X
    // read still holds.
    QTest::newRow("X, no session type") << "xcb"
                                        << "" << false << true << X;
    QTest::newRow("Wayland platform") << "wayland"
                                      << "wayland" << true << false << Portal;
    // An X client on the Wayland compatibility layer reads black: it must ask the portal.
    QTest::newRow("XWayland by session type") << "xcb"
                                              << "wayland" << false << true << Portal;
    QTest::newRow("XWayland by display") << "xcb"
                                         << "" << true << true << Portal;
    QTest::newRow("no X connection") << "offscreen"
                                     << "" << false << false << Portal;
}

void TestScreenRead::route() {
    QFETCH(QString, platform);
    QFETCH(QString, session);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, x);
    QFETCH(ScreenPickRoute, expected);
    QCOMPARE(ChooseScreenPickRoute(platform, session, waylandDisplay, x), expected);
}

void TestScreenRead::pixelLayout_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("msbFirst");
    QTest::addColumn<std::array<std::uint32_t, 3>>("masks");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PackedColor>("expected");
    // Masks apply to the pixel value after its bytes are put in order. LSB first, CC 99 66 00 is
    // 0x006699CC, and the red mask 0xFF0000 picks out 0x66, which is 102.
    const std::array<std::uint32_t, 3> rgb24{0xFF0000, 0x00FF00, 0x0000FF};
    // 102, 153, 204 in each layout.
    QTest::newRow("depth 24, 32 bits, LSB first")
        << 24 << 32 << false << rgb24 << QByteArray("\xCC\x99\x66\x00", 4) << Pack(102, 153, 204);
    // The padding byte leads here. The explicit length of 4 matters, since a literal starting with
    // a zero byte would otherwise give an empty array.
    QTest::newRow("depth 24, 32 bits, MSB first")
        << 24 << 32 << true << rgb24 << QByteArray("\x00\x66\x99\xCC", 4) << Pack(102, 153, 204);
    // Same depth as the rows above but no padding byte, so the pixel's size must come from the
    // bits per pixel.
    QTest::newRow("depth 24, 24 bits")
        << 24 << 24 << false << rgb24 << QByteArray("\xCC\x99\x66", 3) << Pack(102, 153, 204);
    QTest::newRow("blue in the high byte")
        << 24 << 32 << false << std::array<std::uint32_t, 3>{0x0000FF, 0x00FF00, 0xFF0000}
        << QByteArray("\x66\x99\xCC\x00", 4) << Pack(102, 153, 204);
    // 5-6-5: full channels are 255, not 248 or 252.
    QTest::newRow("depth 16, white")
        << 16 << 16 << false << std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F}
        << QByteArray("\xFF\xFF", 2) << Pack(255, 255, 255);
    // The bytes E0 07 read LSB first are 0x07E0: all six green bits set, 63 of 63, which must
    // scale to 255 while red and blue stay 0.
    QTest::newRow("depth 16, pure green")
        << 16 << 16 << false << std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F}
        << QByteArray("\xE0\x07", 2) << Pack(0, 255, 0);
    // 10 bits a channel: the top 8 are the colour.
    QTest::newRow("depth 30") << 30 << 32 << false
                              << std::array<std::uint32_t, 3>{0x3FF00000, 0x000FFC00, 0x000003FF}
                              << QByteArray("\x30\x93\x89\x19", 4) << Pack(102, 153, 204);
}

void TestScreenRead::pixelLayout() {
    QFETCH(int, depth);
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, msbFirst);
    QFETCH(PackedColor, expected);
    QFETCH(QByteArray, bytes);
    using Masks = std::array<std::uint32_t, 3>;
    // The alias is needed because the comma in the array type would split the macro's arguments.
    QFETCH(Masks, masks);
    const std::optional<XPixelLayout> layout = TrueColorLayout(
        XVisualClassTrueColor, depth, bitsPerPixel, msbFirst, masks[0], masks[1], masks[2]);
    // A failed check leaves the test here, so the empty optional is not dereferenced below.
    QVERIFY(layout);
    QCOMPARE(DecodeXPixel(*layout, reinterpret_cast<const std::uint8_t*>(bytes.constData())),
             expected);
}

void TestScreenRead::unreadableVisuals_data() {
    QTest::addColumn<int>("visualClass");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<std::array<std::uint32_t, 3>>("masks");
    const std::array<std::uint32_t, 3> rgb24{0xFF0000, 0x00FF00, 0x0000FF};
    QTest::newRow("colour map visual") << 3 << 8 << 8 << std::array<std::uint32_t, 3>{0, 0, 0};
    // Depth, pixel size and masks equal those of a readable row, so the visual class alone must
    // cause the refusal.
    QTest::newRow("direct colour") << 5 << 24 << 32 << rgb24;
    // These masks are contiguous and do not overlap, which leaves the pixel size as the reason to
    // refuse.
    QTest::newRow("8 bits a pixel")
        << 4 << 8 << 8 << std::array<std::uint32_t, 3>{0xE0, 0x1C, 0x03};
    QTest::newRow("empty mask") << 4 << 24 << 32 << std::array<std::uint32_t, 3>{0xFF0000, 0, 0xFF};
    QTest::newRow("overlapping masks")
        << 4 << 24 << 32 << std::array<std::uint32_t, 3>{0xFFFF00, 0x00FF00, 0x0000FF};
    // Red covers bits 12 to 15 and 20 to 23 with a gap between, so one shift and one width cannot
    // describe it.
    QTest::newRow("split mask") << 4 << 24 << 32
                                << std::array<std::uint32_t, 3>{0xF0F000, 0x000F00, 0x0000FF};
    // Red sits in bits 24 to 31, while a depth of 24 has only bits 0 to 23.
    QTest::newRow("mask beyond the depth")
        << 4 << 24 << 32 << std::array<std::uint32_t, 3>{0xFF000000, 0x00FF00, 0x0000FF};
}

void TestScreenRead::unreadableVisuals() {
    QFETCH(int, visualClass);
    QFETCH(int, depth);
    QFETCH(int, bitsPerPixel);
    using Masks = std::array<std::uint32_t, 3>;
    QFETCH(Masks, masks);
    QVERIFY(
        !TrueColorLayout(visualClass, depth, bitsPerPixel, false, masks[0], masks[1], masks[2]));
}

QTEST_GUILESS_MAIN(TestScreenRead)
#include "test_screen_read.moc"
