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
