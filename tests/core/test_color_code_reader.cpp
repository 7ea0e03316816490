#include "core/color_code_reader.h"

#include <QtTest>

using namespace kromvi;

class TestColorCodeReader : public QObject {
    Q_OBJECT
  private slots:
    void read_data();
    void read();
};

namespace {
// The colour a row expects, as #RRGGBB, or "refused".
QString Describe(const std::optional<ColorRGB>& color) {
    if (!color)
        return QStringLiteral("refused");
    return QString::asprintf("#%02X%02X%02X", color->Red, color->Green, color->Blue);
}
} // namespace

void TestColorCodeReader::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    const auto row = [](const char* text, const char* colour) {
        // The row's name shows the white space it holds.
        const QByteArray tag =
            QByteArray(text).replace('\t', "\\t").replace('\r', "\\r").replace('\n', "\\n");
        QTest::newRow(tag.constData()) << QString::fromUtf8(text) << QString::fromLatin1(colour);
    };
    // Kromvi's six notations, upper and lower case, with the spaces and ";" a copy brings along.
    row("#3366CC", "#3366CC");
    row("#3366cc", "#3366CC");
    row("&H00CC6633&", "#3366CC");
    row("&h00cc6633&", "#3366CC");
    row("= RGB(51, 102, 204)", "#3366CC");
    row("RGB(51,102,204)", "#3366CC");
    row("=RGB(51,102,204)", "#3366CC");
    row("0x00cc6633", "#3366CC");
    row("0X00CC6633", "#3366CC");
    row("$00CC6633", "#3366CC");
    row("13395507", "#3366CC");
    row("  #3366CC;\r\n", "#3366CC");
    row("\t= RGB(51, 102, 204) ;", "#3366CC");
    row("#191970", "#191970");
    row("&H00701919&", "#191970");
    row("0x00701919", "#191970");
    row("$00701919", "#191970");
    row("7346457", "#191970");
    row("0", "#000000");
    row("16777215", "#FFFFFF");
    row("255", "#FF0000");
    // A plain integer of six digits is the Access code, blue-green-red.
    row("336699", "#3B2305");
    // CSS hexadecimal codes; the alpha digits are read and ignored.
    row("#36C", "#3366CC");
    row("#36c8", "#3366CC");
    row("#3366CC80", "#3366CC");
    // rgb() and rgba(), comma and blank syntax, numbers and percentages.
    row("rgb(51, 102, 204)", "#3366CC");
    row("rgb(51 102 204)", "#3366CC");
    row("rgba(51, 102, 204, 0.5)", "#3366CC");
    row("rgb(51 102 204 / 50%)", "#3366CC");
    row("rgb(20%, 40%, 80%)", "#3366CC");
    row("RGBA(20% 40% 80% / .5);", "#3366CC");
    row("rgb(+51 1.02e2 204.0)", "#3366CC");
    // Outside sRGB: clipped; halves upwards.
    row("rgb(300 -5 12.5)", "#FF000D");
    row("rgb(12.49 0 0)", "#0C0000");
    // hsl(), hsla(), hwb(): degrees, "deg" or turns.
    row("hsl(220, 60%, 50%)", "#3366CC");
    row("hsl(220deg 60% 50%)", "#3366CC");
    row("hsla(220, 60%, 50%, 1)", "#3366CC");
    row("hsl(-140 60% 50% / 0.3)", "#3366CC");
    row("hsl(0.5turn 50% 50%)", "#40BFBF");
    row("HSL(0, 0%, 50.2%)", "#808080");
    row("hwb(220 20% 20%)", "#3366CC");
    row("hwb(0 60% 60%)", "#808080");
    // oklch() and oklab(), lightness as a number or a percentage.
    row("oklch(0.5325 0.16787 262.29)", "#3366CC");
    row("oklch(53.25% 0.16787 262.29deg)", "#3366CC");
    row("oklch(62.8% 0.2577 29.23)", "#FF0000");
    row("oklch(0.628 0.25768 29.23 / 0.5)", "#FF0000");
    row("oklab(0.628 0.2249 0.1258)", "#FF0000");
    row("oklab(62.8% 56.22% 31.46%)", "#FF0000");
    row("oklch(0.7 0.4 150)", "#00D600");
    row("oklch(1 0 0)", "#FFFFFF");
    row("oklch(0 0 0)", "#000000");
    // Exact halves round upwards, however the decimals of the text add up.
    row("hwb(120 30% 50%)", "#4D804D");
    row("hsl(122 75% 40%)", "#1AB31F");
    row("hwb(0 17.4% 84.6%)", "#2C2C2C");
    row("hsl(10 100% 50%)", "#FF2B00");
    row("rgb(50% 0 0)", "#800000");
    row("rgb(127.5 0 0)", "#800000");
    row("rgb(127.499999999999999999999999999999 0 0)", "#7F0000");
    row("rgb(127.500000000000000000000000000001 0 0)", "#800000");
    row("color(srgb 0.3 0.5 0.0019607843137254902)", "#4D8001");
    // Saturation and lightness take part in the conversion unclamped; the channels are clipped.
    row("hsl(0 200% 25%)", "#BF0000");
    row("hsl(0 300% 120%)", "#99FFFF");
    row("hsl(0 -50% 40%)", "#666666");
    row("hsl(120 30 50)", "#59A659");
    // Numbers of any size are clamped; digits beyond what a colour tells apart do not matter.
    row("rgb(1e999 2 3)", "#FF0203");
    row("rgb(-1e999 1e-999 3)", "#000003");
    row("hsl(1e400 100% 50%)", "#FF0000");
    row("hsl(-1e101 100% 50%)", "#FF0000");
    row("hsl(1e99 100% 50%)", "#AA00FF");
    row("hsl(1e400deg2 100% 50%)", "refused");
    row("hsl(-1e-400 100% 50%)", "#FF0000");
    // Hues in every unit.
    row("hsl(3.14159265358979rad 100% 50%)", "#00FFFF");
    row("hsl(200grad 100% 50%)", "#00FFFF");
    row("hsl(0.5TURN 100% 50%)", "#00FFFF");
    row("hsl(-0.25turn 100% 50%)", "#8000FF");
    row("hsl(220rad 60% 50%)", "#CC4033");
    // none is 0, in the blank syntax only.
    row("rgb(none 102 204)", "#0066CC");
    row("hsl(none 60% 50% / none)", "#CC3333");
    row("hwb(none none none)", "#FF0000");
    row("rgb(none, 102, 204)", "refused");
    row("rgb(51, 102, 204, none)", "refused");
    // lab() and lch(): CIE Lab (D50); oklab() and oklch() as before.
    row("lab(50 0 0)", "#777777");
    row("lab(50% 0 0)", "#777777");
    row("lab(53.24 80.09 67.2)", "#FA0007");
    row("lch(53.24 104.55 40)", "#FA0007");
    row("lch(53.24% 69.7% 40deg / 0.5)", "#FA0007");
    row("lab(150 0 0)", "#FFFFFF");
    row("lab(-10 0 0)", "#000000");
    row("lch(50 -20 0)", "#777777");
    // color() in its spaces.
    row("color(srgb 0.2 0.4 0.8)", "#3366CC");
    row("color(srgb 20% 40% 80% / 0.5)", "#3366CC");
    row("color(display-p3 1 0 0)", "#FF0000");
    row("color(display-p3 0.5 0.6 0.7)", "#799AB5");
    row("color(xyz 0.4124 0.2126 0.0193)", "#FF0000");
    row("color(xyz-d50 0.5 0.5 0.5)", "#BEB9CF");
    row("color(srgb-linear 1 none 0)", "#FF0000");
    // The JavaScript names, in any letter case.
    row("midnightblue", "#191970");
    row("MidnightBlue", "#191970");
    // The named colours of CSS beyond them: the alternative spellings and rebeccapurple.
    row(" RebeccaPurple ", "#663399");
    row("grey", "#808080");
    row("LightGray", "#D3D3D3");
    row("DARKSLATEGREY", "#2F4F4F");
    row("slategrey;", "#708090");
    // Keywords that name no one colour.
    row("transparent", "refused");
    row("currentColor", "refused");
    row("CanvasText", "refused");
    row("greyish", "refused");
    // Refused: broken codes, two codes, nothing.
    row("#12345", "refused");
    row("#3366CG", "refused");
    row("rgb(1, 2)", "refused");
    row("rgb(1, 2, 3, 4, 5)", "refused");
    row("rgb(1 2 3 4)", "refused");
    row("rgb(1, 2 3)", "refused");
    row("rgb(1 2 3 /)", "refused");
    row("rgb(1deg 2 3)", "refused");
    row("rgb(1 2 3 / 1deg)", "refused");
    row("rgb (1 2 3)", "refused");
    row("rgb(1 2 3", "refused");
    row("rgb(1 2 3))", "refused");
    row("rgb(inf 2 3)", "refused");
    row("rgb(. 2 3)", "refused");
    row("rgb(1e 2 3)", "refused");
    row("hsl(220 60% 50% 1)", "refused");
    // Not one colour, or not here: calculations, relative colours, mixtures, other spaces.
    row("rgb(calc(255) 0 0)", "refused");
    row("calc(1)", "refused");
    row("rgb(from red r g b)", "refused");
    row("hsl(from #3366CC h s l)", "refused");
    row("color-mix(in srgb, red, blue)", "refused");
    row("color(srgb 1 0 0 0)", "refused");
    row("color(srgb 1 0)", "refused");
    row("color(cmyk 1 0 0)", "refused");
    row("color(srgb, 1, 0, 0)", "refused");
    row("color(1 0 0)", "refused");
    row("color(srgb 1deg 0 0)", "refused");
    row("lab(50, 0, 0)", "refused");
    row("lch(50 0 0 0)", "refused");
    row("lab(50 0deg 0)", "refused");
    row("oklch(0.5, 0.1, 20)", "refused");
    row("hwb(120, 30%, 50%)", "refused");
    row("device-cmyk(0 0 0 1)", "refused");
    row("cmyk(0 0 0 0)", "refused");
    row("#3366CC #FFFFFF", "refused");
    row("#3366CC;#FFFFFF", "refused");
    row("red blue", "refused");
    row("#3366CC;;", "refused");
    row("3366CC", "refused");
    row("16777216", "refused");
    row("-1", "refused");
    row("&H80000005&", "refused");
    row("&H00CC6633", "refused");
    row("0x0cc6633", "refused");
    row("$CC6633", "refused");
    row("= RGB(51, 102)", "refused");
    row("= HSL(220, 60%, 50%)", "refused");
    row("", "refused");
    row(" \t\r\n", "refused");
    row(";", "refused");
    row("#", "refused");
}

void TestColorCodeReader::read() {
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QCOMPARE(Describe(ReadColorCode(text.toStdString())), colour);
}

QTEST_APPLESS_MAIN(TestColorCodeReader)
#include "test_color_code_reader.moc"
