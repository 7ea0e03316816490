// The gradient: its settings, the colours it blends, and what it paints, read back by pixel.

#include "shell/about/angle_gradient.h"
#include "tests/support/fake_platform.h"

#include <QPainter>
#include <QWidget>
#include <QtTest>
#include <cmath>
#include <limits>
#include <type_traits>

using namespace kromvi;

namespace {

// Red is in the lowest byte: 13408614 is 0xCC9966, so 0x66 = 102 is red, 0x99 = 153 green and 0xCC
// = 204 blue.
constexpr std::int32_t Blue = 13408614; // red 102, green 153, blue 204
constexpr std::int32_t White = 16777215;

// QRgb keeps red in the highest colour byte, so red and blue change places. Bits above the lowest
// 24 are dropped and the result is opaque.
QRgb Rgb(std::int32_t packed) {
    return qRgb(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

// The expected colours of the painting tests come from BlendColors itself, so those tests check
// only where a colour lands. Whether the colours are right is left to blendColors(), which
// compares with written-out values.
std::vector<std::int32_t> Table(std::int32_t from, std::int32_t to, std::int32_t steps) {
    std::vector<std::int32_t> table;
    AngleGradient::BlendColors(from, to, steps, table);
    return table;
}

QString Describe(QRgb c) {
    return QStringLiteral("(%1, %2, %3, alpha %4)")
        .arg(qRed(c))
        .arg(qGreen(c))
        .arg(qBlue(c))
        .arg(qAlpha(c));
}

} // namespace

// The slots build on one another in meaning, not in state: the setters come first, then the colour
// table, then the lines painted from that table, and last the painting of a window. Each run makes
// its own platform and gradient.
class TestAngleGradient : public QObject {
    Q_OBJECT

  private slots:
    void defaults();
    void angleIsKeptInRange_data();
    void angleIsKeptInRange();
    void systemColours_data();
    void systemColours();
    void blendColors_data();
    void blendColors();
    void sweepsOneLinePerPixel_data();
    void sweepsOneLinePerPixel();
    void everyPixelPainted_data();
    void everyPixelPainted();
    void systemColourReferenceDrawnAsItsLowBits();
    void veryLargeArea();
    void drawKeepsTheBackground();
};

void TestAngleGradient::defaults() {
    // Checked at compile time, because a comparison of values could hide a changed return type
    // behind a conversion.
    static_assert(std::is_same_v<decltype(std::declval<AngleGradient>().Angle()), float>);
    static_assert(std::is_same_v<decltype(std::declval<AngleGradient>().Color1()), std::int32_t>);
    FakePlatform platform;
    const AngleGradient gradient(platform);
    QCOMPARE(gradient.Color1(), Blue);
    QCOMPARE(gradient.Color2(), White);
    QCOMPARE(gradient.Angle(), 90.0f);
}

void TestAngleGradient::angleIsKeptInRange_data() {
    QTest::addColumn<float>("set");
    QTest::addColumn<float>("read");
    const float inf = std::numeric_limits<float>::infinity();
    // Ordinary values as the rule D - 360 * floor(D / 360) gives them.
    QTest::newRow("-90") << -90.0f << 270.0f;
    QTest::newRow("450") << 450.0f << 90.0f;
    QTest::newRow("360") << 360.0f << 0.0f;
    QTest::newRow("0") << 0.0f << 0.0f;
    QTest::newRow("-0") << -0.0f << 0.0f;
    QTest::newRow("359.5") << 359.5f << 359.5f;
    // By the rule above, -720.25 / 360 is just below -2, so its floor is -3 and the result is
    // -720.25 + 1080 = 359.75.
    QTest::newRow("-720.25") << -720.25f << 359.75f;
    QTest::newRow("12.3 (single precision)") << 12.3f << 12.3f;
    // Where that rule falls out of the range.
    QTest::newRow("tiny negative") << -1e-10f << 0.0f;
    QTest::newRow("tiny positive") << 1e-10f << 1e-10f;
    // Widening the float to double changes nothing, so fmod gives the remainder of the value
    // really set, which is not exactly 10 to the 30th.
    const double huge = 1e30f;
    QTest::newRow("huge") << 1e30f << static_cast<float>(std::fmod(huge, 360.0));
    QTest::newRow("huge negative") << -1e30f << static_cast<float>(360.0 - std::fmod(huge, 360.0));
    // Not finite: the angle stays as it was (45).
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 45.0f;
    QTest::newRow("infinity") << inf << 45.0f;
    QTest::newRow("minus infinity") << -inf << 45.0f;
}

void TestAngleGradient::angleIsKeptInRange() {
    QFETCH(float, set);
    QFETCH(float, read);
    FakePlatform platform;
    AngleGradient gradient(platform);
    // Gives the rows that are not finite something to keep, and 45 differs from the default of 90,
    // so a reset to the default would be noticed.
    gradient.SetAngle(45);
    gradient.SetAngle(set);
    QCOMPARE(gradient.Angle(), read);
    // The upper limit matters for -1e-10: adding 360 in single precision rounds to 360.0 itself,
    // which is outside the range, so 0 is expected.
    QVERIFY(gradient.Angle() >= 0.0f && gradient.Angle() < 360.0f);
    // -0.0 compares equal to 0.0, so the checks above would let it pass; only the sign bit tells
    // them apart.
    QVERIFY(!std::signbit(gradient.Angle()));
}

void TestAngleGradient::systemColours_data() {
    QTest::addColumn<std::int32_t>("set");
    QTest::addColumn<std::int32_t>("read");
    // A reference has the top bit set and the colour's number below it. It is put together
    // unsigned, as 0x80000000 does not fit a positive 32-bit integer.
    const auto reference = [](std::int32_t number) {
        return static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(number));
    };
    QTest::newRow("system colour 5") << reference(5) << 0x123456;
    QTest::newRow("system colour 0") << reference(0) << 0x000102;
    QTest::newRow("system colour 24") << reference(24) << 0x0A0B0C;
    // 24 is the highest number replaced by a colour; from 25 on the reference is read back
    // unchanged.
    QTest::newRow("reference 25 is kept") << reference(25) << reference(25);
    // The low 16 bits are 5, but the number as a whole is 0x10005, so it must not be taken for
    // system colour 5.
    QTest::newRow("reference with high bits is kept") << reference(0x10005) << reference(0x10005);
    QTest::newRow("plain colour") << 0x336699 << 0x336699;
    QTest::newRow("beyond 24 bits, not negative") << 0x7F000000 << 0x7F000000;
}

void TestAngleGradient::systemColours() {
    QFETCH(std::int32_t, set);
    QFETCH(std::int32_t, read);
    FakePlatform platform;
    // Only the three numbers whose rows expect a replacement get a colour.
    platform.systemColors = {{5, 0x123456}, {0, 0x000102}, {24, 0x0A0B0C}};
    AngleGradient gradient(platform);
    gradient.SetColor1(set);
    gradient.SetColor2(set);
    QCOMPARE(gradient.Color1(), read);
    QCOMPARE(gradient.Color2(), read);
}

void TestAngleGradient::blendColors_data() {
    QTest::addColumn<std::int32_t>("from");
    QTest::addColumn<std::int32_t>("to");
    QTest::addColumn<std::int32_t>("steps");
    QTest::addColumn<QList<std::int32_t>>("table");
    // The multiplication copies the value into all three channels: 64 becomes 0x404040.
    const auto grey = [](int v) { return v * 0x010101; };
    // Inner entries advance by 1/steps and the last one is the end colour itself: 255 / 4 = 63.75
    // gives 64, 127.5 gives 128, and then White stands where 191.25 would come next.
    QTest::newRow("black to white in 4")
        << 0 << White << 4 << QList<std::int32_t>{0, grey(64), grey(128), White};
    // The table has at least two entries, even when fewer steps are asked for.
    QTest::newRow("1 step gives both ends")
        << Blue << White << 1 << QList<std::int32_t>{Blue, White};
    QTest::newRow("0 steps gives both ends")
        << Blue << White << 0 << QList<std::int32_t>{Blue, White};
    // 2.5 rounds to 2, the even neighbour, not to 3.
    QTest::newRow("halves to even") << 0 << 10 << 4 << QList<std::int32_t>{0, 2, 5, 10};
    // Each channel moves by itself: a third of the way, blue is 85 = 0x55 and red is 255 - 85 =
    // 170 = 0xAA.
    QTest::newRow("green and blue channels")
        << 0x0000FF << 0xFF0000 << 3 << QList<std::int32_t>{0x0000FF, 0x5500AA, 0xFF0000};
    QTest::newRow("same colour") << Blue << Blue << 3 << QList<std::int32_t>{Blue, Blue, Blue};
}

void TestAngleGradient::blendColors() {
    QFETCH(std::int32_t, from);
    QFETCH(std::int32_t, to);
    QFETCH(std::int32_t, steps);
    QFETCH(QList<std::int32_t>, table);
    // Filled with seven foreign entries, more than any row expects, so that old content left in
    // place or appended to would show up.
    std::vector<std::int32_t> colors{1, 2, 3, 4, 5, 6, 7};
    QCOMPARE(AngleGradient::BlendColors(from, to, steps, colors), table.size());
    QCOMPARE(QList<std::int32_t>(colors.begin(), colors.end()), table);
}

// Lines one pixel apart, each in the next colour of the table: which line each visible row or
// column gets, and how many lines the sweep draws.
void TestAngleGradient::sweepsOneLinePerPixel_data() {
    QTest::addColumn<float>("angle");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("rows");
    // Entry of the colour table at row or column p: first + direction * p.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("direction");

    constexpr int W = 41, H = 30;
    // Row p gets entry 30 - p: the bottom row 29 shows entry 1 and the top row entry 30.
    QTest::newRow("90: bottom row entry 1, top row entry H") << 90.0f << 1.0 << true << H << -1;
    QTest::newRow("450 reads as 90") << 450.0f << 1.0 << true << H << -1;
    QTest::newRow("0: column x entry x") << 0.0f << 1.0 << false << 0 << 1;
    // Column 40 gets entry 41 - 40 = 1. At 180 degrees, as at 90, the sweep enters the area with
    // entry 1, while at 0 and 270 it enters with entry 0.
    QTest::newRow("180: from the right") << 180.0f << 1.0 << false << W << -1;
    QTest::newRow("270: from the top") << 270.0f << 1.0 << true << 0 << 1;
    QTest::newRow("-90 reads as 270") << -90.0f << 1.0 << true << 0 << 1;
    QTest::newRow("90 at ratio 2") << 90.0f << 2.0 << true << H << -1;
    QTest::newRow("0 at ratio 2") << 0.0f << 2.0 << false << 0 << 1;
    QTest::newRow("270 at ratio 3") << 270.0f << 3.0 << true << 0 << 1;
}

void TestAngleGradient::sweepsOneLinePerPixel() {
    QFETCH(float, angle);
    QFETCH(qreal, ratio);
    QFETCH(bool, rows);
    QFETCH(int, first);
    QFETCH(int, direction);
    constexpr int W = 41, H = 30;

    FakePlatform platform;
    AngleGradient gradient(platform);
    gradient.SetAngle(angle);

    // W + 2 or H + 2 lines, the first and the last outside the area.
    const int lines = (rows ? H : W) + 2;
    QImage probe(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    // The returned number is twice the number of lines: 2 * 32 = 64 for a sweep over rows, 2 * 43
    // = 86 over columns.
    QCOMPARE(gradient.PaintGradientLines(painter, W, H), 2 * lines);
    painter.end();

    const std::vector<std::int32_t> table = Table(Blue, White, lines);
    const QImage image = gradient.Render(W, H, ratio);
    QCOMPARE(image.size(), QSize(std::ceil(W * ratio), std::ceil(H * ratio)));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Several device pixels share one logical row or column: at ratio 2, device rows 58
            // and 59 both belong to row 29.
            const int p = static_cast<int>(rows ? y / ratio : x / ratio);
            const QRgb expected = Rgb(table[static_cast<std::size_t>(first + direction * p)]);
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("device pixel %1, %2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Describe(image.pixel(x, y)), Describe(expected))));
        }
    }
}

// The About window's own size, at the usual pixel ratios: every whole angle and one between.
void TestAngleGradient::everyPixelPainted_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("ratio %g", ratio) << ratio;
}

void TestAngleGradient::everyPixelPainted() {
    QFETCH(qreal, ratio);
    FakePlatform platform;
    AngleGradient gradient(platform);
#ifdef KROMVI_SLOW_BUILD
    // Under the sanitizers every degree takes half a minute; every fifth keeps the quarters.
    constexpr int step = 5;
#else
    constexpr int step = 1;
#endif
    QList<float> angles;
    for (int angle = 0; angle < 360; angle += step)
        angles.append(static_cast<float>(angle));
    angles.append(359.5f);
    // Faults are collected rather than reported at once, so one run names every angle that fails.
    QStringList faults;
    for (float angle : angles) {
        gradient.SetAngle(angle);
        const QImage image = gradient.Render(514, 388, ratio);
        if (image.isNull()) {
            faults.append(QStringLiteral("%1 degrees: nothing drawn").arg(angle));
            // A null image has no pixels, so the reads below must be skipped.
            continue;
        }
        qsizetype unpainted = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                unpainted += qAlpha(line[x]) != 255 ? 1 : 0;
        }
        if (unpainted > 0)
            faults.append(QStringLiteral("%1 degrees: %2 unpainted").arg(angle).arg(unpainted));
        // From Color1 towards Color2: the corner the sweep starts in is the bluest, the one
        // opposite the whitest (at the whole quarters two corners share a line).
        const QRgb corner[] = {image.pixel(0, 0), image.pixel(image.width() - 1, 0),
                               image.pixel(0, image.height() - 1),
                               image.pixel(image.width() - 1, image.height() - 1)};
        // Corners are numbered top left 0, top right 1, bottom left 2, bottom right 3, so 3 - i is
        // the corner opposite i. At 45 degrees the sweep starts at 2, bottom left, and ends at 1,
        // top right.
        const int start = angle < 90 ? 2 : angle < 180 ? 3 : angle < 270 ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            // Red grows from 102 to 255 along the sweep, so it tells how far a corner has come.
            // The strict comparisons allow the ties of the whole quarters, such as both bottom
            // corners at 90 degrees.
            if (qRed(corner[start]) > qRed(corner[i]) || qRed(corner[3 - start]) < qRed(corner[i]))
                faults.append(QStringLiteral("%1 degrees: corner %2 is %3")
                                  .arg(angle)
                                  .arg(i)
                                  .arg(Describe(corner[i])));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestAngleGradient::systemColourReferenceDrawnAsItsLowBits() {
    FakePlatform platform;
    AngleGradient gradient(platform);
    const auto reference = static_cast<std::int32_t>(0x80000000u | 0x19u); // number 25
    gradient.SetColor1(reference);
    // At 0 degrees column 0 shows entry 0 of the table, which is Color1 unblended, so the pixel
    // read below is the reference's own colour: 0x19 = 25 in the red byte.
    gradient.SetAngle(0);
    const QImage image = gradient.Render(20, 10, 1.0);
    QCOMPARE(image.pixel(0, 5), qRgb(25, 0, 0));
}

void TestAngleGradient::veryLargeArea() {
    // 50000 squared passes 32 bits; the sweep must still draw one line per row.
    FakePlatform platform;
    const AngleGradient gradient(platform);
    // A tiny image is enough, since only the returned count is checked and the painter clips what
    // falls outside.
    QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    QCOMPARE(gradient.PaintGradientLines(painter, 50000, 50000), 2 * 50002);
}

void TestAngleGradient::drawKeepsTheBackground() {
    FakePlatform platform;
    AngleGradient gradient(platform);
    QWidget window;
    window.setObjectName(QStringLiteral("frmAbout"));

    window.resize(1, 40);
    // One pixel of width is too little to draw on. The lock history below holds two pairs for two
    // calls, so this refused call is expected to freeze and release as well.
    QVERIFY(!gradient.Draw(&window));
    QVERIFY(!window.autoFillBackground());

    window.resize(60, 40);
    QVERIFY(gradient.Draw(&window));
    // Redrawing was frozen for the painting, and released.
    QCOMPARE(platform.lockHistory, (QStringList{"frmAbout", "", "frmAbout", ""}));
    // What the window shows from now on, on every repaint.
    const QImage shown = window.grab().toImage();
    // 40 rows need 42 entries. At the default 90 degrees row y shows entry 40 - y, so row 39 has
    // entry 1 and row 0 entry 40.
    const std::vector<std::int32_t> table = Table(Blue, White, 42);
    QCOMPARE(shown.pixel(5, 39), Rgb(table[1]));
    QCOMPARE(shown.pixel(5, 0), Rgb(table[40]));
}

QTEST_MAIN(TestAngleGradient)
#include "test_angle_gradient.moc"
