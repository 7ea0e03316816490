/*
 * Checks the fixed colour tables: hex pairs, the web-safe colours, the sixteen basic colours and
 * the named JavaScript colours. The tables are filled once before the first test and only read
 * afterwards. Many entries are compared with Qt's own colour keywords, which gives a second source
 * for the values. The last tests check how the tables overlap and which of two equal entries a
 * search finds first.
 */
#include "core/notation.h"
#include "core/tables.h"

#include <QColor>
#include <QSet>
#include <QtTest>

using namespace kromvi;

class TestTables : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls initTestCase once, before the other tests, so they all find the tables filled.
    void initTestCase() { InitTables(); }
    void hexPairs();
    void websafe_data();
    void websafe();
    void websafePackedMatchesRGB();
    void failsafe();
    void javaScriptAgainstQtKeywords();
    void javaScriptTips();
    void firstEqualEntryWins();
    void overlaps();
};

void TestTables::hexPairs() {
    QCOMPARE(QString::fromStdString(HexPair(0)), "00");
    QCOMPARE(QString::fromStdString(HexPair(10)), "0A");
    QCOMPARE(QString::fromStdString(HexPair(171)), "AB");
    QCOMPARE(QString::fromStdString(HexPair(255)), "FF");
    // Qt's own formatting, two digits padded with zero, is the reference for all 256 values.
    for (int n = 0; n < 256; ++n)
        QCOMPARE(QString::fromStdString(HexPair(n)),
                 QString("%1").arg(n, 2, 16, QChar('0')).toUpper());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, HexPair(256));
}

// k - 1 written in base 6 gives the three channels in steps of 51, blue changing fastest: for 215,
// 214 = 5 * 36 + 5 * 6 + 4, which is 255, 255, 204.
void TestTables::websafe_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("1") << 1 << 0 << 0 << 0;
    QTest::newRow("2") << 2 << 0 << 0 << 51;
    QTest::newRow("6") << 6 << 0 << 0 << 255;
    QTest::newRow("7") << 7 << 0 << 51 << 0;
    QTest::newRow("36") << 36 << 0 << 255 << 255;
    QTest::newRow("37") << 37 << 51 << 0 << 0;
    QTest::newRow("215") << 215 << 255 << 255 << 204;
    QTest::newRow("216") << 216 << 255 << 255 << 255;
}

void TestTables::websafe() {
    QFETCH(int, k);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(WebsafeRGB(k), MakeRGB(red, green, blue));
}

void TestTables::websafePackedMatchesRGB() {
    // Packed colours hold red in the low byte and blue in the third: 51 * 65536 = 3342336 is pure
    // blue, and 51 alone is pure red.
    QCOMPARE(WebsafeColors(2), 3342336);
    QCOMPARE(WebsafeColors(37), 51);
    QSet<PackedColor> distinct;
    for (int k = 1; k <= WebsafeCount; ++k) {
        QCOMPARE(WebsafeColors(k), Pack(WebsafeRGB(k)));
        distinct.insert(WebsafeColors(k));
    }
    // A set drops duplicates, so the full count proves that no two entries are equal.
    QCOMPARE(distinct.size(), WebsafeCount);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, WebsafeRGB(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, WebsafeRGB(217));
}

void TestTables::failsafe() {
    // The sixteen basic colour keywords, in the program's order, checked against Qt's keywords.
    const QStringList keywords{"black",  "purple", "navy",    "teal", "green", "olive",
                               "maroon", "gray",   "fuchsia", "blue", "aqua",  "lime",
                               "yellow", "red",    "silver",  "white"};
    for (int k = 1; k <= FailsafeCount; ++k) {
        const QColor qt = QColor::fromString(keywords.at(k - 1));
        QVERIFY(qt.isValid());
        QCOMPARE(FailsafeColors(k), Pack(qt.red(), qt.green(), qt.blue()));
        QCOMPARE(QString::fromStdString(FailsafeTips(k)), qt.name(QColor::HexRgb).toUpper());
    }
    // Navy shows both orders: the tip reads red first, while the packed value is 128 * 65536 =
    // 8388608.
    QCOMPARE(QString::fromStdString(FailsafeTips(3)), "#000080");
    QCOMPARE(FailsafeColors(3), 8388608);
}

void TestTables::javaScriptAgainstQtKeywords() {
    // Qt knows the same colour keywords; compare every entry with its independent definition.
    QStringList names;
    for (int k = 1; k <= JavaScriptCount; ++k) {
        const QString name = QString::fromStdString(JavaScriptNames(k));
        names << name;
        const QColor qt = QColor::fromString(name);
        QVERIFY2(qt.isValid(), qPrintable(name));
        QVERIFY2(JavaScriptColors(k) == Pack(qt.red(), qt.green(), qt.blue()), qPrintable(name));
    }
    QStringList sorted = names;
    sorted.sort();
    // The table is in alphabetical order; the list of web-safe names in overlaps relies on it.
    QCOMPARE(names, sorted);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), JavaScriptCount);
    // Of each pair of spellings the table holds one: gray in most names, but lightgrey.
    for (const char* alternative : {"darkgrey", "darkslategrey", "dimgrey", "grey", "lightgray",
                                    "lightslategrey", "slategrey"})
        QVERIFY(!names.contains(alternative));
    // The list counts from 0, so this is table entry 69.
    QCOMPARE(names.at(68), "lightgrey");
    QCOMPARE(JavaScriptColors(25), 11119017); // darkgray is lighter than gray
    QCOMPARE(JavaScriptColors(51), 8421504);
    QCOMPARE(JavaScriptColors(140), 3329434);
}

void TestTables::javaScriptTips() {
    QCOMPARE(QString::fromStdString(JavaScriptTips(1)), "aliceblue #F0F8FF");
    QCOMPARE(QString::fromStdString(JavaScriptTips(140)), "yellowgreen #9ACD32");
    // Each tip is the name, " #" and the hex digits of the same entry's colour.
    for (int k = 1; k <= JavaScriptCount; ++k)
        QCOMPARE(JavaScriptTips(k),
                 JavaScriptNames(k) + " #" + HtmlHexDigits(Unpack(JavaScriptColors(k))));
}

void TestTables::firstEqualEntryWins() {
    // Searches upwards from entry 1 and returns 0 when nothing matches, which no real entry uses.
    auto first = [](PackedColor c) {
        for (int k = 1; k <= JavaScriptCount; ++k)
            if (JavaScriptColors(k) == c)
                return k;
        return 0;
    };
    // Aqua (3) and cyan (21) are the same colour, as are fuchsia (46) and magenta (80); an upward
    // search stops at the lower entry.
    QCOMPARE(first(Pack(0, 255, 255)), 3);
    QCOMPARE(JavaScriptColors(21), Pack(0, 255, 255));
    QCOMPARE(first(Pack(255, 0, 255)), 46);
    QCOMPARE(JavaScriptColors(80), Pack(255, 0, 255));
}

void TestTables::overlaps() {
    auto inWebsafe = [](PackedColor c) {
        for (int k = 1; k <= WebsafeCount; ++k)
            if (WebsafeColors(k) == c)
                return true;
        return false;
    };
    QSet<PackedColor> javaScript;
    QMap<PackedColor, int> seen;
    for (int k = 1; k <= JavaScriptCount; ++k) {
        javaScript.insert(JavaScriptColors(k));
        ++seen[JavaScriptColors(k)];
    }
    // Only aqua/cyan and fuchsia/magenta share a colour.
    QCOMPARE(javaScript.size(), JavaScriptCount - 2);

    QStringList websafeNames;
    for (int k = 1; k <= JavaScriptCount; ++k)
        if (inWebsafe(JavaScriptColors(k)))
            websafeNames << QString::fromStdString(JavaScriptNames(k));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(websafeNames, (QStringList{"aqua", "black", "blue", "cyan", "fuchsia", "lime",
                                        "magenta", "red", "white", "yellow"}));

    QList<int> websafeFailsafe;
    for (int k = 1; k <= FailsafeCount; ++k) {
        QVERIFY(javaScript.contains(FailsafeColors(k)));
        if (inWebsafe(FailsafeColors(k)))
            websafeFailsafe << k;
    }
    // The entries left out, such as navy or silver, have a channel of 128 or 192, which is no
    // multiple of 51.
    QCOMPARE(websafeFailsafe, (QList<int>{1, 9, 10, 11, 12, 13, 14, 16}));
}

QTEST_APPLESS_MAIN(TestTables)
#include "test_tables.moc"
