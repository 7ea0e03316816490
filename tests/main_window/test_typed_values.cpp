/*
 * Drives TypedValueBoxes through a small window with three boxes, Set, the Dec and Hex buttons and
 * three sliders. A typical test calls StartAt, puts texts into the boxes and clicks Set; the boxes
 * then either ask the platform for a message or call applyColor, which moves the sliders, and each
 * slider that really changes calls Refresh, which writes the texts back. The sliders hold the only
 * copy of the colour, so texts, counters and CurrentState are all judged against them. An expected
 * message must be queued with AnswerNextMessage before the click that raises it.
 */
#include "core/tables.h"
#include "shell/main_window/typed_values.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace kromvi;

namespace {

// The part of the main window the boxes live in: three sliders whose every change refreshes, as
// the window's slider events do, and a refresh that writes the boxes and disables Set.
struct Harness {
    // Declared first because the initializers below take it as parent. It owns these controls, so
    // the raw pointers are never deleted by hand.
    QWidget window;
    QLineEdit* red = new QLineEdit(&window);
    QLineEdit* green = new QLineEdit(&window);
    QLineEdit* blue = new QLineEdit(&window);
    QPushButton* set = new QPushButton(QStringLiteral("Set"), &window);
    QRadioButton* dec = new QRadioButton(QStringLiteral("Dec"), &window);
    QRadioButton* hex = new QRadioButton(QStringLiteral("Hex"), &window);
    QButtonGroup* notation = new QButtonGroup(&window);
    QScrollBar* hsbRed = new QScrollBar(Qt::Horizontal, &window);
    QScrollBar* hsbGreen = new QScrollBar(Qt::Horizontal, &window);
    QScrollBar* hsbBlue = new QScrollBar(Qt::Horizontal, &window);
    FakePlatform platform;
    // Counts calls, not colours: a change of all three channels through applyColor adds three.
    // `copies` grows on a notation switch alone.
    int refreshes = 0;
    int copies = 0;
    int setSlidersCalls = 0;
    QStringList errors;
    bool throwInSetSliders = false;
    // Declared last so that it is destroyed first, while the platform and the controls it was
    // given still exist.
    std::unique_ptr<TypedValueBoxes> boxes;

    Harness() {
        auto* layout = new QHBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{red, green, blue, set, dec, hex, hsbRed,
                                                          hsbGreen, hsbBlue})
            layout->addWidget(w);
        // Built as the window builds them.
        for (QLineEdit* box : {red, green, blue})
            box->setMaxLength(3);
        // Both buttons have to be in the group before the boxes are built, since the constructor
        // throws std::invalid_argument for a missing group or one that lacks a button.
        notation->addButton(dec);
        notation->addButton(hex);
        for (QScrollBar* s : {hsbRed, hsbGreen, hsbBlue}) {
            // Has to come before any value is set: a scroll bar's default range ends at 99, and
            // setValue clamps to the range. Nothing may move a slider between the connection below
            // and the creation of `boxes`, because Refresh dereferences it.
            s->setRange(0, 255);
            s->setFocusPolicy(Qt::NoFocus);
            QObject::connect(s, &QScrollBar::valueChanged, [this] { Refresh(); });
        }
        TypedValueBoxes::Callbacks callbacks;
        callbacks.applyColor = [this](const ColorRGB& c) {
            ++setSlidersCalls;
            // Throws before the first slider moves, so a failed apply leaves the colour as it was.
            if (throwInSetSliders)
                throw std::runtime_error("slider");
            // setValue signals only on a real change. Going from (1, 2, 3) to (7, 0, 12), the
            // first refresh already writes 7, 2, 3 over the typing, so all three texts must have
            // been read before this callback runs. If the colour is already set, no refresh
            // happens at all.
            hsbRed->setValue(c.Red);
            hsbGreen->setValue(c.Green);
            hsbBlue->setValue(c.Blue);
        };
        callbacks.notationSwitched = [this] {
            Refresh();
            ++copies;
        };
        // Qt does not support exceptions leaving a slot, so the work started by a click is caught
        // here and its text kept for the test to compare.
        callbacks.guard = [this](const std::function<void()>& work) {
            try {
                work();
            } catch (const std::exception& e) {
                errors.append(QString::fromUtf8(e.what()));
            }
        };
        boxes = std::make_unique<TypedValueBoxes>(
            TypedValueBoxes::Controls{red, green, blue, set, dec, hex, notation}, platform,
            callbacks);
    }

    ColorRGB Sliders() const {
        return MakeRGB(hsbRed->value(), hsbGreen->value(), hsbBlue->value());
    }

    // Reads the sliders afresh on each call, so a refresh in the middle of a colour change shows
    // the mixed colour of that moment.
    void Refresh() {
        ++refreshes;
        boxes->ShowValues(Sliders());
        boxes->DisableSetButton();
    }

    // Moves the sliders without a refresh per slider, then refreshes once: the start of a test.
    void StartAt(int r, int g, int b) {
        // With signals blocked the moves cause no Refresh. They are unblocked again before the
        // explicit call below, so later moves in the test do refresh.
        for (QScrollBar* s : {hsbRed, hsbGreen, hsbBlue})
            s->blockSignals(true);
        hsbRed->setValue(r);
        hsbGreen->setValue(g);
        hsbBlue->setValue(b);
        for (QScrollBar* s : {hsbRed, hsbGreen, hsbBlue})
            s->blockSignals(false);
        Refresh();
        // Zeroed last, so a test counts only what it causes itself, without the refresh above or
        // an earlier click on Hex.
        refreshes = 0;
        copies = 0;
    }

    // setText emits textChanged but not textEdited, and only if the text differs, so at least one
    // text must be new for this to count as an edit. The limit of three characters applies here
    // too, which " 12" just fits.
    void Type(const QString& r, const QString& g, const QString& b) {
        red->setText(r);
        green->setText(g);
        blue->setText(b);
    }

    QStringList Texts() const { return {red->text(), green->text(), blue->text()}; }

    // Focus tests need an active window, as QApplication::focusWidget() is null otherwise. Returns
    // false if activation times out, so callers wrap it in QVERIFY.
    bool ShowAndActivate() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

using State = TypedValueBoxes::State;

const QString IllegalValue = QStringLiteral("Illegal value.");

} // namespace

namespace kromvi {
// Readable failures for QCOMPARE on colours.
char* toString(const ColorRGB& c) {
    // Found by argument-dependent lookup, which is why it sits in the namespace of ColorRGB.
    // QCOMPARE frees the returned buffer with delete[], so it must come from QTest::toString or
    // new char[].
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.Red).arg(c.Green).arg(c.Blue));
}
} // namespace kromvi

// Lets ColorRGB be a column of test data; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(kromvi::ColorRGB)

class TestTypedValues : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs this once ahead of all the tests, so InitTables is done before the first Harness
    // exists.
    void initTestCase() { InitTables(); }

    void controlsSetUp();
    // QtTest pairs a slot ending in _data with the test of the same name and runs that test once
    // per row.
    void setColor_data();
    void setColor();
    void illegalValueFocusesFirstInvalidBox_data();
    void illegalValueFocusesFirstInvalidBox();
    void showValues_data();
    void showValues();
    void notationSwitchRewritesAndCopies();
    void startUpSwitchOnOfDec();
    void notationButtonsStayApartFromOtherOptions();
    void editAndRefreshStates();
    void typingInAnyBoxIsAnEdit_data();
    void typingInAnyBoxIsAnEdit();
    void focusSelection_data();
    void focusSelection();
    void errorsGoToTheGuard();
};

void TestTypedValues::controlsSetUp() {
    Harness h;
    QVERIFY(h.dec->isChecked());
    QVERIFY(!h.hex->isChecked());
    QCOMPARE(h.boxes->CurrentState(), State::Shown);
    QVERIFY(h.dec->isEnabled());
    QVERIFY(!h.set->isEnabled());
    // Quietly: constructing the boxes refreshes and copies nothing.
    QCOMPARE(h.refreshes, 0);
    QCOMPARE(h.copies, 0);
}

void TestTypedValues::setColor_data() {
    QTest::addColumn<bool>("hexMode");
    QTest::addColumn<ColorRGB>("start");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<ColorRGB>("sliders");
    // Either the refreshed texts or, where no slider moves, exactly what was typed.
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("messages");

    const ColorRGB start = MakeRGB(1, 2, 3);
    // All or nothing: 255 is legal for red, yet the red slider stays at 1 because green fails.
    QTest::newRow("decimal, green invalid") << false << start << QStringList{"255", "x", "0"}
                                            << start << QStringList{"255", "x", "0"} << 1;
    QTest::newRow("decimal, red and green invalid: one message")
        << false << start << QStringList{"256", "x", "0"} << start << QStringList{"256", "x", "0"}
        << 1;
    QTest::newRow("decimal, blue invalid: nothing moves")
        << false << start << QStringList{"9", "9", "-1"} << start << QStringList{"9", "9", "-1"}
        << 1;
    QTest::newRow("decimal, empty box")
        << false << start << QStringList{"9", "", "9"} << start << QStringList{"9", "", "9"} << 1;
    QTest::newRow("decimal, leading zeros and a blank")
        << false << start << QStringList{"007", "0", " 12"} << MakeRGB(7, 0, 12)
        << QStringList{"7", "0", "12"} << 0;
    // Only the red slider moves, from 1 to 7, but its single refresh writes all three boxes, so "
    // 12" becomes "12" although blue was 12 before.
    QTest::newRow("decimal, only red changes: all three rewritten")
        << false << MakeRGB(1, 0, 12) << QStringList{"007", "0", " 12"} << MakeRGB(7, 0, 12)
        << QStringList{"7", "0", "12"} << 0;
    // No slider signals, so Refresh never runs and "007" stays. The test still expects Set
    // disabled and the state Shown, which the boxes must therefore see to themselves.
    QTest::newRow("decimal, the colour already: no slider moves, the typing stays")
        << false << MakeRGB(7, 0, 12) << QStringList{"007", "0", " 12"} << MakeRGB(7, 0, 12)
        << QStringList{"007", "0", " 12"} << 0;
    QTest::newRow("hex, lower case and a blank")
        << true << start << QStringList{"ff", "80", " 0a"} << MakeRGB(255, 128, 10)
        << QStringList{"FF", "80", "0A"} << 0;
    // Hex takes exactly two digits after blanks are dropped, so "255" fails on its length although
    // each character is a hex digit.
    QTest::newRow("hex, a decimal text is illegal")
        << true << start << QStringList{"255", "00", "00"} << start
        << QStringList{"255", "00", "00"} << 1;
    QTest::newRow("hex, one digit is illegal") << true << start << QStringList{"00", "F", "00"}
                                               << start << QStringList{"00", "F", "00"} << 1;
    QTest::newRow("hex, a letter beyond F") << true << start << QStringList{"00", "00", "G0"}
                                            << start << QStringList{"00", "00", "G0"} << 1;
}

void TestTypedValues::setColor() {
    QFETCH(bool, hexMode);
    QFETCH(ColorRGB, start);
    QFETCH(QStringList, typed);
    QFETCH(ColorRGB, sliders);
    QFETCH(QStringList, after);
    QFETCH(int, messages);

    Harness h;
    // Must precede the typing, since an edit disables Dec and Hex.
    if (hexMode)
        h.hex->click();
    h.StartAt(start.Red, start.Green, start.Blue);
    h.Type(typed[0], typed[1], typed[2]);
    QCOMPARE(h.boxes->CurrentState(), State::Edited);
    for (int i = 0; i < messages; ++i)
        h.platform.AnswerNextMessage(ResultOK, IllegalValue);

    h.set->click();

    QCOMPARE(h.Sliders(), sliders);
    QCOMPARE(h.Texts(), after);
    QCOMPARE(h.platform.messages.size(), messages);
    QVERIFY(h.errors.isEmpty());
    QCOMPARE(h.copies, 0);
    if (messages == 0) {
        // Once even when the colour is unchanged: the callback runs and merely finds nothing to
        // move.
        QCOMPARE(h.setSlidersCalls, 1);
        QVERIFY(!h.set->isEnabled());
        QVERIFY(h.dec->isEnabled());
        QVERIFY(h.hex->isEnabled());
        QCOMPARE(h.boxes->CurrentState(), State::Shown);
    } else {
        QCOMPARE(h.setSlidersCalls, 0);
        const FakePlatform::Message& m = h.platform.messages.first();
        QCOMPARE(m.text, IllegalValue);
        QCOMPARE(m.buttons, MessageButtons::OK);
        QCOMPARE(m.icon, MessageIcon::Warning);
        QCOMPARE(m.title, QStringLiteral("Kromvi"));
        // After a refusal Set stays on for another try, while the notation stays locked so the
        // typed texts cannot change meaning.
        QVERIFY(h.set->isEnabled());
        QVERIFY(!h.dec->isEnabled());
        QVERIFY(!h.hex->isEnabled());
        QCOMPARE(h.boxes->CurrentState(), State::Edited);
    }
}

void TestTypedValues::illegalValueFocusesFirstInvalidBox_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("invalid"); // 0 red, 1 green, 2 blue
    // All three are invalid here; red must win as the first in order.
    QTest::newRow("red") << QStringList{"2x5", "x", "x"} << 0;
    QTest::newRow("green") << QStringList{"255", "x", "0"} << 1;
    QTest::newRow("blue") << QStringList{"255", "0", "300"} << 2;
}

void TestTypedValues::illegalValueFocusesFirstInvalidBox() {
    QFETCH(QStringList, typed);
    QFETCH(int, invalid);
    Harness h;
    QVERIFY(h.ShowAndActivate());
    h.StartAt(10, 20, 30);
    h.Type(typed[0], typed[1], typed[2]);
    // Puts the focus elsewhere first, so finding it in the box afterwards proves that the refusal
    // moved it.
    h.set->setFocus(Qt::MouseFocusReason);
    h.platform.AnswerNextMessage(ResultOK, IllegalValue);
    h.set->click();

    QCOMPARE(h.platform.messages.size(), 1);
    QLineEdit* box = QList<QLineEdit*>{h.red, h.green, h.blue}.at(invalid);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectionStart(), 0);
    QCOMPARE(box->selectedText(), typed[invalid]);
    QCOMPARE(h.Sliders(), MakeRGB(10, 20, 30));
}

void TestTypedValues::showValues_data() {
    QTest::addColumn<bool>("hexMode");
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("decimal, no padding")
        << false << MakeRGB(0, 7, 255) << QStringList{"0", "7", "255"};
    QTest::newRow("decimal, two digits")
        << false << MakeRGB(10, 99, 100) << QStringList{"10", "99", "100"};
    QTest::newRow("hex, two upper-case digits")
        << true << MakeRGB(0, 10, 255) << QStringList{"00", "0A", "FF"};
    // Three different values, 171, 18 and 205, so swapped channels would show up.
    QTest::newRow("hex, red and blue apart")
        << true << MakeRGB(171, 18, 205) << QStringList{"AB", "12", "CD"};
}

void TestTypedValues::showValues() {
    QFETCH(bool, hexMode);
    QFETCH(ColorRGB, color);
    QFETCH(QStringList, texts);
    Harness h;
    if (hexMode)
        h.hex->click();
    // The sliders are still at 0, so the texts can only come from the colour passed in.
    h.boxes->ShowValues(color);
    QCOMPARE(h.Texts(), texts);
    // The program's own writes are no edit.
    QVERIFY(!h.boxes->SuppressValueBoxEvents);
    QVERIFY(h.dec->isEnabled());
    QVERIFY(h.hex->isEnabled());
}

void TestTypedValues::notationSwitchRewritesAndCopies() {
    Harness h;
    h.StartAt(255, 0, 10);
    QCOMPARE(h.Texts(), (QStringList{"255", "0", "10"}));

    h.hex->click();
    QVERIFY(!h.boxes->IsDecimal());
    QCOMPARE(h.Texts(), (QStringList{"FF", "00", "0A"}));
    // One click toggles two buttons, Hex on and Dec off, yet the switch must be handled once.
    QCOMPARE(h.refreshes, 1);
    QCOMPARE(h.copies, 1);
    QCOMPARE(h.boxes->CurrentState(), State::Shown);

    h.dec->click();
    QVERIFY(h.boxes->IsDecimal());
    QCOMPARE(h.Texts(), (QStringList{"255", "0", "10"}));
    QCOMPARE(h.refreshes, 2);
    QCOMPARE(h.copies, 2);
    QCOMPARE(h.boxes->CurrentState(), State::Shown);
    QCOMPARE(h.Sliders(), MakeRGB(255, 0, 10));
}

void TestTypedValues::startUpSwitchOnOfDec() {
    Harness h;
    h.StartAt(255, 0, 10);
    // Dec is already on, as at start-up: nothing to switch, nothing runs.
    h.boxes->SwitchSetDecOn();
    QCOMPARE(h.refreshes, 0);
    QCOMPARE(h.copies, 0);

    // From Hex, the program's switch-on runs what a click runs.
    h.hex->click();
    h.refreshes = h.copies = 0;
    h.boxes->SwitchSetDecOn();
    QVERIFY(h.dec->isChecked());
    QVERIFY(!h.hex->isChecked());
    QCOMPARE(h.refreshes, 1);
    QCOMPARE(h.copies, 1);
    QCOMPARE(h.Texts(), (QStringList{"255", "0", "10"}));
}

void TestTypedValues::notationButtonsStayApartFromOtherOptions() {
    // Dec and Hex without a group of their own would be tied to every other option button in the
    // same parent, as the mark selectors and autocopy options are: refused.
    QWidget parent;
    // Declared after the parent, so these are destroyed first and detach themselves; the other way
    // round the parent would delete objects on the stack.
    QLineEdit red(&parent), green(&parent), blue(&parent);
    QPushButton set(&parent);
    QRadioButton dec(&parent), hex(&parent);
    FakePlatform platform;
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        TypedValueBoxes({&red, &green, &blue, &set, &dec, &hex, nullptr}, platform, {}));
    // This group exists but holds Dec only, which must be refused like no group.
    QButtonGroup other;
    other.addButton(&dec);
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        TypedValueBoxes({&red, &green, &blue, &set, &dec, &hex, &other}, platform, {}));
}

void TestTypedValues::editAndRefreshStates() {
    Harness h;
    h.StartAt(255, 0, 10);
    QCOMPARE(h.boxes->CurrentState(), State::Shown);

    // A refresh while shown stays shown.
    h.hsbGreen->setValue(5);
    QCOMPARE(h.boxes->CurrentState(), State::Shown);

    h.green->setText(QStringLiteral("77"));
    QCOMPARE(h.boxes->CurrentState(), State::Edited);
    QVERIFY(h.set->isEnabled());
    QVERIFY(!h.dec->isEnabled());
    QVERIFY(!h.hex->isEnabled());

    // A slider moved instead of Set: the typing is replaced, Set goes off, the switch stays off.
    h.hsbRed->setValue(200);
    // The typed 77 gives way to 5, the green slider's value.
    QCOMPARE(h.Texts(), (QStringList{"200", "5", "10"}));
    QCOMPARE(h.boxes->CurrentState(), State::RefreshedWhileEdited);
    QVERIFY(!h.set->isEnabled());
    QVERIFY(!h.dec->isEnabled());
    QVERIFY(!h.hex->isEnabled());

    // Further refreshes keep it so; typing again makes it an edit again.
    h.hsbBlue->setValue(11);
    QCOMPARE(h.boxes->CurrentState(), State::RefreshedWhileEdited);
    h.blue->setText(QStringLiteral("12"));
    QCOMPARE(h.boxes->CurrentState(), State::Edited);

    // An illegal Set stays edited; a legal one ends in shown.
    h.red->setText(QStringLiteral("999"));
    h.platform.AnswerNextMessage(ResultOK, IllegalValue);
    h.set->click();
    QCOMPARE(h.boxes->CurrentState(), State::Edited);
    h.red->setText(QStringLiteral("1"));
    h.set->click();
    // Red and blue come from the typing, green 5 from the earlier refresh.
    QCOMPARE(h.Sliders(), MakeRGB(1, 5, 12));
    QCOMPARE(h.boxes->CurrentState(), State::Shown);
    QVERIFY(h.dec->isEnabled());
    QVERIFY(h.hex->isEnabled());
}

void TestTypedValues::typingInAnyBoxIsAnEdit_data() {
    QTest::addColumn<int>("box");
    QTest::newRow("red") << 0;
    QTest::newRow("green") << 1;
    QTest::newRow("blue") << 2;
}

void TestTypedValues::typingInAnyBoxIsAnEdit() {
    QFETCH(int, box);
    Harness h;
    QVERIFY(h.ShowAndActivate());
    h.StartAt(1, 2, 3);
    QLineEdit* edit = QList<QLineEdit*>{h.red, h.green, h.blue}.at(box);
    edit->setFocus(Qt::MouseFocusReason);
    // End only moves the cursor, which is no edit, and it makes the Backspace below delete the
    // last digit.
    QTest::keyClick(edit, Qt::Key_End);
    QCOMPARE(h.boxes->CurrentState(), State::Shown);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(h.boxes->CurrentState(), State::Edited);
    // Four characters typed, three kept.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1234"));
    QCOMPARE(edit->text(), QStringLiteral("123"));
}

void TestTypedValues::focusSelection_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("wholeSelected");
    QTest::newRow("Tab from red") << "tab" << true;
    QTest::newRow("Backtab from blue") << "backtab" << true;
    QTest::newRow("click") << "click" << false;
    QTest::newRow("the program's own focus") << "program" << false;
}

void TestTypedValues::focusSelection() {
    QFETCH(QString, how);
    QFETCH(bool, wholeSelected);
    Harness h;
    QVERIFY(h.ShowAndActivate());
    h.StartAt(100, 200, 255);
    // Part of the text selected beforehand, which a Tab must widen to the whole text.
    h.green->setSelection(1, 1);
    QCOMPARE(h.green->selectedText(), QStringLiteral("0"));

    if (how == "tab") {
        h.red->setFocus(Qt::MouseFocusReason);
        // Tab order follows the order of creation, so green is reached from red by Tab and from
        // blue by Backtab.
        QTest::keyClick(h.red, Qt::Key_Tab);
    } else if (how == "backtab") {
        h.blue->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(h.blue, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == "click") {
        QTest::mouseClick(h.green, Qt::LeftButton, {}, QPoint(2, h.green->height() / 2));
    } else {
        h.green->setFocus(Qt::OtherFocusReason);
    }

    QCOMPARE(QApplication::focusWidget(), h.green);
    if (wholeSelected) {
        QCOMPARE(h.green->selectionStart(), 0);
        QCOMPARE(h.green->selectedText(), QStringLiteral("200"));
    } else {
        // Not compared with one fixed text, because a click drops the old selection while focus
        // set by the program may leave "0" selected.
        QVERIFY(h.green->selectedText() != QStringLiteral("200"));
    }
}

void TestTypedValues::errorsGoToTheGuard() {
    Harness h;
    h.StartAt(1, 2, 3);
    h.throwInSetSliders = true;
    h.Type(QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"));
    h.set->click();
    // Exactly one entry: the exception from applyColor reached the guard once and went no further.
    QCOMPARE(h.errors, QStringList{QStringLiteral("slider")});
    QCOMPARE(h.Sliders(), MakeRGB(1, 2, 3));
}

// Creates the QApplication that widgets need before it runs the tests.
QTEST_MAIN(TestTypedValues)
#include "test_typed_values.moc"
