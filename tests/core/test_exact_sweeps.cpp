// Sweeps of hsl() and hwb() codes against exact integer arithmetic: random codes with decimals
// of a tenth, saturations up to 300 % and lightnesses beyond 0..100 %, the channels worked out
// here over one common denominator, so that every exact half is known as one. The reader must
// give every one of them, halves rounded up.
#include "core/color_code_reader.h"

#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <random>

using namespace kromvi;

class TestExactSweeps : public QObject {
    Q_OBJECT
  private slots:
    void hsl();
    void hwb();
};

namespace {

// A value in tenths as the code writes it: 1225 is "122.5", -15 is "-1.5".
QString Tenths(int tenths) {
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(tenths);
    return sign + QString::number(magnitude / 10) + '.' + QString::number(magnitude % 10);
}

// A channel numerator / denominator (on 0..1) to its level: clipped, nearest, halves up.
int Level(std::int64_t numerator, std::int64_t denominator, bool& half) {
    const std::int64_t scaled = 255 * numerator;
    half = false;
    if (scaled <= 0)
        return 0;
    if (scaled >= 255 * denominator)
        return 255;
    half = (2 * scaled) % (2 * denominator) == denominator;
    return static_cast<int>((2 * scaled + denominator) / (2 * denominator));
}

// Where channel n of hue h (tenths of a degree) swings from the lightness: -300..300, in
// 300ths: max(-1, min(k - 3, 9 - k, 1)) with k = (n + h / 30) mod 12.
std::int64_t Swing(int n, int hue) {
    const std::int64_t k = (300 * n + hue) % 3600;
    return std::clamp<std::int64_t>(std::min(k - 900, 2700 - k), -300, 300);
}

struct Sweep {
    int cases = 0;
    int halves = 0;
    int failures = 0;

    void Check(const QString& text, const int (&levels)[3], const bool (&halves)[3]) {
        ++cases;
        if (halves[0] || halves[1] || halves[2])
            ++this->halves;
        const auto color = ReadColorCode(text.toStdString());
        if (color != std::optional(MakeRGB(levels[0], levels[1], levels[2])) && ++failures <= 5)
            qWarning("%s gives %d, %d, %d, not %d, %d, %d", qPrintable(text),
                     color ? color->Red : -1, color ? color->Green : -1, color ? color->Blue : -1,
                     levels[0], levels[1], levels[2]);
    }
    void Report(const char* what) const {
        qInfo("%s: %d codes, %d with an exact half", what, cases, halves);
    }
};

constexpr int Codes = 200000;
constexpr int Wheel[3] = {0, 8, 4};

} // namespace

void TestExactSweeps::hsl() {
    std::mt19937 random(34);
    std::uniform_int_distribution<int> hue(0, 3599), saturation(-100, 3000), lightness(-200, 1200);
    Sweep sweep;
    for (int i = 0; i < Codes; ++i) {
        const int h = hue(random);
        const int s = saturation(random);
        const int l = lightness(random);
        // In thousandths: l / 1000 - max(s, 0) / 1000 * min(l, 1000 - l) / 1000 * swing / 300,
        // all over 3 * 10^8.
        int levels[3];
        bool halves[3];
        for (int k = 0; k < 3; ++k) {
            const std::int64_t numerator = std::int64_t{l} * 300000 - std::int64_t{std::max(s, 0)} *
                                                                          std::min(l, 1000 - l) *
                                                                          Swing(Wheel[k], h);
            levels[k] = Level(numerator, 300000000, halves[k]);
        }
        sweep.Check("hsl(" + Tenths(h) + ' ' + Tenths(s) + "% " + Tenths(l) + "%)", levels, halves);
    }
    sweep.Report("hsl()");
    QCOMPARE(sweep.failures, 0);
    QVERIFY(sweep.halves > 0);
}

void TestExactSweeps::hwb() {
    std::mt19937 random(43);
    std::uniform_int_distribution<int> hue(0, 3599), share(0, 1000);
    Sweep sweep;
    for (int i = 0; i < Codes; ++i) {
        const int h = hue(random);
        const int w = share(random);
        const int b = share(random);
        int levels[3];
        bool halves[3];
        for (int k = 0; k < 3; ++k) {
            if (w + b >= 1000) {
                levels[k] = Level(w, w + b, halves[k]);
            } else {
                // ((300 - swing) / 600) * (1000 - w - b) / 1000 + w / 1000, over 600000.
                const std::int64_t numerator =
                    (300 - Swing(Wheel[k], h)) * (1000 - w - b) + std::int64_t{600} * w;
                levels[k] = Level(numerator, 600000, halves[k]);
            }
        }
        sweep.Check("hwb(" + Tenths(h) + ' ' + Tenths(w) + "% " + Tenths(b) + "%)", levels, halves);
    }
    sweep.Report("hwb()");
    QCOMPARE(sweep.failures, 0);
    QVERIFY(sweep.halves > 0);
}

QTEST_APPLESS_MAIN(TestExactSweeps)
#include "test_exact_sweeps.moc"
