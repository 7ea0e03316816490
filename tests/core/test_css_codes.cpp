#include "core/color_code_reader.h"
#include "core/css_codes.h"

#include <QtTest>
#include <clocale>
#include <locale>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::CssForm)

class TestCssCodes : public QObject {
    Q_OBJECT
  private slots:
    void texts_data();
    void texts();
    // The same texts with the C and C++ locales set to one that writes a decimal comma.
    void textsUnderDecimalComma_data() { texts_data(); }
    void textsUnderDecimalComma();
    void cleanup();
    // Every colour's hsl() values are the exact ones rounded to a tenth, halves upwards.
    void hslRoundsHalvesUp();
    // Every colour, written in each form and read back, is the same colour.
    void roundTrip_data();
    void roundTrip();
};

void TestCssCodes::texts_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch");
    QTest::newRow("#3366CC") << 51 << 102 << 204 << "rgb(51, 102, 204)"
                             << "hsl(220, 60%, 50%)"
                             << "oklch(0.5325 0.16787 262.29)";
    // Greys: hue and saturation 0, and no hue for a chroma that shows as 0.
    QTest::newRow("black") << 0 << 0 << 0 << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)"
                           << "oklch(0 0 0)";
    QTest::newRow("white") << 255 << 255 << 255 << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)"
                           << "oklch(1 0 0)";
    QTest::newRow("grey 128") << 128 << 128 << 128 << "rgb(128, 128, 128)"
                              << "hsl(0, 0%, 50.2%)"
                              << "oklch(0.5999 0 0)";
    QTest::newRow("red") << 255 << 0 << 0 << "rgb(255, 0, 0)"
                         << "hsl(0, 100%, 50%)"
                         << "oklch(0.628 0.25768 29.23)";
    // Hues just under a full turn stay under 360.
    QTest::newRow("255,0,1") << 255 << 0 << 1 << "rgb(255, 0, 1)"
                             << "hsl(359.8, 100%, 50%)"
                             << "oklch(0.628 0.25765 29.18)";
    // Exact halves, rounded upwards: saturation 6.25 %, hue 2.25 degrees.
    QTest::newRow("#110F0F") << 17 << 15 << 15 << "rgb(17, 15, 15)"
                             << "hsl(0, 6.3%, 6.3%)"
                             << "oklch(0.1709 0.00335 17.49)";
    QTest::newRow("#F00900") << 240 << 9 << 0 << "rgb(240, 9, 0)"
                             << "hsl(2.3, 100%, 47.1%)"
                             << "oklch(0.6015 0.24449 29.55)";
    QTest::newRow("midnightblue") << 25 << 25 << 112 << "rgb(25, 25, 112)"
                                  << "hsl(240, 63.5%, 26.9%)"
                                  << "oklch(0.2881 0.14363 272.76)";
}

void TestCssCodes::texts() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QFETCH(QString, oklch);
    const ColorRGB color = MakeRGB(red, green, blue);
    QCOMPARE(QString::fromStdString(CssCodeText(CssForm::Rgb, color)), rgb);
    QCOMPARE(QString::fromStdString(CssCodeText(CssForm::Hsl, color)), hsl);
    QCOMPARE(QString::fromStdString(CssCodeText(CssForm::Oklch, color)), oklch);
    for (const QString& text : {rgb, hsl, oklch})
        QCOMPARE(ReadColorCode(text.toStdString()), std::optional(color));
}

void TestCssCodes::textsUnderDecimalComma() {
    // The build makes the locale (tests/core/CMakeLists.txt) and the test finds it via LOCPATH.
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
    std::locale::global(std::locale("de_DE.UTF-8"));
    QCOMPARE(std::localeconv()->decimal_point, ",");
    texts();
}

void TestCssCodes::cleanup() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

namespace {
// A number of the written text in tenths: "22.6" is 226. `at` moves past it and what follows.
int TenthsAt(const std::string& text, std::size_t& at) {
    int tenths = 0;
    for (; std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        tenths = tenths * 10 + (text[at] - '0');
    tenths *= 10;
    if (text[at] == '.') {
        tenths += text[at + 1] - '0';
        at += 2;
    }
    return tenths;
}

// An exact value in tenths as numerator / denominator, and the tenths written for it.
struct Written {
    std::int64_t numerator;
    std::int64_t denominator;
    int tenths;
};
} // namespace

void TestCssCodes::hslRoundsHalvesUp() {
#ifdef KROMVI_SLOW_BUILD
    constexpr int stride = 37;
#else
    constexpr int stride = 1;
#endif
    long long halves[3] = {};
    int failures = 0;
    for (int packed = 0; packed < 1 << 24; packed += stride) {
        const ColorRGB c = Unpack(packed);
        const std::string text = CssCodeText(CssForm::Hsl, c);
        std::size_t at = 4; // after "hsl("
        const int hue = TenthsAt(text, at);
        at += 2; // ", "
        const int saturation = TenthsAt(text, at);
        at += 3; // "%, "
        const int lightness = TenthsAt(text, at);
        // The definitions of HSL, in tenths of a degree and of a percent.
        const int high = std::max({c.Red, c.Green, c.Blue});
        const int low = std::min({c.Red, c.Green, c.Blue});
        const int span = high - low;
        Written values[3] = {
            {0, 1, hue}, {0, 1, saturation}, {(high + low) * 1000, 510, lightness}};
        if (span > 0) {
            values[1].numerator = span * 1000;
            values[1].denominator = 255 - std::abs(high + low - 255);
            std::int64_t degrees = 0; // times span, in tenths
            if (high == c.Red)
                degrees = 600 * (c.Green - c.Blue) + (c.Green < c.Blue ? 3600 * span : 0);
            else if (high == c.Green)
                degrees = 600 * (c.Blue - c.Red) + 1200 * span;
            else
                degrees = 600 * (c.Red - c.Green) + 2400 * span;
            values[0].numerator = degrees;
            values[0].denominator = span;
            // A hue that rounds to a full turn is written 0.
            if (hue == 0 && 2 * degrees > span)
                values[0].tenths = 3600;
        }
        for (int k = 0; k < 3; ++k) {
            const Written& v = values[k];
            // Nearest and halves upwards: -1/2 < written - exact <= 1/2.
            const std::int64_t twiceError = 2 * (v.tenths * v.denominator - v.numerator);
            if (twiceError == v.denominator)
                ++halves[k];
            if ((twiceError <= -v.denominator || twiceError > v.denominator) && ++failures <= 5)
                qWarning("%s: value %d is not %lld/%lld to a tenth", text.c_str(), k,
                         static_cast<long long>(v.numerator),
                         static_cast<long long>(v.denominator));
        }
    }
    qInfo("exact halves rounded up: hue %lld, saturation %lld, lightness %lld", halves[0],
          halves[1], halves[2]);
    QCOMPARE(failures, 0);
    // Both kinds of value meet exact halves (#110F0F above is one), so the check saw them.
    QVERIFY(halves[0] > 0 && halves[1] > 0);
}

void TestCssCodes::roundTrip_data() {
    QTest::addColumn<CssForm>("form");
    QTest::newRow("rgb") << CssForm::Rgb;
    QTest::newRow("hsl") << CssForm::Hsl;
    QTest::newRow("oklch") << CssForm::Oklch;
}

void TestCssCodes::roundTrip() {
    QFETCH(CssForm, form);
#ifdef KROMVI_SLOW_BUILD
    // Under the sanitizers the whole loop takes minutes (every 7th colour: 40 s of CPU time).
    // Every 37th colour still gives every channel all of its 256 values.
    constexpr int stride = 37;
#else
    constexpr int stride = 1;
#endif
    int failures = 0;
    for (int packed = 0; packed < 1 << 24; packed += stride) {
        const ColorRGB color = Unpack(packed);
        const std::string text = CssCodeText(form, color);
        if (ReadColorCode(text) != color && ++failures <= 5)
            qWarning("%s does not read back as %d, %d, %d", text.c_str(), color.Red, color.Green,
                     color.Blue);
    }
    QCOMPARE(failures, 0);
}

QTEST_APPLESS_MAIN(TestCssCodes)
#include "test_css_codes.moc"
