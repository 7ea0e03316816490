/*
 * Checks what is reported about a single packed colour: its property letters, its JavaScript name
 * as listed and as given to the user, and the report text with the name it offers. The lookups
 * work on a packed integer and need no window or ColorCore. Each test is driven by the rows of its
 * _data method.
 */
#include "core/color_props.h"
#include "core/tables.h"

#include <QtTest>

using namespace kromvi;

class TestColorProps : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs a slot of this name once before the other tests, so the tables are filled
    // before the first lookup.
    void initTestCase() { InitTables(); }
    void letters_data();
    void letters();
    void givenNames_data();
    void givenNames();
    void report_data();
    void report();
};

// The letters keep the order W, F, J, and one that does not apply is left out without a gap. 51,
// 102, 153 are multiples of 51 and earn the W; 128 is not, so maroon lacks it.
void TestColorProps::letters_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("red: all three") << 255 << 0 << 0 << "WFJ";
    QTest::newRow("maroon: failsafe named") << 128 << 0 << 0 << "FJ";
    QTest::newRow("websafe only") << 51 << 102 << 153 << "W";
    QTest::newRow("aliceblue: named only") << 240 << 248 << 255 << "J";
    QTest::newRow("nothing") << 1 << 2 << 3 << "";
}

void TestColorProps::letters() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(ColorPropLetters(Pack(red, green, blue))), expected);
}

void TestColorProps::givenNames_data() {
    QTest::addColumn<int>("packed");
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("given");
    // The table lists this colour as aqua but the user is given cyan; fuchsia and magenta differ
    // in the same way, while other names pass through unchanged.
    QTest::newRow("aqua is given as cyan") << Pack(0, 255, 255) << "aqua"
                                           << "cyan";
    QTest::newRow("fuchsia is given as magenta") << Pack(255, 0, 255) << "fuchsia"
                                                 << "magenta";
    QTest::newRow("plain") << Pack(25, 25, 112) << "midnightblue"
                           << "midnightblue";
    QTest::newRow("none") << Pack(1, 2, 3) << ""
                          << "";
}

void TestColorProps::givenNames() {
    QFETCH(int, packed);
    QFETCH(QString, tableName);
    QFETCH(QString, given);
    // A colour without a name yields an empty optional, which value_or turns into the empty text
    // of the "none" row.
    QCOMPARE(QString::fromStdString(JavaScriptTableName(packed).value_or("")), tableName);
    QCOMPARE(QString::fromStdString(JavaScriptName(packed).value_or("")), given);
}

// The expected text is built from three parts, websafe, failsafe and JavaScript, in that order and
// parted by a blank line with CR LF ends. The pieces must match the report to the letter.
void TestColorProps::report_data() {
    QTest::addColumn<int>("packed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("offer");
    const QString websafe = "The selected colour is a websafe colour.";
    const QString notWebsafe = "The selected colour is not a websafe colour.";
    const QString failsafe = "The selected colour will look good in failsafe mode.";
    const QString notFailsafe = "The selected colour will not look good in failsafe mode.";
    const QString notJs = "The selected colour is not a JavaScript colour.";
    const QString js = "The selected colour is a JavaScript colour.\r\n\r\n"
                       "In JavaScript, the name of the selected colour is ";
    const QString gap = "\r\n\r\n";
    QTest::newRow("51,102,153") << Pack(51, 102, 153) << websafe + gap + notFailsafe + gap + notJs
                                << "";
    // The second name appears in the text only; the offer is the bare name, ready to be used for a
    // rename.
    QTest::newRow("cyan also known as aqua")
        << Pack(0, 255, 255) << websafe + gap + failsafe + gap + js + "cyan (also known as aqua)."
        << "cyan";
    QTest::newRow("magenta also known as fuchsia")
        << Pack(255, 0, 255)
        << websafe + gap + failsafe + gap + js + "magenta (also known as fuchsia)."
        << "magenta";
    QTest::newRow("aliceblue") << Pack(240, 248, 255)
                               << notWebsafe + gap + notFailsafe + gap + js + "aliceblue."
                               << "aliceblue";
}

void TestColorProps::report() {
    QFETCH(int, packed);
    QFETCH(QString, text);
    QFETCH(QString, offer);
    const ColorPropertiesReport r = MakeColorPropertiesReport(packed);
    QCOMPARE(QString::fromStdString(r.text), text);
    // An empty expected text stands for a report that offers no name.
    QCOMPARE(QString::fromStdString(r.offer.value_or("")), offer);
}

QTEST_APPLESS_MAIN(TestColorProps)
#include "test_color_props.moc"
