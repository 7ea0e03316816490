// The three export formats, byte for byte: a palette with accents, marks without a real name,
// names that clash once made CSS names, and characters that would break a line.

#include "palette_exchange/palette_exchange.h"

#include <QtTest>

using namespace kromvi;

namespace {

// Accents, an empty name, the new palette's prompt text, and two names that are one in CSS.
ExportPalette Spring() {
    const MarkColors colors{{MakeRGB(255, 0, 0), MakeRGB(0, 128, 255), MakeRGB(51, 102, 153),
                             MakeRGB(1, 2, 3), MakeRGB(204, 204, 204), MakeRGB(255, 255, 255)}};
    const MarkNames names{{"Rosé", "", "Type a colour name", "Grün", "Red", "red!"}};
    return MakeExportPalette(QStringLiteral("/home/ann/palettes/Frühling.txt"), colors, names);
}

// A palette whose names hold a tab, a line break and nothing CSS can use.
ExportPalette Awkward() {
    const MarkColors colors{{MakeRGB(0, 0, 0), MakeRGB(10, 20, 30), MakeRGB(100, 100, 100),
                             MakeRGB(7, 8, 9), MakeRGB(250, 251, 252), MakeRGB(16, 32, 64)}};
    const MarkNames names{{"日本", "Mark 1", "a\tb\r\nc", "--Sky  Blue--", "Mark 1", "mark-1-2"}};
    return MakeExportPalette(QString(), colors, names);
}

} // namespace

class TestExchangeWriters : public QObject {
    Q_OBJECT

  private slots:
    void bytes_data();
    void bytes();
    void title_data();
    void title();
    void exportNames();
    void longAseName();
    void controlCharactersBecomeBlanks_data();
    void controlCharactersBecomeBlanks();
};

void TestExchangeWriters::bytes_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("palette"); // 0 Spring, 1 Awkward
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("gpl, accents and unnamed marks") << int(ExchangeFormat::Gpl) << 0
                                                    << QByteArray("GIMP Palette\n"
                                                                  "Name: Fr\xC3\xBChling\n"
                                                                  "Columns: 6\n"
                                                                  "#\n"
                                                                  "255   0   0\tRos\xC3\xA9\n"
                                                                  "  0 128 255\tMark 2\n"
                                                                  " 51 102 153\tMark 3\n"
                                                                  "  1   2   3\tGr\xC3\xBCn\n"
                                                                  "204 204 204\tRed\n"
                                                                  "255 255 255\tred!\n");
    QTest::newRow("gpl, a tab and a line break in a name")
        << int(ExchangeFormat::Gpl) << 1
        << QByteArray("GIMP Palette\n"
                      "Name: Kromvi palette\n"
                      "Columns: 6\n"
                      "#\n"
                      "  0   0   0\t\xE6\x97\xA5\xE6\x9C\xAC\n"
                      " 10  20  30\tMark 1\n"
                      "100 100 100\ta b  c\n"
                      "  7   8   9\t--Sky  Blue--\n"
                      "250 251 252\tMark 1\n"
                      " 16  32  64\tmark-1-2\n");
    QTest::newRow("css, accents, unnamed marks, a clash") << int(ExchangeFormat::Css) << 0
                                                          << QByteArray(":root {\n"
                                                                        "  --ros: #FF0000;\n"
                                                                        "  --mark-2: #0080FF;\n"
                                                                        "  --mark-3: #336699;\n"
                                                                        "  --gr-n: #010203;\n"
                                                                        "  --red: #CCCCCC;\n"
                                                                        "  --red-2: #FFFFFF;\n"
                                                                        "}\n");
    // Nothing left of the first name: mark-1. The next two are taken by then, and so is the
    // number the clash would give the last one first.
    QTest::newRow("css, empty results and clashes over clashes")
        << int(ExchangeFormat::Css) << 1
        << QByteArray(":root {\n"
                      "  --mark-1: #000000;\n"
                      "  --mark-1-2: #0A141E;\n"
                      "  --a-b-c: #646464;\n"
                      "  --sky-blue: #070809;\n"
                      "  --mark-1-3: #FAFBFC;\n"
                      "  --mark-1-2-2: #102040;\n"
                      "}\n");
    QTest::newRow("ase, accents and unnamed marks")
        << int(ExchangeFormat::Ase) << 0
        << QByteArray::fromHex("415345460001000000000008C0010000001400090046007200FC0068006C0069"
                               "006E0067000000010000001E00050052006F007300E90000524742203F800000"
                               "000000000000000000000001000000220007004D00610072006B002000320000"
                               "52474220000000003F0080813F80000000000001000000220007004D00610072"
                               "006B002000330000524742203E4CCCCD3ECCCCCD3F19999A000000010000001E"
                               "00050047007200FC006E0000524742203B8080813C0080813C40C0C100000001"
                               "0000001C00040052006500640000524742203F4CCCCD3F4CCCCD3F4CCCCD0000"
                               "00010000001E000500720065006400210000524742203F8000003F8000003F80"
                               "00000000C00200000000");
}

void TestExchangeWriters::bytes() {
    QFETCH(int, format);
    QFETCH(int, palette);
    QFETCH(QByteArray, expected);
    const QByteArray written =
        ExportBytes(static_cast<ExchangeFormat>(format), palette == 0 ? Spring() : Awkward());
    if (written != expected)
        qWarning("written:  %s\nexpected: %s", written.toHex().constData(),
                 expected.toHex().constData());
    QCOMPARE(written, expected);
}

void TestExchangeWriters::title_data() {
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("title");
    QTest::newRow("new palette") << QString() << "Kromvi palette";
    QTest::newRow("extension dropped") << "/p/spring.txt"
                                       << "spring";
    QTest::newRow("only the last extension") << "/p/spring.2024.TXT"
                                             << "spring.2024";
    QTest::newRow("no extension") << "/p/spring"
                                  << "spring";
    QTest::newRow("a leading dot is no extension") << "/p/.spring"
                                                   << ".spring";
    QTest::newRow("a dot in the folder") << "/p.d/spring"
                                         << "spring";
}

void TestExchangeWriters::title() {
    QFETCH(QString, currentFile);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(ExportTitle(currentFile)), title);
}

void TestExchangeWriters::exportNames() {
    QCOMPARE(ExportName(4, ""), std::string("Mark 4"));
    QCOMPARE(ExportName(6, "Type a colour name"), std::string("Mark 6"));
    // Only the prompt text itself; anything else is a real name, kept as it is.
    QCOMPARE(ExportName(1, "type a colour name"), std::string("type a colour name"));
    QCOMPARE(ExportName(2, " "), std::string(" "));
}

// The format cannot hold a name of more than 65534 UTF-16 units; it is cut there, never inside a
// surrogate pair, and the file still reads.
void TestExchangeWriters::longAseName() {
    ExportPalette palette = Spring();
    palette.Names[1].assign(65533, 'a');
    palette.Names[1].append("\xF0\x9F\x8E\xA8"); // 65535 units
    const QByteArray bytes = AseBytes(palette);
    const std::optional<ImportedColors> read = ParseAse(bytes);
    QVERIFY(read);
    QCOMPARE(read->at(0).Name, std::string(65533, 'a'));
    QCOMPARE(read->at(1).Name, std::string("Mark 2"));
}

void TestExchangeWriters::controlCharactersBecomeBlanks_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("gpl") << int(ExchangeFormat::Gpl);
    QTest::newRow("ase") << int(ExchangeFormat::Ase);
}

// A palette file may give a name a NUL or another control character. Each goes out as a blank:
// the file still reads, and no name is cut or joined to the next line.
void TestExchangeWriters::controlCharactersBecomeBlanks() {
    QFETCH(int, format);
    std::string every;
    for (char c = 1; c < 0x20; ++c)
        every += c;
    const MarkColors colors = Spring().Colors;
    const MarkNames names{{std::string("a\0b", 3), std::string("\0", 1), "x" + every + "y",
                           "\x7F kept", "Gr\xC3\xBCn\x1F", "plain"}};
    const ExportPalette palette =
        MakeExportPalette(QStringLiteral("/p/spring\x01\x1B.txt"), colors, names);
    const QByteArray bytes = ExportBytes(static_cast<ExchangeFormat>(format), palette);
    const std::optional<ImportedColors> read = ParseImportBytes(bytes);
    QVERIFY(read);
    QCOMPARE(read->size(), std::size_t(MarkCount));
    const std::string blanks(every.size(), ' ');
    // A GIMP palette's name starts after the blanks behind the third number.
    const std::string onlyBlank = format == int(ExchangeFormat::Gpl) ? "" : " ";
    const QStringList expected{
        "a b",       QString::fromStdString(onlyBlank), QString::fromStdString("x" + blanks + "y"),
        "\x7F kept", QStringLiteral("Grün "),           "plain"};
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(QString::fromStdString(read->at(k - 1).Name), expected[k - 1]);
    // The palette's title as well.
    if (format == int(ExchangeFormat::Gpl))
        QVERIFY(bytes.contains("\nName: spring  \n"));
    else
        QVERIFY(bytes.contains(QByteArray::fromHex("0073007000720069006E00670020002000")));
}

QTEST_APPLESS_MAIN(TestExchangeWriters)
#include "test_exchange_writers.moc"
