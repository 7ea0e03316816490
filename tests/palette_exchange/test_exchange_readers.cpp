// The two import readers: what they accept, what refuses a file whole, the format told by the
// content, export-then-import round trips, and the file read (regular files only, bounded).

#include "palette_exchange/palette_exchange.h"

#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::ImportedColors)

namespace {

// Builds swatch exchange files piece by piece, so that each refusal case breaks one thing.
struct Ase {
    QByteArray body;
    quint32 blocks = 0;

    static void U16(QByteArray& out, quint32 v) {
        out += char(v >> 8);
        out += char(v & 0xFF);
    }
    static void U32(QByteArray& out, quint32 v) {
        U16(out, v >> 16);
        U16(out, v & 0xFFFF);
    }
    static QByteArray Name(const QString& name) {
        QByteArray out;
        U16(out, quint32(name.size() + 1));
        for (QChar c : name)
            U16(out, c.unicode());
        U16(out, 0);
        return out;
    }
    Ase& Block(quint32 type, const QByteArray& content) {
        U16(body, type);
        U32(body, quint32(content.size()));
        body += content;
        ++blocks;
        return *this;
    }
    Ase& Color(const QString& name, const char* model, std::initializer_list<float> values) {
        QByteArray content = Name(name) + QByteArray(model, 4);
        for (float v : values)
            U32(content, std::bit_cast<quint32>(v));
        U16(content, 2);
        return Block(0x0001, content);
    }
    Ase& Group(const QString& name) { return Block(0xC001, Name(name)); }
    Ase& End() { return Block(0xC002, {}); }
    QByteArray Bytes(int countChange = 0) const {
        QByteArray out("ASEF\x00\x01\x00\x00", 8);
        U32(out, blocks + countChange);
        return out + body;
    }
};

ImportedColor C(int r, int g, int b, const char* name) {
    return {MakeRGB(r, g, b), name};
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

ExportPalette RoundTripPalette() {
    const MarkColors colors{{MakeRGB(255, 0, 0), MakeRGB(0, 128, 255), MakeRGB(51, 102, 153),
                             MakeRGB(1, 2, 3), MakeRGB(127, 128, 129), MakeRGB(254, 1, 0)}};
    const MarkNames names{{"Rosé", "Grün   ", "日本 🎨",
                           "A name much longer than twenty-one letters", "#hash",
                           "  leading blanks"}};
    return MakeExportPalette(QStringLiteral("/p/spring.txt"), colors, names);
}

} // namespace

class TestExchangeReaders : public QObject {
    Q_OBJECT

  private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void roundTrip_data();
    void roundTrip();
    void marksBeyondTheFile();
    void files_data();
    void files();
    void writeFailure();
};

void TestExchangeReaders::accepted_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ImportedColors>("colors");

    QTest::newRow("gpl, LF")
        << QByteArray("GIMP Palette\nName: x\nColumns: 3\n#\n255 0 0\tRed\n  0 128 255 Sky blue\n")
        << ImportedColors{C(255, 0, 0, "Red"), C(0, 128, 255, "Sky blue")};
    QTest::newRow("gpl, CR LF, comments, blank lines, no name, no final line end")
        << QByteArray("GIMP Palette\r\n# a comment\r\n\r\n  # indented\r\n1 2 3\r\n   \r\n"
                      "004 005 006\t\tTabbed \xC3\xA9")
        << ImportedColors{C(1, 2, 3, ""), C(4, 5, 6, "Tabbed é")};
    QTest::newRow("gpl, byte-order mark, trailing blanks on the header")
        << QByteArray("\xEF\xBB\xBFGIMP Palette  \n0 0 0 Black\n")
        << ImportedColors{C(0, 0, 0, "Black")};
    QTest::newRow("gpl, more than six colours are all read")
        << QByteArray("GIMP Palette\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n7 7 7 seventh\n")
        << ImportedColors{C(1, 1, 1, ""), C(2, 2, 2, ""), C(3, 3, 3, ""),       C(4, 4, 4, ""),
                          C(5, 5, 5, ""), C(6, 6, 6, ""), C(7, 7, 7, "seventh")};
    QTest::newRow("gpl, a name that is not UTF-8 still reads")
        << QByteArray("GIMP Palette\n9 9 9 caf\xE9\n")
        << ImportedColors{C(9, 9, 9, "caf\xEF\xBF\xBD")};
    QTest::newRow("ase, RGB, Gray; CMYK and LAB passed over; groups flattened")
        << Ase()
               .Color("Top", "RGB ", {1.0f, 0.0f, 0.5f})
               .Group("G")
               .Color("Ink", "CMYK", {0.1f, 0.2f, 0.3f, 0.4f})
               .Color("Grey", "Gray", {0.2f})
               .Color("Lab", "LAB ", {50.0f, -20.0f, 30.0f})
               .End()
               .Group("H")
               .Color("Deep", "RGB ", {0.2f, 0.4f, 0.6f})
               .End()
               .Bytes()
        << ImportedColors{C(255, 0, 128, "Top"), C(51, 51, 51, "Grey"), C(51, 102, 153, "Deep")};
    // 0.5 * 255 = 127.5 is a true half: to even, 128.
    QTest::newRow("ase, rounding and clamping")
        << Ase()
               .Color("half", "RGB ", {0.5f, 1.5f, -0.25f})
               .Color("huge", "RGB ", {1e30f, -1e30f, 0.0019607f})
               .Color("", "RGB ", {0.0021f, 0.9999f, 0.998f})
               .Bytes()
        << ImportedColors{C(128, 255, 0, "half"), C(255, 0, 0, "huge"), C(1, 255, 254, "")};
    QTest::newRow("ase, a block of an unknown kind is passed over")
        << Ase().Block(0x0777, "whatever").Color("a", "RGB ", {0, 0, 0}).Bytes()
        << ImportedColors{C(0, 0, 0, "a")};
}

void TestExchangeReaders::accepted() {
    QFETCH(QByteArray, bytes);
    QFETCH(ImportedColors, colors);
    const std::optional<ImportedColors> read = ParseImportBytes(bytes);
    QVERIFY(read);
    QCOMPARE(read->size(), colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        QCOMPARE(QString::fromStdString(read->at(i).Name), QString::fromStdString(colors[i].Name));
        QCOMPARE(Pack(read->at(i).Color), Pack(colors[i].Color));
    }
}

void TestExchangeReaders::refused_data() {
    QTest::addColumn<QByteArray>("bytes");

    const Ase one = Ase().Color("a", "RGB ", {0.1f, 0.2f, 0.3f});
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("a palette file of Kromvi's own")
        << QByteArray("DO NOT EDIT THIS FILE.\r\n[Color 1]\r\n");
    QTest::newRow("a CSS file") << QByteArray(":root {\n  --red: #FF0000;\n}\n");
    QTest::newRow("gpl without its header line") << QByteArray("255 0 0 Red\n");
    QTest::newRow("gpl header not on the first line") << QByteArray("\nGIMP Palette\n1 2 3\n");
    QTest::newRow("gpl header only") << QByteArray("GIMP Palette\nName: x\n#\n");
    QTest::newRow("gpl channel 256") << QByteArray("GIMP Palette\n1 256 3\n");
    QTest::newRow("gpl channel -1") << QByteArray("GIMP Palette\n1 -1 3\n");
    QTest::newRow("gpl channel +1") << QByteArray("GIMP Palette\n1 +1 3\n");
    QTest::newRow("gpl channel 1.5") << QByteArray("GIMP Palette\n1 1.5 3\n");
    QTest::newRow("gpl channel with letters") << QByteArray("GIMP Palette\n1 2 3x name\n");
    QTest::newRow("gpl two channels") << QByteArray("GIMP Palette\n1 2\n");
    QTest::newRow("gpl a bad line after good ones")
        << QByteArray("GIMP Palette\n1 2 3 a\n4 5 6 b\nseven\n");
    QTest::newRow("gpl a huge number") << QByteArray("GIMP Palette\n1 2 99999999999999999999\n");
    QTest::newRow("gpl a NUL byte") << QByteArray("GIMP Palette\n1 2 3 a\0b\n", 22);
    QTest::newRow("gpl a lone CR ends no line") << QByteArray("GIMP Palette\r1 2 3\r");
    QTest::newRow("ase signature only") << QByteArray("ASEF");
    QTest::newRow("ase version 2") << QByteArray("ASEF\x00\x02\x00\x00\x00\x00\x00\x00", 12);
    QTest::newRow("ase no colours") << Ase().Group("G").End().Bytes();
    QTest::newRow("ase only CMYK") << Ase().Color("c", "CMYK", {0, 0, 0, 1}).Bytes();
    QTest::newRow("ase count one too many") << one.Bytes(+1);
    QTest::newRow("ase count one too few") << one.Bytes(-1);
    QTest::newRow("ase NaN") << Ase().Color("a", "RGB ", {0.1f, NaN, 0.3f}).Bytes();
    QTest::newRow("ase infinite") << Ase().Color("a", "RGB ", {0.1f, 0.2f, -Inf}).Bytes();
    QTest::newRow("ase NaN in a CMYK colour")
        << Ase().Color("c", "CMYK", {0, NaN, 0, 0}).Color("a", "RGB ", {0, 0, 0}).Bytes();
    QTest::newRow("ase unknown colour model") << Ase().Color("a", "HSV ", {0, 0, 0}).Bytes();
    {
        QByteArray bytes = one.Bytes();
        bytes.chop(1);
        QTest::newRow("ase block runs past the file") << bytes;
    }
    {
        // The block's length says one byte less than its colour needs.
        QByteArray bytes = one.Bytes();
        bytes[12 + 5] = char(bytes[12 + 5] - 1);
        bytes.chop(1);
        QTest::newRow("ase colour runs past its block") << bytes;
    }
    {
        QByteArray content = Ase::Name("a");
        content[1] = char(100); // the name claims 100 units
        content += QByteArray("RGB ") + QByteArray(14, '\0');
        QTest::newRow("ase name runs past its block") << Ase().Block(0x0001, content).Bytes();
    }
    {
        QByteArray group = Ase::Name("G");
        group[1] = char(50);
        QTest::newRow("ase group name runs past its block")
            << Ase().Block(0xC001, group).Color("a", "RGB ", {0, 0, 0}).Bytes();
    }
    {
        QByteArray content;
        Ase::U16(content, 1);
        Ase::U16(content, 'a'); // no terminating zero
        content += QByteArray("RGB ") + QByteArray(14, '\0');
        QTest::newRow("ase name without its zero") << Ase().Block(0x0001, content).Bytes();
    }
    {
        QByteArray bytes = one.Bytes();
        bytes[12 + 2] = char(0xFF); // a length of about 4 GB
        QTest::newRow("ase huge block length") << bytes;
    }
}

void TestExchangeReaders::refused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!ParseImportBytes(bytes));
}

void TestExchangeReaders::roundTrip_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("gpl") << int(ExchangeFormat::Gpl);
    QTest::newRow("ase") << int(ExchangeFormat::Ase);
}

// Every colour and every name comes back, through the file on disk.
void TestExchangeReaders::roundTrip() {
    QFETCH(int, format);
    const ExportPalette palette = RoundTripPalette();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out") + ExtensionOf(ExchangeFormat(format)));
    WriteExchangeFile(path, ExportBytes(ExchangeFormat(format), palette));
    const std::optional<ImportedColors> read = ReadImportFile(path);
    QVERIFY(read);
    const ImportedMarks marks = MarksOf(*read);
    QCOMPARE(read->size(), std::size_t(MarkCount));
    for (int k = 1; k <= MarkCount; ++k) {
        QCOMPARE(Pack(marks.Colors[k]), Pack(palette.Colors[k]));
        const std::string& expected = palette.Names[k];
        // A GIMP palette's name starts after the blanks behind the third number.
        const bool gplLeading = format == int(ExchangeFormat::Gpl) && expected.starts_with(' ');
        if (!gplLeading)
            QCOMPARE(QString::fromStdString(marks.Names[k]), QString::fromStdString(expected));
        else
            QCOMPARE(QString::fromStdString(marks.Names[k]),
                     QString::fromStdString(expected).trimmed());
    }
}

void TestExchangeReaders::marksBeyondTheFile() {
    const ImportedMarks marks = MarksOf({C(1, 2, 3, "one"), C(4, 5, 6, "")});
    QCOMPARE(Pack(marks.Colors[1]), Pack(1, 2, 3));
    QCOMPARE(marks.Names[1], std::string("one"));
    QCOMPARE(Pack(marks.Colors[2]), Pack(4, 5, 6));
    QCOMPARE(marks.Names[2], std::string(""));
    // The new palette's from mark 3 on.
    QCOMPARE(Pack(marks.Colors[3]), Pack(0, 255, 0));
    QCOMPARE(Pack(marks.Colors[6]), Pack(255, 0, 255));
    QCOMPARE(marks.Names[6], std::string("Type a colour name"));
}

void TestExchangeReaders::files_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("a regular file") << "regular" << true;
    QTest::newRow("named .txt: the content decides") << "txt" << true;
    QTest::newRow("exactly the limit") << "limit" << true;
    QTest::newRow("one byte beyond the limit") << "beyond" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a device") << "device" << false;
}

void TestExchangeReaders::files() {
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QByteArray gpl("GIMP Palette\n1 2 3 one\n");
    QString path = dir.filePath(QStringLiteral("in.gpl"));
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    if (kind == "regular") {
        write(gpl);
    } else if (kind == "txt") {
        path = dir.filePath(QStringLiteral("in.txt"));
        write(gpl);
    } else if (kind == "limit" || kind == "beyond") {
        // Padded with a comment line up to the size.
        const qsizetype size = ExchangeReadLimit + (kind == "beyond" ? 1 : 0);
        write(gpl + '#' + QByteArray(size - gpl.size() - 2, 'x') + '\n');
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("in.gpl")));
    } else if (kind == "fifo") {
        // Reading a FIFO that nobody writes would block for ever: this test would hang.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        path = QStringLiteral("/dev/zero");
    }
    QCOMPARE(bool(ReadImportFile(path)), read);
}

void TestExchangeReaders::writeFailure() {
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(ExchangeFileError,
                             WriteExchangeFile(dir.filePath(QStringLiteral("no/such/a.gpl")), "x"));
}

QTEST_APPLESS_MAIN(TestExchangeReaders)
#include "test_exchange_readers.moc"
