// The arithmetic of the click pick: the mean over the sampled square and the magnifier's place.

#include "shell/pick/area_mean.h"
#include "shell/pick/loupe_placement.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<kromvi::ColorRGB>)

using namespace kromvi;

namespace {

// An 11 x 11 read around the pointer, each pixel from `pixel(dx, dy)` (dx, dy from -5 to 5), an
// alpha of 0 off every screen.
QImage Around(const std::function<QRgb(int, int)>& pixel) {
    QImage image(11, 11, QImage::Format_ARGB32);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            image.setPixel(x, y, pixel(x - 5, y - 5));
    return image;
}

} // namespace

class TestPickGeometry : public QObject {
    Q_OBJECT

  private slots:
    void areaMean_data();
    void areaMean();
    void placement_data();
    void placement();
};

void TestPickGeometry::areaMean_data() {
    QTest::addColumn<QImage>("around");
    QTest::addColumn<int>("half");
    QTest::addColumn<std::optional<ColorRGB>>("mean");
    const auto checker = [](int dx, int dy) {
        return (dx + dy) % 2 == 0 ? qRgb(255, 0, 10) : qRgb(0, 100, 21);
    };
    // 13 of the first and 12 of the second in 5 x 5: 255 * 13 / 25 = 132.6, 100 * 12 / 25 = 48,
    // (130 + 252) / 25 = 15.28.
    QTest::newRow("checkerboard 5 x 5")
        << Around(checker) << 2 << std::optional(MakeRGB(133, 48, 15));
    QTest::newRow("checkerboard 1 x 1 is the pointer's pixel")
        << Around(checker) << 0 << std::optional(MakeRGB(255, 0, 10));
    // 61 and 60 of 121 in 11 x 11: 128.55, 49.59, (610 + 1260) / 121 = 15.45.
    QTest::newRow("checkerboard 11 x 11")
        << Around(checker) << 5 << std::optional(MakeRGB(129, 50, 15));
    // Six pixels on the screen, three of 255 and three of 0 in red: 127.5 rounds up; 1.5 in green.
    QImage halves(3, 3, QImage::Format_ARGB32);
    halves.fill(qRgba(0, 0, 0, 0));
    for (int x = 0; x < 3; ++x) {
        halves.setPixel(x, 1, qRgb(255, 3, 0));
        halves.setPixel(x, 2, qRgb(0, 0, 0));
    }
    QTest::newRow("a half rounds up") << halves << 1 << std::optional(MakeRGB(128, 2, 0));
    QTest::newRow("pixels off every screen are left out") << Around([](int dx, int dy) {
        return dx > 0 || dy > 0 ? qRgba(0, 0, 0, 0) : qRgb(10, 20, 30);
    }) << 5 << std::optional(MakeRGB(10, 20, 30));
    QTest::newRow("nothing on any screen")
        << Around([](int, int) { return qRgba(9, 9, 9, 0); }) << 1 << std::optional<ColorRGB>();
    QTest::newRow("a square wider than the read")
        << Around(checker) << 6 << std::optional<ColorRGB>();
    QTest::newRow("no read") << QImage() << 0 << std::optional<ColorRGB>();
}

void TestPickGeometry::areaMean() {
    QFETCH(QImage, around);
    QFETCH(int, half);
    QFETCH(std::optional<ColorRGB>, mean);
    const std::optional<ColorRGB> got = AreaMean(around, half);
    QCOMPARE(got.has_value(), mean.has_value());
    if (mean) {
        QCOMPARE(got->Red, mean->Red);
        QCOMPARE(got->Green, mean->Green);
        QCOMPARE(got->Blue, mean->Blue);
    }
}

void TestPickGeometry::placement_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("pointer");
    // Where the loupe must lie relative to the pointer: +1 right/below, -1 left/above.
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("level");
    const QRect one(0, 0, 1920, 1080);
    const QRect second(1920, 0, 2560, 1440);
    QTest::newRow("middle") << one << QPoint(900, 500) << 1 << 1;
    QTest::newRow("top left corner") << one << QPoint(0, 0) << 1 << 1;
    QTest::newRow("near the right edge") << one << QPoint(1800, 500) << -1 << 1;
    QTest::newRow("near the bottom") << one << QPoint(900, 1000) << 1 << -1;
    QTest::newRow("bottom right corner") << one << QPoint(1919, 1079) << -1 << -1;
    QTest::newRow("just fits on the right") << one << QPoint(1759, 0) << 1 << 1;
    QTest::newRow("one pixel too far") << one << QPoint(1760, 0) << -1 << 1;
    QTest::newRow("second screen, its left edge") << second << QPoint(1920, 10) << 1 << 1;
    QTest::newRow("second screen, its right edge") << second << QPoint(4479, 10) << -1 << 1;
}

void TestPickGeometry::placement() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, pointer);
    QFETCH(int, side);
    QFETCH(int, level);
    const QSize size(140, 140);
    const int clear = 20;
    const QRect loupe = PlaceLoupe(screen, pointer, size, clear);
    QCOMPARE(loupe.size(), size);
    QVERIFY2(screen.contains(loupe), "the magnifier leaves the pointer's screen");
    // Nothing within `clear` of the pointer is under it.
    const QRect keep(pointer - QPoint(clear, clear), QSize(2 * clear + 1, 2 * clear + 1));
    QVERIFY(!loupe.intersects(keep));
    QCOMPARE(loupe.left() > pointer.x() ? 1 : -1, side);
    QCOMPARE(loupe.top() > pointer.y() ? 1 : -1, level);
    // Right beside the kept square, not anywhere on the screen.
    QCOMPARE(side > 0 ? loupe.left() - keep.right() : keep.left() - loupe.right(), 1);
}

QTEST_GUILESS_MAIN(TestPickGeometry)
#include "test_pick_geometry.moc"
