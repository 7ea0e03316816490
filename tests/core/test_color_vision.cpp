// The colour-vision simulation and the closest-pair lines. The expected colours were worked out
// apart from the code under test, in double precision with halves rounded up, from the published
// matrices; the sweep below redoes that arithmetic here, written out step by step.

#include "core/color_vision.h"

#include <QtTest>
#include <cmath>

using namespace kromvi;

// Checks SimulateVision against fixed colours, against Reference over a grid of colours, and
// against properties that must hold for greys and for the whole RGB cube. It then checks
// MakeVisionTable, whose rows carry the simulated palette and a sentence on its closest pair, and
// finally DistanceText and ClosestPairLine on distances given by hand. Hex, Code and Palette turn
// "#RRGGBB" texts into colours and back, so that expectations and failures stay readable. The
// fixed colours are checked against Reference as well, which ties the grid test to known values.
Q_DECLARE_METATYPE(kromvi::ColorRGB)
Q_DECLARE_METATYPE(kromvi::MarkColors)

namespace {

// Skips the "#" and reads the rest as one number: "#FF8800" is 0xFF8800, split by shifts into 255,
// 136 and 0. The conversion result is not checked, so a mistyped code would quietly become black.
ColorRGB Hex(const char* code) {
    const unsigned value = QByteArray(code + 1).toUInt(nullptr, 16);
    return MakeRGB(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF),
                   static_cast<int>(value & 0xFF));
}

// Two digits padded with 0 for each channel. QString::arg writes hexadecimal in lower case, hence
// toUpper, as the expected codes are in capitals.
QString Code(const ColorRGB& c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.Red, 2, 16, QLatin1Char('0'))
        .arg(c.Green, 2, 16, QLatin1Char('0'))
        .arg(c.Blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The simulation as the method states it, one step a line.
double ToLinear(int value) {
    const double c = value / 255.0;
    // The sRGB curve is a straight line near black. The knee lies between levels 10 (10 / 255 =
    // 0.0392) and 11 (0.0431), so "#010203" runs entirely on this branch.
    if (c <= 0.04045)
        return c / 12.92;
    return std::pow((c + 0.055) / 1.055, 2.4);
}

int ToEncoded(double c) {
    // The matrices have negative entries and can leave 0..1, so the value is clipped in linear
    // light before encoding. Pure red in deuteranopia gives blue -0.02234, which becomes 0, the 00
    // in "#939300".
    if (c < 0)
        c = 0;
    if (c > 1)
        c = 1;
    const double e = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    const double scaled = e * 255;
    const double whole = std::floor(scaled);
    // Halves go up: 127.5 gives 128. Red in protanopia has linear 0.11238, about 94.2 after
    // encoding, so 94 or 5E; its blue, 0.00401, comes to about 12.96, so 13 or 0D.
    return static_cast<int>(scaled - whole >= 0.5 ? whole + 1 : whole);
}

// Decodes to linear light, applies the matrix for the vision, and encodes again. The weights of
// each row add up to 1, to within 0.00001, which is why a grey comes back as the same grey.
ColorRGB Reference(Vision vision, const ColorRGB& color) {
    const double r = ToLinear(color.Red);
    const double g = ToLinear(color.Green);
    const double b = ToLinear(color.Blue);
    double o[3] = {r, g, b};
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        // Red and green share one weighted sum, so they come out equal; wholeCubeStaysInRange
        // relies on this for both red-green cases.
        o[0] = o[1] = 0.11238 * r + 0.88762 * g;
        o[2] = 0.00401 * r - 0.00401 * g + b;
        break;
    case Vision::Deuteranopia:
        o[0] = o[1] = 0.29275 * r + 0.70725 * g;
        o[2] = -0.02234 * r + 0.02234 * g + b;
        break;
    case Vision::Tritanopia:
        // Tritanopia uses two matrices, chosen by the side of a plane the colour lies on. Red
        // gives 0.03901 and takes the first; green gives -0.02788 and takes the second, where its
        // blue of 1.12767 is clipped to FF. The three weights cancel for a grey, which lies on the
        // plane itself, and there both matrices agree to within 0.00001.
        if (0.03901 * r - 0.02788 * g - 0.01113 * b >= 0) {
            o[0] = 1.01277 * r + 0.13548 * g - 0.14826 * b;
            o[1] = -0.01243 * r + 0.86812 * g + 0.14431 * b;
            o[2] = 0.07589 * r + 0.80500 * g + 0.11911 * b;
        } else {
            o[0] = 0.93678 * r + 0.18979 * g - 0.12657 * b;
            o[1] = 0.06154 * r + 0.81526 * g + 0.12320 * b;
            o[2] = -0.37562 * r + 1.12767 * g + 0.24796 * b;
        }
        break;
    case Vision::Achromatopsia:
        // One weighted sum for all three channels, so the result is a grey. Pure red gives 0.2126,
        // which encodes to 7F.
        o[0] = o[1] = o[2] = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        break;
    }
    return MakeRGB(ToEncoded(o[0]), ToEncoded(o[1]), ToEncoded(o[2]));
}

// Marks count from 1, so the first code goes to index 1 and index 0 is not written. The callers
// pass six codes each.
MarkColors Palette(std::initializer_list<const char*> codes) {
    MarkColors colors;
    int mark = 1;
    for (const char* code : codes)
        colors[mark++] = Hex(code);
    return colors;
}

// Gives each mark the placeholder text. The expected lines say "Mark 2" and not this text, so the
// placeholder has to count as no name.
MarkNames UnnamedMarks() {
    MarkNames names;
    for (std::string& name : names)
        name = "Type a colour name";
    return names;
}

} // namespace

class TestColorVision : public QObject {
    Q_OBJECT

  private slots:
    void simulatedColours_data();
    void simulatedColours();
    void sweepAgreesWithTheMethod();
    void greysStayTheSameGrey();
    void wholeCubeStaysInRange();
    void closestPairLines_data();
    void closestPairLines();
    void distanceRoundsDownAndVerdictUsesTheExactDistance_data();
    void distanceRoundsDownAndVerdictUsesTheExactDistance();
    void namesAndNumbersInTheLine();
};

void TestColorVision::simulatedColours_data() {
    // A ColorRGB can be a column and be fetched again only because its metatype is declared at the
    // top; MarkColors needs the same further down.
    QTest::addColumn<ColorRGB>("color");
    // The order must match the visions array in simulatedColours, which picks the expected code by
    // index.
    QTest::addColumn<QStringList>("seen"); // protanopia, deuteranopia, tritanopia, achromatopsia
    const auto row = [](const char* code, QStringList seen) {
        QTest::newRow(code) << Hex(code) << seen;
    };
    row("#FF0000", {"#5E5E0D", "#939300", "#FF004E", "#7F7F7F"});
    row("#00FF00", {"#F2F200", "#DBDB29", "#79E9FF", "#DCDCDC"});
    row("#0000FF", {"#0000FF", "#0000FF", "#006288", "#4C4C4C"});
    row("#FFFF00", {"#FFFF00", "#FFFF00", "#FFEEF1", "#F7F7F7"});
    row("#00FFFF", {"#F2F2FF", "#DBDBFF", "#47F8FF", "#E5E5E5"});
    row("#FF00FF", {"#5E5EFF", "#9393FC", "#EF667A", "#919191"});
    row("#000000", {"#000000", "#000000", "#000000", "#000000"});
    row("#FFFFFF", {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"});
    row("#808080", {"#808080", "#808080", "#808080", "#808080"});
    row("#3366CC", {"#6262CC", "#5B5BCC", "#007792", "#6B6B6B"});
    row("#FF8800", {"#9C9C0A", "#B6B600", "#FF7C8F", "#A7A7A7"});
    row("#123456", {"#313156", "#2D2D56", "#013845", "#333333"});
    row("#800080", {"#2B2B80", "#47477F", "#782F3A", "#464646"});
    row("#C0FFEE", {"#F9F9EE", "#EFEFEF", "#C8FAFF", "#F2F2F2"});
    // Below the linear segment's knee.
    row("#010203", {"#020203", "#020203", "#010203", "#020202"});
}

void TestColorVision::simulatedColours() {
    QFETCH(ColorRGB, color);
    QFETCH(QStringList, seen);
    // Normal vision must hand the colour back unchanged; it has no entry in the seen list.
    QCOMPARE(Code(SimulateVision(Vision::Normal, color)), Code(color));
    const Vision visions[] = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                              Vision::Achromatopsia};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Code(SimulateVision(visions[i], color)), seen[i]);
        // Holds the reference to the same fixed codes, so an error in its matrices shows here and
        // not as a puzzling mismatch in the sweep.
        QCOMPARE(Code(Reference(visions[i], color)), seen[i]);
    }
}

void TestColorVision::sweepAgreesWithTheMethod() {
    // Every fifth level of each channel, and its neighbours, where rounding and the knees of the
    // curves are most likely to slip.
    QList<int> levels;
    for (int v = 0; v <= 255; v += 5) {
        levels << v;
        // 255 is itself a multiple of 5, and its neighbour 256 is no channel level. This leaves
        // 103 levels: 52 multiples and 51 neighbours.
        if (v + 1 <= 255)
            levels << v + 1;
    }
    for (Vision vision : Visions) {
        for (int r : levels) {
            for (int g : levels) {
                for (int b : levels) {
                    const ColorRGB c = MakeRGB(r, g, b);
                    const ColorRGB seen = SimulateVision(vision, c);
                    // More than a million colours are compared for each vision, so the message is
                    // put together only on a mismatch. QFAIL returns from the function, so the
                    // first mismatch ends the sweep.
                    if (!(seen == Reference(vision, c)))
                        QFAIL(qPrintable(QStringLiteral("%1 in %2: %3, the method gives %4")
                                             .arg(Code(c), VisionName(vision), Code(seen),
                                                  Code(Reference(vision, c)))));
                }
            }
        }
    }
}

void TestColorVision::greysStayTheSameGrey() {
    for (Vision vision : Visions) {
        for (int v = 0; v <= 255; ++v) {
            const ColorRGB grey = MakeRGB(v, v, v);
            // Compared exactly, at all 256 levels: the small error in the matrices' row sums must
            // not move any level across a rounding boundary.
            const ColorRGB seen = SimulateVision(vision, grey);
            if (!(seen == grey))
                QFAIL(qPrintable(QStringLiteral("%1 in %2 became %3")
                                     .arg(Code(grey), VisionName(vision), Code(seen))));
        }
    }
}

// Visits all 16,777,216 colours for each vision, without Reference. It checks only what can be
// told from the result alone, so it also covers the levels the sweep leaves out.
void TestColorVision::wholeCubeStaysInRange() {
    for (Vision vision : Visions) {
        for (int r = 0; r <= 255; ++r) {
            for (int g = 0; g <= 255; ++g) {
                for (int b = 0; b <= 255; ++b) {
                    const ColorRGB seen = SimulateVision(vision, MakeRGB(r, g, b));
                    const bool inRange = seen.Red >= 0 && seen.Red <= 255 && seen.Green >= 0 &&
                                         seen.Green <= 255 && seen.Blue >= 0 && seen.Blue <= 255;
                    const bool grey = seen.Red == seen.Green && seen.Green == seen.Blue;
                    // No colour left in achromatopsia; the first two rows of the red-green
                    // dichromacies are equal, so red and green are always equal there.
                    const bool shape =
                        vision == Vision::Achromatopsia ? grey
                        : vision == Vision::Protanopia || vision == Vision::Deuteranopia
                            ? seen.Red == seen.Green
                            : true;
                    // Tritanopia and normal vision have no fixed relation between channels, so
                    // only the range counts for them.
                    if (!inRange || !shape)
                        QFAIL(qPrintable(QStringLiteral("%1 in %2: %3, %4, %5")
                                             .arg(Code(MakeRGB(r, g, b)), VisionName(vision))
                                             .arg(seen.Red)
                                             .arg(seen.Green)
                                             .arg(seen.Blue)));
                }
            }
        }
    }
}

void TestColorVision::closestPairLines_data() {
    QTest::addColumn<MarkColors>("colors");
    // The lines stand in the order of table.rows: normal, protanopia, deuteranopia, tritanopia,
    // achromatopsia.
    QTest::addColumn<QStringList>("lines"); // one for each row, normal vision first
    QTest::newRow("default palette")
        << Palette({"#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF"})
        << QStringList{
               "Closest: Mark 2 and Mark 3, 0.192: stay apart.",
               "Closest: Mark 2 and Mark 3, 0.038: are hard to tell apart.",
               "Closest: Mark 2 and Mark 3, 0.108: stay apart.",
               "Closest: Mark 3 and Mark 4, 0.046: are hard to tell apart.",
               "Closest: Mark 3 and Mark 4, 0.027: are hard to tell apart.",
           };
    // Red and green keep apart for protanopia through their lightness alone.
    QTest::newRow("red and green")
        << Palette({"#FF0000", "#00FF00", "#FF0000", "#00FF00", "#FF0000", "#00FF00"})
        << QStringList{
               "Closest: Mark 1 and Mark 2, 0.519: stay apart.",
               "Closest: Mark 1 and Mark 2, 0.475: stay apart.",
               "Closest: Mark 1 and Mark 2, 0.225: stay apart.",
               "Closest: Mark 1 and Mark 2, 0.431: stay apart.",
               "Closest: Mark 1 and Mark 2, 0.298: stay apart.",
           };
    // Every pair of neighbours is as far apart in every row: the tie goes to the first of the
    // nearest pairs, the lightest two.
    const QString greys = QStringLiteral("Closest: Mark 5 and Mark 6, 0.154: stay apart.");
    QTest::newRow("six greys") << Palette({"#000000", "#333333", "#666666", "#999999", "#CCCCCC",
                                           "#FFFFFF"})
                               << QStringList{greys, greys, greys, greys, greys};
    // Marks 1 and 2 were chosen equal and are not compared; mark 2 ties with mark 1 everywhere
    // else, and the tie goes to mark 1.
    QTest::newRow("two equal marks")
        << Palette({"#3366CC", "#3366CC", "#FF8800", "#008000", "#800080", "#C0FFEE"})
        << QStringList{
               "Closest: Mark 1 and Mark 5, 0.227: stay apart.",
               "Closest: Mark 3 and Mark 4, 0.115: stay apart.",
               "Closest: Mark 1 and Mark 5, 0.133: stay apart.",
               "Closest: Mark 1 and Mark 4, 0.028: are hard to tell apart.",
               "Closest: Mark 1 and Mark 4, 0.006: look the same.",
           };
    // With all six marks equal there is no pair left to compare, so each row carries this sentence
    // in place of a distance.
    const QString none = QStringLiteral("Fewer than two different colours.");
    QTest::newRow("a single colour")
        << Palette({"#3366CC", "#3366CC", "#3366CC", "#3366CC", "#3366CC", "#3366CC"})
        << QStringList{none, none, none, none, none};
}

void TestColorVision::closestPairLines() {
    QFETCH(MarkColors, colors);
    QFETCH(QStringList, lines);
    const VisionTable table = MakeVisionTable(colors, UnnamedMarks());
    QStringList shown;
    for (const VisionRow& row : table.rows) {
        shown << QString::fromStdString(row.line);
        // Each row must hold the simulated colour under the same mark number as the palette, since
        // the line refers to marks by that number.
        for (int mark = 1; mark <= MarkCount; ++mark)
            QCOMPARE(row.colors[mark], SimulateVision(row.vision, colors[mark]));
    }
    // Comparing the whole lists also catches a missing, extra or misplaced row.
    QCOMPARE(shown, lines);
    QCOMPARE(table.rows[0].colors, colors);
}

// The verdicts split at 0.02 and 0.05, and a distance exactly on a threshold belongs to the side
// above it. std::nextafter gives the closest double below, which ordinary rounding to three
// decimals would show as 0.020 or 0.050.
void TestColorVision::distanceRoundsDownAndVerdictUsesTheExactDistance_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    // Just under a threshold reads as the threshold's three decimals, and keeps the verdict of
    // the side it is on.
    QTest::newRow("under 0.02") << std::nextafter(0.02, 0.0) << "0.019"
                                << "look the same";
    QTest::newRow("0.02") << 0.02 << "0.020"
                          << "are hard to tell apart";
    QTest::newRow("under 0.05") << std::nextafter(0.05, 0.0) << "0.049"
                                << "are hard to tell apart";
    QTest::newRow("0.05") << 0.05 << "0.050"
                          << "stay apart";
    QTest::newRow("0.0129999") << 0.0129999 << "0.012"
                               << "look the same";
    QTest::newRow("black to white") << 1.0 << "1.000"
                                    << "stay apart";
    // Cut, not rounded: 1.2345 stays 1.234. Distances above 1 are written the same way.
    QTest::newRow("over one") << 1.2345 << "1.234"
                              << "stay apart";
    QTest::newRow("zero") << 0.0 << "0.000"
                          << "look the same";
}

void TestColorVision::distanceRoundsDownAndVerdictUsesTheExactDistance() {
    QFETCH(double, distance);
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    QCOMPARE(QString::fromStdString(DistanceText(distance)), text);
    // The pair is made by hand, so the distance reaches the sentence exactly as given, without any
    // palette or search for the nearest marks.
    const QString line =
        QString::fromStdString(ClosestPairLine(ClosestPair{2, 3, distance}, UnnamedMarks()));
    QCOMPARE(line, QStringLiteral("Closest: Mark 2 and Mark 3, %1: %2.").arg(text, verdict));
}

void TestColorVision::namesAndNumbersInTheLine() {
    MarkNames names = UnnamedMarks();
    names[2] = "Sky";
    // An empty name falls back to the mark's number just as the placeholder does, while a typed
    // name such as "Sky" replaces it.
    names[5] = "";
    QCOMPARE(QString::fromStdString(ClosestPairLine(ClosestPair{2, 5, 0.1}, names)),
             QStringLiteral("Closest: Sky and Mark 5, 0.100: stay apart."));
    // No pair at all gives the sentence for too few colours; the names play no part in it.
    QCOMPARE(QString::fromStdString(ClosestPairLine(std::nullopt, names)),
             QStringLiteral("Fewer than two different colours."));
    QCOMPARE(QString::fromUtf8(VisionName(Vision::Normal)), QStringLiteral("Normal vision"));
}

QTEST_APPLESS_MAIN(TestColorVision)
#include "test_color_vision.moc"
