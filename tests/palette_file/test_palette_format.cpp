// The palette file's bytes, layouts, refusals, line ends and code page, without touching the disk
// except to read the fixtures.
#include "core/color_core.h"
#include "core/tables.h"
#include "palette_file/palette_file.h"

#include <QFile>
#include <QtTest>

using namespace kromvi;

namespace {

QByteArray Fixture(const QString& name) {
    QFile file(QStringLiteral(KROMVI_PALETTE_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The palette that data/written.txt holds.
ParsedPalette WrittenFixturePalette() {
    ParsedPalette p;
    p.Colors = MarkColors{{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(255, 128, 0),
                           MakeRGB(25, 25, 112), MakeRGB(255, 255, 255), MakeRGB(255, 0, 255)}};
    p.Names = MarkNames{{"Sky", "", "Café €", "a]b, [c]", "  Lead", "Type a colour name"}};
    return p;
}

ParsedPalette NewPalette() {
    ParsedPalette p;
    p.Colors = DefaultPalette();
    for (std::string& name : p.Names)
        name = DefaultName;
    return p;
}

// Lines split at CR LF only, independent of the reader.
QList<QByteArray> CrLfLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r'))
            qFatal("line without CR LF");
        line.chop(1);
    }
    return lines;
}

// The lines of data/written.txt with one line replaced and the rest kept up to keepLines.
QStringList EditedFixtureLines(int keepLines, int line, const QString& text) {
    QStringList lines = PaletteLinesFromBytes(Fixture("written.txt"));
    if (line > 0)
        lines[line - 1] = text;
    if (keepLines >= 0)
        lines = lines.first(keepLines);
    return lines;
}

void AddEditColumns() {
    QTest::addColumn<int>("keepLines"); // -1 keeps all
    QTest::addColumn<int>("line");      // 0 changes none
    QTest::addColumn<QString>("text");
}

} // namespace

class TestPaletteFormat : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitTables(); }

    void writtenBytes();
    void exampleBlocks_data();
    void exampleBlocks();
    void layouts_data();
    void layouts();
    void tolerated_data();
    void tolerated();
    void refused_data();
    void refused();
    void lineEnds_data();
    void lineEnds();
    void otherLineEndsReadTheSame_data();
    void otherLineEndsReadTheSame();
    void nameCodePage_data();
    void nameCodePage();
    void undefinedBytesSurvive();
    void channelOutOfRangeIsNotWritten();
};

void TestPaletteFormat::writtenBytes() {
    const ParsedPalette p = WrittenFixturePalette();
    QCOMPARE(PaletteFileBytes(p.Colors, p.Names), Fixture("written.txt"));
}

void TestPaletteFormat::exampleBlocks_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Sky, lines 2 to 9") << 1 << 100 << 149 << 237 << "Sky" << 2
                                       << QStringList{"",
                                                      "[Sky]",
                                                      "HTML hex code: #6495ED",
                                                      "VB hex code: &H00ED9564&",
                                                      "VB code: =RGB(100, 149, 237)",
                                                      "C++ hex code: 0x00ed9564",
                                                      "Delphi hex code: $00ED9564",
                                                      "Access long code: 15570276"};
    QTest::newRow("new palette, mark 1")
        << 1 << 255 << 0 << 0 << QString::fromStdString(DefaultName) << 4
        << QStringList{"HTML hex code: #FF0000",     "VB hex code: &H000000FF&",
                       "VB code: =RGB(255, 0, 0)",   "C++ hex code: 0x000000ff",
                       "Delphi hex code: $000000FF", "Access long code: 255"};
    QTest::newRow("new palette, mark 6 ends the file")
        << 6 << 255 << 0 << 255 << QString::fromStdString(DefaultName) << 42
        << QStringList{"",
                       "[Type a colour name]",
                       "HTML hex code: #FF00FF",
                       "VB hex code: &H00FF00FF&",
                       "VB code: =RGB(255, 0, 255)",
                       "C++ hex code: 0x00ff00ff",
                       "Delphi hex code: $00FF00FF",
                       "Access long code: 16711935"};
}

void TestPaletteFormat::exampleBlocks() {
    QFETCH(int, mark);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, name);
    QFETCH(int, firstLine);
    QFETCH(QStringList, expected);

    ParsedPalette p = NewPalette();
    p.Colors[mark] = MakeRGB(red, green, blue);
    p.Names[mark] = name.toStdString();
    const QList<QByteArray> lines = CrLfLines(PaletteFileBytes(p.Colors, p.Names));
    QCOMPARE(lines.size(), 49);
    QCOMPARE(lines.first(), QByteArray("DO NOT EDIT THIS FILE."));
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromLatin1(lines.at(firstLine - 1 + i)), expected.at(i));
}

void TestPaletteFormat::layouts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("channels"); // red, green, blue of marks 1..6
    QTest::addColumn<QStringList>("names");

    const QList<int> older{1,  2,  3,  10,  20,  30,  40,  50,  60,
                           70, 80, 90, 100, 110, 120, 130, 140, 150};
    QTest::newRow("8 lines a block")
        << "written.txt"
        << QList<int>{100, 149, 237, 0, 0, 0, 255, 128, 0, 25, 25, 112, 255, 255, 255, 255, 0, 255}
        << QStringList{"Sky", "", "Café €", "a]b, [c]", "  Lead", "Type a colour name"};
    QTest::newRow("7 lines a block")
        << "seven_line.txt" << older
        << QStringList{"Seven 1", "Seven 2", "Seven 3", "Seven 4", "Seven 5", "Seven 6"};
    QTest::newRow("5 lines a block")
        << "five_line.txt" << older
        << QStringList{"Five 1", "Five 2", "Five 3", "Five 4", "Five 5", "Five 6"};
}

void TestPaletteFormat::layouts() {
    QFETCH(QString, file);
    QFETCH(QList<int>, channels);
    QFETCH(QStringList, names);

    const auto parsed = ParsePaletteLines(PaletteLinesFromBytes(Fixture(file)));
    QVERIFY(parsed);
    for (int k = 1; k <= MarkCount; ++k) {
        const int i = 3 * (k - 1);
        QCOMPARE(parsed->Colors[k], MakeRGB(channels[i], channels[i + 1], channels[i + 2]));
        QCOMPARE(QString::fromStdString(parsed->Names[k]), names.at(k - 1));
    }
}

void TestPaletteFormat::tolerated_data() {
    AddEditColumns();
    QTest::addColumn<int>("mark"); // the mark whose colour and name are expected; 0: none changes
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("name");

    const QList<int> none;
    QTest::newRow("cut after line 46") << 46 << 0 << QString() << 0 << none << QString();
    QTest::newRow("anything after the last line needed")
        << -1 << 47 << "VB code: =RGB(999, -1, x" << 0 << none << QString();
    QTest::newRow("prefix in other case")
        << -1 << 6 << "VB code: =rgb(1, 2, 3)" << 1 << QList<int>{1, 2, 3} << "Sky";
    QTest::newRow("any 14 characters before the values")
        << -1 << 30 << "##############4, 5, 6)" << 4 << QList<int>{4, 5, 6} << "a]b, [c]";
    QTest::newRow("no closing parenthesis: blue loses its last digit")
        << -1 << 6 << "VB code: =RGB(1, 2, 34" << 1 << QList<int>{1, 2, 3} << "Sky";
    QTest::newRow("blanks around the values")
        << -1 << 14 << "VB code: =RGB(  7 ,  8  ,  9 )" << 2 << QList<int>{7, 8, 9} << "";
    QTest::newRow("leading zeros")
        << -1 << 22 << "VB code: =RGB(007, 0255, 000)" << 3 << QList<int>{7, 255, 0} << "Café €";
    QTest::newRow("parts after the third are ignored")
        << -1 << 46 << "VB code: =RGB(1, 2, 3), 4, x" << 6 << QList<int>{1, 2, 3}
        << "Type a colour name";
    QTest::newRow("name line's first and last characters dropped whatever they are")
        << -1 << 43 << "<Odd>" << 6 << QList<int>{255, 0, 255} << "Odd";
    QTest::newRow("name longer than 21 characters kept whole")
        << -1 << 3 << "[A name of thirty characters.]" << 1 << QList<int>{100, 149, 237}
        << "A name of thirty characters.";
}

void TestPaletteFormat::tolerated() {
    QFETCH(int, keepLines);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, mark);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, name);

    ParsedPalette expected = WrittenFixturePalette();
    if (mark > 0) {
        expected.Colors[mark] = MakeRGB(rgb[0], rgb[1], rgb[2]);
        expected.Names[mark] = name.toStdString();
    }
    const auto parsed = ParsePaletteLines(EditedFixtureLines(keepLines, line, text));
    QVERIFY(parsed);
    QCOMPARE(*parsed, expected);
}

void TestPaletteFormat::refused_data() {
    AddEditColumns();
    QTest::newRow("no line at all") << 0 << 0 << QString();
    QTest::newRow("header only") << 1 << 0 << QString();
    QTest::newRow("cut after line 45") << 45 << 0 << QString();
    QTest::newRow("header with a trailing blank") << -1 << 1 << "DO NOT EDIT THIS FILE. ";
    QTest::newRow("header in other case") << -1 << 1 << "Do not edit this file.";
    QTest::newRow("older header in other case")
        << -1 << 1 << "this is a kromvi palette file. do not edit.";
    QTest::newRow("red 256") << -1 << 6 << "VB code: =RGB(256, 149, 237)";
    QTest::newRow("green -1") << -1 << 22 << "VB code: =RGB(255, -1, 0)";
    QTest::newRow("blue 256 in the last mark") << -1 << 46 << "VB code: =RGB(255, 0, 256)";
    QTest::newRow("beyond 16 bits") << -1 << 14 << "VB code: =RGB(70000, 0, 0)";
    QTest::newRow("very long number") << -1 << 14 << "VB code: =RGB(99999999999999999999, 0, 0)";
    QTest::newRow("no blank after the commas") << -1 << 6 << "VB code: =RGB(1,2,3)";
    QTest::newRow("plus sign") << -1 << 6 << "VB code: =RGB(+5, 2, 3)";
    QTest::newRow("fraction") << -1 << 6 << "VB code: =RGB(1.5, 2, 3)";
    QTest::newRow("tab before a value") << -1 << 6 << "VB code: =RGB(\t1, 2, 3)";
    QTest::newRow("empty red") << -1 << 6 << "VB code: =RGB(, 2, 3)";
    QTest::newRow("two parts") << -1 << 6 << "VB code: =RGB(1, 2)";
    QTest::newRow("blue part of one character") << -1 << 6 << "VB code: =RGB(1, 2,3";
    QTest::newRow("RGB line of 14 characters") << -1 << 38 << "VB code: =RGB(";
    QTest::newRow("RGB line missing its values") << -1 << 38 << "";
    QTest::newRow("name line of one character") << -1 << 43 << "[";
    QTest::newRow("empty name line") << -1 << 3 << "";
}

void TestPaletteFormat::refused() {
    QFETCH(int, keepLines);
    QFETCH(int, line);
    QFETCH(QString, text);
    QVERIFY(!ParsePaletteLines(EditedFixtureLines(keepLines, line, text)));
}

void TestPaletteFormat::lineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\na\r\n") << QStringList{"", "", "a"};
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("LF before CR") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("one line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("Windows-1252, undefined bytes included")
        << QByteArray("\x80\xE9\x81\x8D\x8F\x90\x9D\x00z", 9)
        << QStringList{QString::fromUtf8("€é\u0081\u008D\u008F\u0090\u009D") + QChar(0) + "z"};
}

void TestPaletteFormat::lineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(PaletteLinesFromBytes(bytes), lines);
}

void TestPaletteFormat::otherLineEndsReadTheSame_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR alone") << QByteArray("\r");
    QTest::newRow("LF alone") << QByteArray("\n");
}

void TestPaletteFormat::otherLineEndsReadTheSame() {
    QFETCH(QByteArray, lineEnd);
    const QByteArray bytes = Fixture("written.txt").replace("\r\n", lineEnd);
    const auto parsed = ParsePaletteLines(PaletteLinesFromBytes(bytes));
    QVERIFY(parsed);
    QCOMPARE(*parsed, WrittenFixturePalette());
}

void TestPaletteFormat::nameCodePage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("nameLine");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("é and €") << "é and €" << QByteArray("[\xE9 and \x80]") << "é and €";
    QTest::newRow("outside the code page") << QString::fromUtf8("Łódź")
                                           << QByteArray("[?\xF3"
                                                         "d?]")
                                           << QString::fromUtf8("?ód?");
    QTest::newRow("surrogate pair is one character")
        << QString::fromUtf8("a\U0001F600b") << QByteArray("[a?b]") << "a?b";
    QTest::newRow("line ends in a name") << "a\nb\rc" << QByteArray("[a?b?c]") << "a?b?c";
    QTest::newRow("control character SUB stays")
        << QString("a") + QChar(0x1A) << QByteArray("[a\x1A]") << QString("a") + QChar(0x1A);
}

void TestPaletteFormat::nameCodePage() {
    QFETCH(QString, name);
    QFETCH(QByteArray, nameLine);
    QFETCH(QString, readBack);

    ParsedPalette p = NewPalette();
    p.Names[2] = name.toStdString();
    const QByteArray bytes = PaletteFileBytes(p.Colors, p.Names);
    QCOMPARE(CrLfLines(bytes).at(10), nameLine);
    QCOMPARE(QString::fromStdString(NameAsWritten(name.toStdString())), readBack);
    const auto parsed = ParsePaletteLines(PaletteLinesFromBytes(bytes));
    QVERIFY(parsed);
    QCOMPARE(QString::fromStdString(parsed->Names[2]), readBack);
}

void TestPaletteFormat::undefinedBytesSurvive() {
    // Bytes that Windows-1252 leaves undefined still read, and are written back as they were.
    const QByteArray bytes =
        Fixture("written.txt").replace("[Sky]", QByteArray("[\x81\x8D\x8F\x90\x9D]"));
    const auto parsed = ParsePaletteLines(PaletteLinesFromBytes(bytes));
    QVERIFY(parsed);
    QCOMPARE(PaletteFileBytes(parsed->Colors, parsed->Names), bytes);
}

void TestPaletteFormat::channelOutOfRangeIsNotWritten() {
    ParsedPalette p = NewPalette();
    p.Colors[4] = MakeRGB(0, 256, 0);
    QVERIFY_THROWS_EXCEPTION(PaletteFileError, PaletteFileBytes(p.Colors, p.Names));
}

QTEST_APPLESS_MAIN(TestPaletteFormat)
#include "test_palette_format.moc"
