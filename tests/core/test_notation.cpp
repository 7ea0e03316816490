/*
 * Checks the text of a colour in each notation against strings written out by hand. Each row gives
 * one colour and its texts in the order of the notation numbers. The test asks for each text
 * twice, once singly and once from the set made in one go, so the two ways cannot drift apart.
 */
#include "core/notation.h"
#include "core/tables.h"

#include <QtTest>

using namespace kromvi;

class TestNotation : public QObject {
    Q_OBJECT
  private slots:
    // No InitTables here: the hex pairs behind every notation must be there on first use.
    void codeTexts_data();
    void codeTexts();
};

void TestNotation::codeTexts_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QStringList>("texts");
    // Past the first and third texts, red is the lowest byte: 255 + 128 * 256 = 33023, or 80FF in
    // hex.
    QTest::newRow("orange 255,128,0")
        << 255 << 128 << 0 << QStringList{"#FF8000",    "&H000080FF&", "= RGB(255, 128, 0)",
                                          "0x000080ff", "$000080FF",   "33023"};
    QTest::newRow("black") << 0 << 0 << 0
                           << QStringList{"#000000",    "&H00000000&", "= RGB(0, 0, 0)",
                                          "0x00000000", "$00000000",   "0"};
    QTest::newRow("white") << 255 << 255 << 255
                           << QStringList{"#FFFFFF",    "&H00FFFFFF&", "= RGB(255, 255, 255)",
                                          "0x00ffffff", "$00FFFFFF",   "16777215"};
    QTest::newRow("blue") << 0 << 0 << 255
                          << QStringList{"#0000FF",    "&H00FF0000&", "= RGB(0, 0, 255)",
                                         "0x00ff0000", "$00FF0000",   "16711680"};
    // Three different bytes would not show a swap of red and green here, but blue's place does: 25
    // + 25 * 256 + 112 * 65536 = 7346457.
    QTest::newRow("midnightblue") << 25 << 25 << 112
                                  << QStringList{"#191970",    "&H00701919&", "= RGB(25, 25, 112)",
                                                 "0x00701919", "$00701919",   "7346457"};
}

void TestNotation::codeTexts() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QStringList, texts);
    const CodeTexts all = AllCodeTexts(MakeRGB(red, green, blue));
    // Notations count from 1, the expected texts from 0.
    for (int n = 1; n <= NotationCount; ++n) {
        QCOMPARE(
            QString::fromStdString(ColorCodeText(static_cast<CodeNotation>(n), red, green, blue)),
            texts.at(n - 1));
        QCOMPARE(QString::fromStdString(all[n]), texts.at(n - 1));
    }
}

QTEST_APPLESS_MAIN(TestNotation)
#include "test_notation.moc"
