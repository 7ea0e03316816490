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
    // The JavaScript names, in any letter case.
    row("midnightblue", "#191970");
    row("MidnightBlue", "#191970");
    row(" RebeccaPurple ", "refused");
    row("grey", "refused");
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
    row("rgb(1e999 2 3)", "refused");
    row("hsl(220rad 60% 50%)", "refused");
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
