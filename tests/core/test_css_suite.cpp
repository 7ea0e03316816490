// The code reader against the CSS colour parsing cases of the browsers' own test suite: every
// valid case in a form Kromvi reads gives the suite's colour, every invalid case is refused,
// but for the leniencies listed below, and the valid cases Kromvi refuses are refused for the
// reasons listed. The suite gives lab(), lch(), oklab(), oklch() and color() in their own
// spaces; css_reference converts them to 8-bit sRGB apart from the reader.
#include "core/color_code_reader.h"
#include "css_reference.h"

#include <QtTest>
#include <map>

using namespace kromvi;

namespace {

struct SuiteFile {
    const char* path;
    const char* commit;
};

struct SuiteCase {
    int file;
    const char* text;
    const char* expected; // nullptr: the suite refuses the text
};

constexpr SuiteFile SuiteFiles[] = {
#include "css_suite/files.inc"
};

constexpr SuiteCase SuiteCases[] = {
#include "css_suite/cases_color_function.inc"
#include "css_suite/cases_computed.inc"
#include "css_suite/cases_computed_color_function.inc"
#include "css_suite/cases_computed_lab.inc"
#include "css_suite/cases_invalid.inc"
#include "css_suite/cases_lab.inc"
#include "css_suite/cases_rgb_hsl_hwb.inc"
};

// Invalid in the suite and read on purpose, each with its colour and reason.
struct Leniency {
    const char* text;
    const char* colour;
    const char* reason;
};

constexpr Leniency Leniencies[] = {
    {"123", "#7B0000", "a plain integer is Kromvi's Access code"},
    {"4", "#040000", "a plain integer is Kromvi's Access code"},
    {"rgb(10%, 20, 30%)", "#1A144D", "numbers and percentages mixed in rgb(), as Kromvi reads"},
    {"rgba(-2, 300, 400%, -0.5)", "#00FFFF",
     "numbers and percentages mixed in rgb(), as Kromvi reads"},
    {"color(xyz 0% 0 0)", "#000000",
     "a percentage in an xyz space: refused by an older file, valid in CSS Color 4 today"},
    {"color(xyz-d50 0% 0 0)", "#000000",
     "a percentage in an xyz space: refused by an older file, valid in CSS Color 4 today"},
    {"color(xyz-d65 0% 0 0)", "#000000",
     "a percentage in an xyz space: refused by an older file, valid in CSS Color 4 today"},
};

const Leniency* LeniencyOf(const char* text) {
    for (const Leniency& leniency : Leniencies) {
        if (qstrcmp(leniency.text, text) == 0)
            return &leniency;
    }
    return nullptr;
}

// Valid in the suite and read, to another colour than the suite's on purpose.
constexpr Leniency Departures[] = {
    {"hsl(0 0% 49.999999%)", "#7F7F7F",
     "read exactly: 127.4999974 rounds down; the suite's 128 is what single-precision arithmetic "
     "makes of it"},
};

// The file whose color() values are clamped to 0..1 by an older rule: CSS Color 4 keeps them
// whole, as color-valid-color-function does for the same texts, and the reference colour is
// then worked out from the text itself.
constexpr int ClampingFile = 8;

// Why Kromvi refuses a case the suite finds valid; nullptr when it reads it.
const char* RefusalReason(const QString& text) {
    const QString lower = text.toLower();
    if (lower.contains("calc("))
        return "calc() is not read";
    if (lower.contains("transparent") || lower.contains("currentcolor"))
        return "a keyword that names no one colour";
    if (lower.startsWith("color(")) {
        // The space and then its components, up to the alpha.
        const QString inside = lower.mid(6, lower.indexOf('/') - 6).remove(')');
        if (inside.split(' ', Qt::SkipEmptyParts).size() < 4)
            return "color() with components left out: an older file's syntax, refused by CSS "
                   "Color 4 today";
    }
    return nullptr;
}

QString Describe(const std::optional<ColorRGB>& color) {
    if (!color)
        return QStringLiteral("refused");
    return QString::asprintf("#%02X%02X%02X", color->Red, color->Green, color->Blue);
}

QByteArray Tag(std::size_t index, const SuiteCase& c) {
    return QByteArray::number(static_cast<qulonglong>(index)) + " " +
           QByteArray(c.text).replace('\n', "\\n");
}

// What the run met, for the record.
std::map<QString, int> Tally;

} // namespace

class TestCssSuite : public QObject {
    Q_OBJECT
  private slots:
    void valid_data();
    void valid();
    void invalid_data();
    void invalid();
    void cleanupTestCase();
};

void TestCssSuite::valid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("why");
    for (std::size_t i = 0; i < std::size(SuiteCases); ++i) {
        const SuiteCase& c = SuiteCases[i];
        if (c.expected == nullptr)
            continue;
        const QString text = QString::fromUtf8(c.text);
        const char* reason = RefusalReason(text);
        QString colour = QStringLiteral("refused");
        if (!reason) {
            auto reference = ReferenceColour(c.expected);
            if (c.file == ClampingFile && text.startsWith("color(")) {
                const auto whole = ReferenceColour(c.text);
                if (whole != reference)
                    reason = "read with its values whole: the older file clamps color()'s "
                             "values to 0..1, CSS Color 4 no longer does";
                reference = whole;
            }
            colour = reference ? QString::fromStdString(*reference) : QStringLiteral("?");
        }
        for (const Leniency& departure : Departures) {
            if (qstrcmp(departure.text, c.text) == 0) {
                colour = QString::fromLatin1(departure.colour);
                reason = departure.reason;
            }
        }
        QTest::newRow(Tag(i, c).constData())
            << text << colour << QString::fromUtf8(reason ? reason : "read");
    }
}

void TestCssSuite::valid() {
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, why);
    QVERIFY2(colour != "?", "the suite's expected value has no reference colour");
    QCOMPARE(Describe(ReadColorCode(text.toStdString())), colour);
    ++Tally["valid: " + why];
}

void TestCssSuite::invalid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("why");
    for (std::size_t i = 0; i < std::size(SuiteCases); ++i) {
        const SuiteCase& c = SuiteCases[i];
        if (c.expected != nullptr)
            continue;
        const Leniency* leniency = LeniencyOf(c.text);
        QTest::newRow(Tag(i, c).constData())
            << QString::fromUtf8(c.text)
            << QString::fromLatin1(leniency ? leniency->colour : "refused")
            << QString::fromUtf8(leniency ? leniency->reason : "refused");
    }
}

void TestCssSuite::invalid() {
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, why);
    QCOMPARE(Describe(ReadColorCode(text.toStdString())), colour);
    ++Tally["invalid: " + why];
}

void TestCssSuite::cleanupTestCase() {
    for (const SuiteFile& file : SuiteFiles)
        qInfo("source: %s @ %s", file.path, file.commit);
    for (const auto& [what, count] : Tally)
        qInfo("%5d %s", count, qPrintable(what));
}

QTEST_APPLESS_MAIN(TestCssSuite)
#include "test_css_suite.moc"
