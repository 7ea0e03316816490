/*
 * Checks contrast ratios between colours, and the text, spoken sentences, table and grid of pairs
 * built from them. Fixed examples pin the arithmetic and wording first; the later tests then use
 * ContrastRatio itself as the reference for table rows and grid cells. One rule runs through the
 * checks: a shown figure or level must not claim more than the exact ratio reaches, so many
 * samples sit a hair to one side of a threshold. The tests share no colours or results, but one of
 * them changes the process-wide locales and has to put them back before the next one runs.
 */
#include "core/color_core.h"
#include "core/contrast.h"
#include "core/contrast_pairs.h"
#include "core/contrast_table.h"

#include <QLocale>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <locale>

using namespace kromvi;

// Test tables keep their values as QVariant, so addColumn and QFETCH need ColorRGB known to the
// meta-type system. The macro has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(kromvi::ColorRGB)

namespace {

// Skips the "#" and splits one base-16 number: "#3366CC" gives 0x33, 0x66 and 0xCC. The red part
// is not masked, so a code must have no more than six digits. Digits that cannot be read give 0,
// which is black, with no error.
ColorRGB Hex(const char* code) {
    const unsigned value = QByteArray(code + 1).toUInt(nullptr, 16);
    return MakeRGB(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
}

// The five results as the window's order reads them: "P" pass, "F" fail.
QString Results(double ratio) {
    // One letter per entry, in the order of ContrastCriteria, so reordering that list changes
    // every expected string in ratios_data.
    QString results;
    for (const ContrastCriterion& criterion : ContrastCriteria)
        results += Passes(ratio, criterion) ? 'P' : 'F';
    return results;
}

// A decimal comma in every place a number could be formatted: the C library, the C++ streams and
// Qt. The C library needs a locale installed on the machine; the others always switch.
class CommaLocale {
  public:
    // The C++ locale is copied before the body replaces it, as the destructor needs the old one.
    CommaLocale() : before_(std::locale()) {
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
        };
        // The new locale takes ownership of the facet and deletes it with the last locale that
        // uses it, so there is no delete here.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
        // setlocale returns null and changes nothing for a locale that is not installed, so the
        // loop stops at the first name that works. If none does, the C library keeps its current
        // decimal sign and only the streams and Qt use a comma.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_NUMERIC, name))
                break;
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~CommaLocale() {
        std::locale::global(before_);
        // Only the C++ locale was saved. The C library and Qt go back to the fixed "C" settings,
        // whatever they had before.
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::c());
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

  private:
    std::locale before_;
};

} // namespace

// Qt Test finds the tests through the private slots and pairs each one with its table by name:
// ratios_data fills the rows that ratios runs on. Rename both together.
class TestContrast : public QObject {
    Q_OBJECT

  private slots:
    void ratios_data();
    void ratios();
    void formatter_data();
    void formatter();
    void shownRatioNeverPassesMoreThanTheExactOne();
    void table_data();
    void table();
    void rowInWords();
    void allPairsOfTheDefaultPalette();
    void allPairsLevelsNeverOverstate();
};

void TestContrast::ratios_data() {
    QTest::addColumn<ColorRGB>("a");
    QTest::addColumn<ColorRGB>("b");
    QTest::addColumn<double>("ratio"); // to three decimals
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("results"); // AA, AAA, AA Large, AAA Large, Graphics
    const ColorRGB white = Hex("#FFFFFF");
    // The two greys sit on either side of 4.5, where AA and AAA Large turn together: "FFPFP"
    // becomes "PFPPP". AAA needs 7 and fails for both.
    QTest::newRow("#777777 just fails AA") << Hex("#777777") << white << 4.478 << "4.47:1"
                                           << "FFPFP";
    QTest::newRow("#767676 just passes AA") << Hex("#767676") << white << 4.542 << "4.54:1"
                                            << "PFPPP";
    QTest::newRow("#959595 just fails graphics") << Hex("#959595") << white << 2.995 << "2.99:1"
                                                 << "FFFFF";
    QTest::newRow("#949494 just passes graphics") << Hex("#949494") << white << 3.033 << "3.03:1"
                                                  << "FFPFP";
    QTest::newRow("black on white") << Hex("#000000") << white << 21.0 << "21.00:1"
                                    << "PPPPP";
    QTest::newRow("a colour against itself") << Hex("#3366CC") << Hex("#3366CC") << 1.0 << "1.00:1"
                                             << "FFFFF";
    // The text is cut off, not rounded: 3.189 would round to 3.19 but shows as 3.18.
    QTest::newRow("red against cyan") << Hex("#FF0000") << Hex("#00FFFF") << 3.189 << "3.18:1"
                                      << "FFPFP";
    // Channel 10 is 10/255 = 0.0392, low enough for the linear part of the sRGB curve: 0.0392 /
    // 12.92 = 0.00304. Against black the ratio is (0.00304 + 0.05) / 0.05 = 1.061.
    QTest::newRow("dark channels on the straight part of the curve")
        << Hex("#0A0A0A") << Hex("#000000") << 1.061 << "1.06:1"
        << "FFFFF";
    QTest::newRow("blue on yellow") << Hex("#0000FF") << Hex("#FFFF00") << 8.002 << "8.00:1"
                                    << "PPPPP";
}

void TestContrast::ratios() {
    QFETCH(ColorRGB, a);
    QFETCH(ColorRGB, b);
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QFETCH(QString, results);
    const double exact = ContrastRatio(a, b);
    // The table holds three decimals, so half a unit of the third is allowed. A failure prints
    // six.
    QVERIFY2(std::abs(exact - ratio) < 0.0005, qPrintable(QString::number(exact, 'f', 6)));
    QCOMPARE(ContrastRatio(b, a), exact);
    QCOMPARE(QString::fromStdString(ContrastRatioText(exact)), text);
    QCOMPARE(Results(exact), results);
}

void TestContrast::formatter_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("speech");
    // Ordinary rounding to two decimals would show 4.50 and seem to reach AA, which 4.4999 does
    // not.
    QTest::newRow("4.4999 rounds down") << 4.4999 << "4.49:1"
                                        << "4.49 to 1";
    QTest::newRow("21") << 21.0 << "21.00:1"
                        << "21.00 to 1";
    QTest::newRow("1") << 1.0 << "1.00:1"
                       << "1.00 to 1";
    QTest::newRow("4.5 exactly") << 4.5 << "4.50:1"
                                 << "4.50 to 1";
    QTest::newRow("one hundredth and a little") << 7.0149 << "7.01:1"
                                                << "7.01 to 1";
    QTest::newRow("nine tenths") << 12.9 << "12.90:1"
                                 << "12.90 to 1";
    // Times 100 this double rounds up to 134: the text must not claim more than the ratio.
    QTest::newRow("a hair below 1.34") << std::nextafter(1.34, 0.0) << "1.33:1"
                                       << "1.33 to 1";
}

void TestContrast::formatter() {
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QFETCH(QString, speech);
    QCOMPARE(QString::fromStdString(ContrastRatioText(ratio)), text);
    QCOMPARE(QString::fromStdString(ContrastRatioSpeech(ratio)), speech);
    // Lives to the end of the function, so the next two comparisons run under the comma. A failed
    // QCOMPARE returns early, and the destructor still restores the locales.
    const CommaLocale comma;
    QCOMPARE(QString::fromStdString(ContrastRatioText(ratio)), text);
    QCOMPARE(QString::fromStdString(ContrastRatioSpeech(ratio)), speech);
}

void TestContrast::shownRatioNeverPassesMoreThanTheExactOne() {
    // Every pair of greys and a spread of colours against white and black: a ratio shown as
    // reaching a threshold has reached it.
    QList<ColorRGB> colors;
    for (int g = 0; g < 256; ++g)
        colors.append(MakeRGB(g, g, g));
    // The odd step shifts all three channels as it goes and adds 1683 colours to the 256 greys.
    for (int c = 0; c < 256 * 256 * 256; c += 9973)
        colors.append(Unpack(c));
    int shownAtThreshold = 0;
    for (const ColorRGB& a : colors) {
        // Relies on the greys having been added first: index 0 is black and 255 is white. The
        // colour against itself adds the lowest ratio, 1.
        for (const ColorRGB& b : {colors[0], colors[255], a}) {
            const double ratio = ContrastRatio(a, b);
            const long hundredths = ContrastHundredths(ratio);
            // Pins the cutting off: a ratio of 3.189 must give 318, since 318 <= 318.9 < 319.
            QVERIFY(hundredths <= ratio * 100.0 && ratio * 100.0 < hundredths + 1);
            for (const ContrastCriterion& criterion : ContrastCriteria) {
                // Whole hundredths let the threshold be compared with the shown figure without
                // floating-point error: 4.5 becomes 450.
                const long needed = std::lround(criterion.minimum * 100);
                if (hundredths >= needed)
                    QVERIFY2(Passes(ratio, criterion), qPrintable(QString::number(ratio, 'g', 17)));
                shownAtThreshold += hundredths == needed;
            }
        }
    }
    // Without a figure shown exactly at a threshold, the check above would never have met its
    // hardest case.
    QVERIFY(shownAtThreshold > 0);
}

void TestContrast::table_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("rowNames");
    const QString none = QString::fromStdString(DefaultName);
    const QStringList fresh(MarkCount, none);
    QTest::newRow("new palette, mark 1")
        << 1 << fresh << "Mark 1, #FF0000"
        << QStringList{"Mark 2", "Mark 3", "Mark 4", "Mark 5", "Mark 6", "White", "Black"};
    QTest::newRow("new palette, mark 6")
        << 6 << fresh << "Mark 6, #FF00FF"
        << QStringList{"Mark 1", "Mark 2", "Mark 3", "Mark 4", "Mark 5", "White", "Black"};
    // Both an empty name and the default one fall back to "Mark" and the number, so marks 3 and 4
    // do. Mark 6 keeps its own name even though it reads "Mark 1".
    QTest::newRow("named marks, an empty name")
        << 2 << QStringList{"red", "Sky", "", none, "blue", "Mark 1"} << "Mark 2: Sky, #FFFF00"
        << QStringList{"red", "Mark 3", "Mark 4", "blue", "Mark 1", "White", "Black"};
    QTest::newRow("selected without a name")
        << 3 << QStringList{"a", "b", "", "d", "e", "f"} << "Mark 3, #00FF00"
        << QStringList{"a", "b", "d", "e", "f", "White", "Black"};
    QTest::newRow("a name kept whole, past 21 characters")
        << 4 << QStringList{"a", "b", "c", "Łódź at dusk over the river", "e", "f"}
        << "Mark 4: Łódź at dusk over the river, #00FFFF"
        << QStringList{"a", "b", "c", "e", "f", "White", "Black"};
}

void TestContrast::table() {
    QFETCH(int, selected);
    QFETCH(QStringList, names);
    QFETCH(QString, heading);
    QFETCH(QStringList, rowNames);
    MarkNames markNames;
    // Marks count from 1, the list of names from 0.
    for (int i = 1; i <= MarkCount; ++i)
        markNames[i] = names[i - 1].toStdString();
    const MarkColors& colors = DefaultPalette();
    const ContrastTable table = MakeContrastTable(colors, markNames, selected);
    QCOMPARE(QString::fromStdString(table.heading), heading);
    QCOMPARE(table.color, colors[selected]);
    QStringList shownNames;
    QList<ColorRGB> expectedColors, shownColors;
    for (int i = 1; i <= MarkCount; ++i) {
        if (i != selected)
            expectedColors.append(colors[i]);
    }
    // White and black follow the five remaining marks, so a table has seven rows.
    expectedColors << MakeRGB(255, 255, 255) << MakeRGB(0, 0, 0);
    for (const ContrastRow& row : table.rows) {
        shownNames.append(QString::fromStdString(row.name));
        shownColors.append(row.color);
        QCOMPARE(row.ratio, ContrastRatio(table.color, row.color));
    }
    QCOMPARE(shownNames, rowNames);
    QCOMPARE(shownColors, expectedColors);
    // Marks run from 1 to 6, so 0 and 7 are the nearest numbers outside and must throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, MakeContrastTable(colors, markNames, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, MakeContrastTable(colors, markNames, 7));
}

void TestContrast::rowInWords() {
    MarkNames names;
    names.items.fill(DefaultName);
    const ContrastTable table = MakeContrastTable(DefaultPalette(), names, 1);
    // The selected mark has no row of its own. With mark 1 selected, rows 0 to 2 are marks 2 to 4,
    // and row 6 is black.
    QCOMPARE(QString::fromStdString(ContrastRowSpeech(table.rows[2])),
             QStringLiteral("Mark 4, #00FFFF: 3.18 to 1. AA fail, AAA fail, AA Large pass, "
                            "AAA Large fail, Graphics pass."));
    QCOMPARE(QString::fromStdString(ContrastRowSpeech(table.rows[6])),
             QStringLiteral("Black, #000000: 5.25 to 1. AA pass, AAA fail, AA Large pass, "
                            "AAA Large pass, Graphics pass."));
}

void TestContrast::allPairsOfTheDefaultPalette() {
    MarkNames names;
    names.items.fill(DefaultName);
    names[3] = "Lime";
    const ContrastPairs pairs = MakeContrastPairs(DefaultPalette(), names);
    const QStringList shownNames{"Mark 1", "Mark 2", "Lime",  "Mark 4",
                                 "Mark 5", "Mark 6", "White", "Black"};
    for (int i = 0; i < ContrastPairSide; ++i)
        QCOMPARE(QString::fromStdString(pairs.names[i]), shownNames[i]);
    QCOMPARE(pairs.colors[6], MakeRGB(255, 255, 255));
    QCOMPARE(pairs.colors[7], MakeRGB(0, 0, 0));

    // The sentences a person hears, one for each level.
    const auto speech = [&](int row, int column) {
        // Takes positions from 1, so that 1 to 6 match the mark numbers, 7 is white and 8 is
        // black.
        return QString::fromStdString(pairs.cells[row - 1][column - 1].speech);
    };
    QCOMPARE(speech(1, 5), QStringLiteral("Mark 1 on Mark 5: 2.14 to 1, fails every level."));
    QCOMPARE(speech(5, 1), QStringLiteral("Mark 5 on Mark 1: 2.14 to 1, fails every level."));
    QCOMPARE(speech(2, 5), QStringLiteral("Mark 2 on Mark 5: 8.00 to 1, AAA."));
    QCOMPARE(speech(1, 8), QStringLiteral("Mark 1 on Black: 5.25 to 1, AA."));
    QCOMPARE(speech(4, 1), QStringLiteral("Mark 4 on Mark 1: 3.18 to 1, AA Large and Graphics."));
    QCOMPARE(speech(7, 3), QStringLiteral("White on Lime: 1.37 to 1, fails every level."));

    // Every other cell from the contrast arithmetic, in both orders; the diagonal stays empty.
    int filled = 0;
    for (int row = 0; row < ContrastPairSide; ++row) {
        for (int column = 0; column < ContrastPairSide; ++column) {
            const ContrastPairCell& cell = pairs.cells[row][column];
            if (row == column) {
                QCOMPARE(cell, ContrastPairCell{});
                continue;
            }
            ++filled;
            const double ratio = ContrastRatio(pairs.colors[row], pairs.colors[column]);
            QCOMPARE(cell.ratio, ratio);
            QCOMPARE(cell.ratio, pairs.cells[column][row].ratio);
            // Tested from the highest threshold down, so the first match is the best level
            // reached. Below 3 the cell shows an en dash.
            const QString level = ratio >= 7     ? "AAA"
                                  : ratio >= 4.5 ? "AA"
                                  : ratio >= 3   ? "AA Large and Graphics"
                                                 : QString(QChar(0x2013));
            QCOMPARE(QString::fromStdString(cell.level), level);
            QCOMPARE(cell.passes, ratio >= 3);
            // The row's colour is named first, "on" the column's. The dash has no spoken form
            // here, so a failing cell says "fails every level" instead.
            const QString sentence =
                QStringLiteral("%1 on %2: %3, %4.")
                    .arg(shownNames[row], shownNames[column],
                         QString::fromStdString(ContrastRatioSpeech(ratio)),
                         cell.passes ? level : QStringLiteral("fails every level"));
            QCOMPARE(QString::fromStdString(cell.speech), sentence);
        }
    }
    // 8 x 8 cells less the 8 on the diagonal.
    QCOMPARE(filled, 56);
}

void TestContrast::allPairsLevelsNeverOverstate() {
    // Judged from the exact ratio: a hair under a threshold is the level below.
    QCOMPARE(QString::fromUtf8(ContrastLevel(std::nextafter(4.5, 0.0))),
             QStringLiteral("AA Large and Graphics"));
    QCOMPARE(QString::fromUtf8(ContrastLevel(4.5)), QStringLiteral("AA"));
    QCOMPARE(QString::fromUtf8(ContrastLevel(std::nextafter(3.0, 0.0))), QString(QChar(0x2013)));
    // Over many palettes, a shown "AA" is never a ratio under 4.5 and never one of 7 or more.
    MarkNames names;
    for (int step = 0; step < 4096; ++step) {
        MarkColors colors;
        for (int mark = 1; mark <= MarkCount; ++mark) {
            // Unsigned arithmetic wraps, so the large product is well defined, and every run gets
            // the same palettes. The mask keeps 24 bits: step 0, mark 1 gives 40503 = 0x009E37,
            // which is red 0, green 158, blue 55.
            const int v = (step * 2654435761u + static_cast<unsigned>(mark) * 40503u) & 0xFFFFFF;
            colors[mark] = MakeRGB(v >> 16, (v >> 8) & 0xFF, v & 0xFF);
        }
        const ContrastPairs pairs = MakeContrastPairs(colors, names);
        for (const auto& row : pairs.cells) {
            for (const ContrastPairCell& cell : row) {
                // Matches the whole text, so "AA Large and Graphics" and "AAA" are not caught
                // here.
                if (cell.level == "AA")
                    QVERIFY(cell.ratio >= 4.5 && cell.ratio < 7);
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestContrast)
#include "test_contrast.moc"
