/*
 * Checks how typed text becomes a colour channel value: leading zeros are stripped, and a decimal
 * or a two-digit hex byte is read or refused. A method ending in _data fills a table, and Qt Test
 * runs the method it is named after once per row, which fetches the columns by the names given in
 * addColumn. A refusal is an ordinary result, -1 as a number or "-1" as text, so accepted and
 * refused rows share one comparison.
 */
#include "core/channel_parse.h"

#include <QtTest>

using namespace kromvi;

class TestChannelParse : public QObject {
    Q_OBJECT
  private slots:
    void stripLeadingZeros_data();
    void stripLeadingZeros();
    void decimal_data();
    void decimal();
    void hex_data();
    void hex();
};

void TestChannelParse::stripLeadingZeros_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all zeros keep one") << "000"
                                        << "0";
    QTest::newRow("inner zero stays") << "0070"
                                      << "70";
    QTest::newRow("single zero") << "0"
                                 << "0";
    // Empty text stays empty; the rule that one zero remains needs a zero to start with.
    QTest::newRow("empty") << ""
                           << "";
}

void TestChannelParse::stripLeadingZeros() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(StripLeadingZeros(text.toStdString())), expected);
}

void TestChannelParse::decimal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("three blanks") << "   " << -1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("zeros") << "000" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("blanks around") << " 42 " << 42;
    QTest::newRow("top") << "255" << 255;
    QTest::newRow("one too many") << "256" << -1;
    QTest::newRow("five digits") << "12345" << -1;
    QTest::newRow("eleven digits") << "12345678901" << -1;
    // Length alone does not refuse a text: the zeros here fall away and leave 255, while the
    // eleven digits of the row above start with 1 and stay too long.
    QTest::newRow("many zeros then value") << "0000000000255" << 255;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("plus sign") << "+5" << -1;
    QTest::newRow("exponent") << "1e2" << -1;
    QTest::newRow("blank inside") << "1 2" << -1;
    // Spaces around the digits are dropped, but a tab is not treated as a blank.
    QTest::newRow("tab") << "\t5" << -1;
    // This digit reaches the parser as two UTF-8 bytes, neither of them an ASCII digit.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0665") << -1;
}

void TestChannelParse::decimal() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(ParseDecimalByte(text.toStdString())), expected);
}

void TestChannelParse::hex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("value");
    QTest::newRow("lower case") << "ff"
                                << "FF" << 255;
    QTest::newRow("leading blank") << " 0a"
                                   << "0A" << 10;
    QTest::newRow("trailing blank") << "7F "
                                    << "7F" << 127;
    QTest::newRow("zero") << "00"
                          << "00" << 0;
    QTest::newRow("one digit") << "F"
                               << "-1" << -1;
    QTest::newRow("three digits") << "0FF"
                                  << "-1" << -1;
    QTest::newRow("beyond F") << "FG"
                              << "-1" << -1;
    QTest::newRow("empty") << ""
                           << "-1" << -1;
    // The refusal text itself is no valid input: it has two characters, but the minus is not a hex
    // digit.
    QTest::newRow("minus one") << "-1"
                               << "-1" << -1;
    QTest::newRow("blank inside") << "F F"
                                  << "-1" << -1;
}

void TestChannelParse::hex() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, value);
    const std::string parsed = ParseHexByte(text.toStdString());
    QCOMPARE(QString::fromStdString(parsed), expected);
    // Refused rows carry -1 and stop here, because "-1" is not a byte that HexByteValue could be
    // asked to convert.
    if (value >= 0)
        QCOMPARE(HexByteValue(parsed), value);
}

QTEST_APPLESS_MAIN(TestChannelParse)
#include "test_channel_parse.moc"
