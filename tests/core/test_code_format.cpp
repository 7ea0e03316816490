// The short names of the code formats that scripts give.

#include "core/code_format.h"

#include <QtTest>

using namespace kromvi;

// Looks up a format by its name with CodeFormatNamed, writes one fixed colour, 255, 128, 0,
// through CodeInFormat and compares the text. An empty expected code marks a name that must give
// no format. Letter case is ignored, but blanks and longer captions are not forgiven.
class TestCodeFormat : public QObject {
    Q_OBJECT

  private slots:
    void named_data();
    void named();
};

void TestCodeFormat::named_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code"); // of 255, 128, 0; empty: no such format
    QTest::newRow("html") << "html"
                          << "#FF8000";
    // Blue comes first in this notation: 255, 128, 0 gives 00 80 FF. The cpp, delphi and access
    // rows hold the same value, and 33023 is 128 * 256 + 255.
    QTest::newRow("vbhex") << "vbhex"
                           << "&H000080FF&";
    QTest::newRow("vb") << "vb"
                        << "= RGB(255, 128, 0)";
    QTest::newRow("cpp") << "cpp"
                         << "0x000080ff";
    QTest::newRow("delphi") << "delphi"
                            << "$000080FF";
    QTest::newRow("access") << "access"
                            << "33023";
    QTest::newRow("rgb") << "rgb"
                         << "rgb(255, 128, 0)";
    QTest::newRow("hsl") << "hsl"
                         << "hsl(30.1, 100%, 50%)";
    QTest::newRow("oklch") << "oklch"
                           << "oklch(0.7319 0.1858 52.98)";
    QTest::newRow("capitals") << "HTML"
                              << "#FF8000";
    QTest::newRow("mixed case") << "OkLCH"
                                << "oklch(0.7319 0.1858 52.98)";
    QTest::newRow("capitals of no name") << "HEX"
                                         << "";
    QTest::newRow("a blank after") << "html "
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a notation's caption") << "HTML Hex"
                                          << "";
}

void TestCodeFormat::named() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    const std::optional<CodeFormat> format = CodeFormatNamed(name.toStdString());
    // This runs before the code is compared, so a wrongly refused name fails here instead of
    // slipping past the if below.
    QCOMPARE(format.has_value(), !code.isEmpty());
    if (format)
        QCOMPARE(QString::fromStdString(CodeInFormat(*format, MakeRGB(255, 128, 0))), code);
}

QTEST_APPLESS_MAIN(TestCodeFormat)
#include "test_code_format.moc"
