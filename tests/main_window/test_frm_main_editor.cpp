// The colour editor view and the clipboard: marks, sliders, the refresh, Copy and Paste Colour, the
// copy buttons and the autocopy, on the fake platform with the timer driven tick by tick.

#include "core/color_props.h"
#include "core/notation.h"
#include "shell/main_window/color_bar.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest>

using namespace kromvi;

namespace {

// The colour as the sample widget holds it, apart from the core's CurrentColors, so that a test
// can tell whether a change reached the screen as well as the model.
QColor SampleColor(const WindowFixture& f, int mark) {
    return f.ui().picSample[mark]->color();
}

// Reads the code labels from 1 to NotationCount. The list must keep the order of AllCodeTexts,
// since the tests compare it as a whole with CodeTextsOf.
QStringList CodeLabels(const WindowFixture& f) {
    QStringList texts;
    for (int k = 1; k <= NotationCount; ++k)
        texts << f.ui().lblCode[k]->text();
    return texts;
}

// The expected texts come from the core itself, so a comparison with CodeLabels proves that each
// label shows its own notation for the right colour, not that the notation is right. The literal
// texts in autocopyNotation_data and copyButtons_data cover that.
QStringList CodeTextsOf(const ColorRGB& c) {
    QStringList texts;
    for (const std::string& text : AllCodeTexts(c))
        texts << QString::fromStdString(text);
    return texts;
}

// Finds a slider by object name, because a data row is filled before the test has built its window
// and so cannot hold a widget pointer. The result is null for an unknown name, which the caller
// has to check.
QScrollBar* SliderByName(const WindowFixture& f, const QString& name) {
    return f.window->findChild<QScrollBar*>(name);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each row.
// Renaming one of the two breaks the pair. Each test builds its own WindowFixture, so no marks,
// ticks or clipboard texts carry over from one to the next.
class TestFrmMainEditor : public QObject {
    Q_OBJECT

  private slots:
    void selectMark_data();
    void selectMark();
    void dragUpdatesEveryMovement();
    void sliderMovedAndBack_data();
    void sliderMovedAndBack();
    void sliderInput_data();
    void sliderInput();
    void autocopyWaitsForTheThirdTick();
    void autocopyNotation_data();
    void autocopyNotation();
    void clipTicksWrap();
    void autocopyIgnoresClipboardFailures_data();
    void autocopyIgnoresClipboardFailures();
    void copyButtons_data();
    void copyButtons();
    void copyPasteAcrossNew();
    void valueBoxesFollowTheNotation();
    void shortcuts_data();
    void shortcuts();
    void toolbarButtonsRunTheirItems_data();
    void toolbarButtonsRunTheirItems();
};

void TestFrmMainEditor::selectMark_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse click") << false;
    QTest::newRow("arrow key in the group") << true;
}

// Mark 1 is red, mark 2 yellow, mark 4 cyan: cyan differs from red in all three channels, so each
// slider move in between would be a mixture, which must not reach any mark.
void TestFrmMainEditor::selectMark() {
    QFETCH(bool, byKeyboard);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    // A copy of all the marks, taken before the selection. The comparison below thus catches a
    // mixture written to the old mark, the new one or any other.
    const MarkColors before = f.core().CurrentColors;
    const int copiesBefore = static_cast<int>(f.platform.clipboardHistory.size());

    int target = 4;
    if (byKeyboard) {
        // Arrow keys move along the group and switch the next button on.
        target = 2;
        f.ui().optColor[1]->setFocus();
        // One step to the right from mark 1 selects mark 2, hence the different target in this
        // branch.
        QTest::keyClick(f.ui().optColor[1], Qt::Key_Right);
    } else {
        QTest::mouseClick(f.ui().optColor[target], Qt::LeftButton);
    }

    const ColorRGB color = DefaultPalette()[target];
    QCOMPARE(f.core().SelectedMark, target);
    QVERIFY(f.ui().optColor[target]->isChecked());
    QVERIFY(!f.ui().optColor[1]->isChecked());
    QCOMPARE(f.core().CurrentColors, before);
    // Loading a mark's colour into the sliders is not an edit, although it sets off the same
    // slider events as one.
    QVERIFY(!f.core().PaletteChanged());
    QCOMPARE(f.Sliders(), color);
    QCOMPARE(CodeLabels(f), CodeTextsOf(color));
    for (int k = 1; k <= MarkCount; ++k) {
        // Only the selected mark's sample is enabled and carries a tool tip, so both have to move
        // along with the selection.
        QCOMPARE(f.ui().picSample[k]->isEnabled(), k == target);
        QCOMPARE(f.ui().picSample[k]->toolTip().isEmpty(), k != target);
    }

    // Copied at once, without a tick.
    const QString code = CodeTextsOf(color).first();
    QCOMPARE(f.platform.clipboardHistory.size(), copiesBefore + 1);
    QCOMPARE(f.platform.clipboard, std::optional<QString>(code));
    // The moved sliders restarted the count: the same text once more at the third tick.
    f.Tick(2);
    QCOMPARE(f.platform.clipboardHistory.size(), copiesBefore + 1);
    f.Tick();
    QCOMPARE(f.platform.clipboardHistory.size(), copiesBefore + 2);
    QCOMPARE(f.platform.clipboardHistory.last(), code);
}

void TestFrmMainEditor::dragUpdatesEveryMovement() {
    WindowFixture f;
    QVERIFY(f.Load());
    QScrollBar* green = f.ui().hsbGreen;
    // Load leaves the start-up's own autocopy still to come. The first movement restarts the
    // count, so that copy never shows up in the numbers below.
    const int copiesBefore = static_cast<int>(f.platform.clipboardHistory.size());

    // With the slider held down, setSliderPosition acts as a mouse drag does. The value follows at
    // once only while the scroll bar's tracking is on; without it the first comparison in the loop
    // would fail.
    green->setSliderDown(true);
    // Mark 1 starts as 255,0,0, so green alone changes. The steps include a move by one, 40 to 41,
    // and a long jump to 200.
    for (int g : {1, 7, 40, 41, 200}) {
        green->setSliderPosition(g);
        const ColorRGB expected = MakeRGB(255, g, 0);
        QCOMPARE(f.core().CurrentColors[1], expected);
        QCOMPARE(SampleColor(f, 1), QColor(255, g, 0));
        QCOMPARE(CodeLabels(f), CodeTextsOf(expected));
        QCOMPARE(f.ui().txtSetRed->text(), QStringLiteral("255"));
        QCOMPARE(f.ui().txtSetGreen->text(), QString::number(g));
        QCOMPARE(f.ui().txtSetBlue->text(), QStringLiteral("0"));
        QCOMPARE(f.ui().lblColorProp[1]->text(),
                 QString::fromStdString(ColorPropLetters(Pack(expected))));
        QVERIFY(f.ui().lblColorBar->Levels() == ColorBarScale(255, g, 0));
        // Each movement sets the count back to 0. The two ticks that follow bring it to 2, one
        // short of a copy, before the next movement clears it again.
        QCOMPARE(f.core().ClipTicks, 0);
        // A drag keeps the events coming faster than three ticks.
        f.Tick(2);
    }
    // Letting go changes no value and so must not restart the count. It stays at 2 from the last
    // round, and the single tick below is the third.
    green->setSliderDown(false);
    QCOMPARE(f.platform.clipboardHistory.size(), copiesBefore);
    f.Tick();
    QCOMPARE(f.platform.clipboardHistory.size(), copiesBefore + 1);
    // Only the last position is copied: green 200 is C8 in hex.
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#FFC800")));
}

// Mark 1 is 255,0,0, so red can only go down and the other two only up. The rows cover a large
// move, the whole range and the smallest step.
void TestFrmMainEditor::sliderMovedAndBack_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::newRow("red down") << QStringLiteral("hsbRed") << 3;
    QTest::newRow("green up") << QStringLiteral("hsbGreen") << 255;
    QTest::newRow("blue by one") << QStringLiteral("hsbBlue") << 1;
}

void TestFrmMainEditor::sliderMovedAndBack() {
    QFETCH(QString, slider);
    QFETCH(int, value);
    WindowFixture f;
    QVERIFY(f.Load());
    QScrollBar* bar = SliderByName(f, slider);
    QVERIFY(bar);
    const int saved = bar->value();

    bar->setValue(value);
    // The first move marks the palette as changed and the move back must clear that again, so the
    // answer has to come from comparing with the saved state. A flag set by the first edit would
    // fail below.
    QVERIFY(f.core().PaletteChanged());
    // The mark takes all three slider values, the two that did not move included.
    QCOMPARE(f.core().CurrentColors[1], f.Sliders());
    QCOMPARE(CodeLabels(f), CodeTextsOf(f.Sliders()));

    bar->setValue(saved);
    QVERIFY(!f.core().PaletteChanged());
    QCOMPARE(f.core().CurrentColors[1], DefaultPalette()[1]);
    QCOMPARE(SampleColor(f, 1), QColor(255, 0, 0));
    QCOMPARE(f.ui().lblCode[1]->text(), QStringLiteral("#FF0000"));
    // Only the selected mark took the colour.
    for (int i = 2; i <= MarkCount; ++i)
        QCOMPARE(f.core().CurrentColors[i], DefaultPalette()[i]);
}

// The way a person moves a slider, and where the value should go.
enum class Input { Key, Wheel, ArrowButton };

// Every row starts from 100, set in sliderInput. The detail column is a plain int because its
// meaning depends on the kind of input; the test casts it back to the matching Qt type.
void TestFrmMainEditor::sliderInput_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("detail"); // a key, a wheel delta, or the arrow sub-control
    QTest::addColumn<int>("expected");
    const int key = static_cast<int>(Input::Key);
    QTest::newRow("Right raises") << key << int(Qt::Key_Right) << 101;
    QTest::newRow("Left lowers") << key << int(Qt::Key_Left) << 99;
    // Up has to raise and Down to lower although the bar lies horizontally, so all four arrow keys
    // agree with the direction of the wheel.
    QTest::newRow("Up raises") << key << int(Qt::Key_Up) << 101;
    QTest::newRow("Down lowers") << key << int(Qt::Key_Down) << 99;
    QTest::newRow("Home goes to 0") << key << int(Qt::Key_Home) << 0;
    QTest::newRow("End goes to 255") << key << int(Qt::Key_End) << 255;
    const int wheel = static_cast<int>(Input::Wheel);
    // A delta of 120 is one notch of the wheel. Qt scrolls three single steps per notch by
    // default, hence 100 to 103 and, for -120, to 97.
    QTest::newRow("wheel up raises") << wheel << 120 << 103;
    QTest::newRow("wheel down lowers") << wheel << -120 << 97;
    const int arrow = static_cast<int>(Input::ArrowButton);
    QTest::newRow("right arrow raises") << arrow << int(QStyle::SC_ScrollBarAddLine) << 101;
    QTest::newRow("left arrow lowers") << arrow << int(QStyle::SC_ScrollBarSubLine) << 99;
}

void TestFrmMainEditor::sliderInput() {
    QFETCH(int, input);
    QFETCH(int, detail);
    QFETCH(int, expected);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    QScrollBar* bar = f.ui().hsbBlue;
    bar->setValue(100);
    bar->setFocus();

    switch (static_cast<Input>(input)) {
    case Input::Key:
        QTest::keyClick(bar, static_cast<Qt::Key>(detail));
        break;
    case Input::Wheel: {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        // Only the vertical angle delta is filled in, as an ordinary mouse wheel sends it. The
        // event lives on the stack, so it goes through sendEvent, which has delivered it by the
        // time it returns.
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, detail), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        break;
    }
    case Input::ArrowButton: {
        // The option is filled by hand because QScrollBar's own initStyleOption is protected. The
        // style works out the arrow's place from these values, so they have to match the bar.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect button = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, static_cast<QStyle::SubControl>(detail), bar);
        // A style may draw scroll bars without arrow buttons. The rectangle would then be empty
        // and the click would land on something else, so the test stops here instead.
        QVERIFY(!button.isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, {}, button.center());
        break;
    }
    }
    QCOMPARE(bar->value(), expected);
    // The slider belongs to mark 1, which is selected from the start, so the input has to reach
    // that mark's blue as well as the bar.
    QCOMPARE(int(f.core().CurrentColors[1].Blue), expected);
}

void TestFrmMainEditor::autocopyWaitsForTheThirdTick() {
    WindowFixture f;
    QVERIFY(f.Load());
    // Disabled by hand to serve as a marker: the third tick must switch the container on again,
    // and the two before it must not.
    f.ui().picSampleContainer->setEnabled(false);
    const int copies = static_cast<int>(f.platform.clipboardHistory.size());

    f.ui().hsbGreen->setValue(10);
    f.Tick(2);
    // Another event before the third tick starts the count again.
    f.ui().hsbGreen->setValue(11);
    f.Tick(2);
    QCOMPARE(f.platform.clipboardHistory.size(), copies);
    QVERIFY(!f.ui().picSampleContainer->isEnabled());

    f.Tick();
    QCOMPARE(f.platform.clipboardHistory.size(), copies + 1);
    // Green 11 is 0B in hex. The 10 set first was overtaken before its third tick and is never
    // copied.
    QCOMPARE(f.platform.clipboardHistory.last(), QStringLiteral("#FF0B00"));
    QVERIFY(f.ui().picSampleContainer->isEnabled());

    // Once copied, the count runs on without copying again.
    f.Tick(100);
    // The copy belongs to the count being exactly three, not three or more; otherwise each of
    // these hundred ticks would copy again.
    QCOMPARE(f.platform.clipboardHistory.size(), copies + 1);
}

// All rows are the colour 255,128,0, whose three channels differ, so a swapped pair would show.
// The hex forms other than HTML put blue first and red last, 00 80 FF, and the Access number is
// the same value in decimal: 255 + 128 * 256 = 33023.
void TestFrmMainEditor::autocopyNotation_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("copied");
    QTest::newRow("HTML hex") << 1 << QStringLiteral("#FF8000");
    QTest::newRow("VB hex") << 2 << QStringLiteral("&H000080FF&");
    QTest::newRow("VB") << 3 << QStringLiteral("= RGB(255, 128, 0)");
    QTest::newRow("C++ hex") << 4 << QStringLiteral("0x000080ff");
    QTest::newRow("Delphi hex") << 5 << QStringLiteral("$000080FF");
    QTest::newRow("Access") << 6 << QStringLiteral("33023");
}

void TestFrmMainEditor::autocopyNotation() {
    QFETCH(int, notation);
    QFETCH(QString, copied);
    WindowFixture f;
    QVERIFY(f.Load());
    // Without these ticks the start-up's copy would fall into the five below and look as if the
    // choice of notation had caused it.
    f.Tick(3); // the start-up's own autocopy
    const int copies = static_cast<int>(f.platform.clipboardHistory.size());

    f.ui().optAutoCopy[notation]->click();
    QCOMPARE(f.core().AutoCopyFormat, notation);
    // The choice copies nothing by itself.
    f.Tick(5);
    QCOMPARE(f.platform.clipboardHistory.size(), copies);

    // Mark 1 is red, so green 128 gives the 255,128,0 of the data rows.
    f.ui().hsbGreen->setValue(128);
    f.Tick(3);
    QCOMPARE(f.platform.clipboardHistory.size(), copies + 1);
    QCOMPARE(f.platform.clipboard, std::optional<QString>(copied));
}

// The count runs up to 1000000000 and then starts again at 0 instead of growing without end. Three
// ticks later it passes the copying point once more, so the unchanged colour is copied a second
// time.
void TestFrmMainEditor::clipTicksWrap() {
    WindowFixture f;
    QVERIFY(f.Load());
    // Gets the start-up's copy out of the way, so that the one counted at the end comes from the
    // wrap alone.
    f.Tick(3);
    const int copies = static_cast<int>(f.platform.clipboardHistory.size());
    f.core().ClipTicks = 999999999;
    f.Tick();
    QCOMPARE(f.core().ClipTicks, 1000000000);
    f.Tick();
    QCOMPARE(f.core().ClipTicks, 0);
    f.Tick(2);
    QCOMPARE(f.platform.clipboardHistory.size(), copies);
    f.Tick();
    QCOMPARE(f.platform.clipboardHistory.size(), copies + 1);
}

// Clearing the clipboard and setting its text are separate steps that can fail separately. A
// failed clear must not keep the text from being set.
void TestFrmMainEditor::autocopyIgnoresClipboardFailures_data() {
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("textSet");
    QTest::newRow("cannot empty: the text is still set")
        << static_cast<int>(FakePlatform::Op::ClipboardClear) << true;
    QTest::newRow("cannot set: nothing is reported")
        << static_cast<int>(FakePlatform::Op::ClipboardSetText) << false;
}

void TestFrmMainEditor::autocopyIgnoresClipboardFailures() {
    QFETCH(int, failing);
    QFETCH(bool, textSet);
    WindowFixture f;
    QVERIFY(f.Load());
    f.platform.Fail(static_cast<FakePlatform::Op>(failing));
    const int copies = static_cast<int>(f.platform.clipboardHistory.size());

    f.ui().hsbBlue->setValue(1);
    f.Tick(3);
    // A mark selection copies at once, through the same procedure.
    f.ui().optColor[5]->click();

    // The two copies are the one at the third tick and the one made at once by selecting mark 5.
    // No tick runs after the selection, so its own delayed copy does not count here.
    QCOMPARE(f.platform.clipboardHistory.size(), copies + (textSet ? 2 : 0));
    // A failure passes silently: no message, no closing of the window, and the selection still
    // goes through.
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(!f.core().IsClosing);
    QCOMPARE(f.core().SelectedMark, 5);
}

// Mark 1 is 255,0,0. Red sits in the lowest byte of the notations that put blue first, so the
// Access number is simply 255.
void TestFrmMainEditor::copyButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("copied");
    QTest::newRow("HTML hex") << QStringLiteral("cmdCopyHTMLHex") << QStringLiteral("#FF0000");
    QTest::newRow("VB hex") << QStringLiteral("cmdCopyVBHex") << QStringLiteral("&H000000FF&");
    QTest::newRow("VB") << QStringLiteral("cmdCopyVBCode") << QStringLiteral("= RGB(255, 0, 0)");
    QTest::newRow("C++ hex") << QStringLiteral("cmdCopyCppHex") << QStringLiteral("0x000000ff");
    QTest::newRow("Delphi hex") << QStringLiteral("cmdCopyDelphiHex")
                                << QStringLiteral("$000000FF");
    QTest::newRow("Access") << QStringLiteral("cmdCopyAccess") << QStringLiteral("255");
}

void TestFrmMainEditor::copyButtons() {
    QFETCH(QString, button);
    QFETCH(QString, copied);
    WindowFixture f;
    QVERIFY(f.Load());
    // Any value past three would do. It makes a restart to 0 visible without a copy falling due.
    f.core().ClipTicks = 7;
    auto* copy = f.window->findChild<QPushButton*>(button);
    QVERIFY(copy);
    copy->click();
    QCOMPARE(f.platform.clipboard, std::optional<QString>(copied));
    // The button changes neither the autocopy choice nor its count.
    QCOMPARE(f.core().AutoCopyFormat, 1);
    QCOMPARE(f.core().ClipTicks, 7);
}

void TestFrmMainEditor::copyPasteAcrossNew() {
    WindowFixture f;
    QVERIFY(f.Load());
    QAction* paste = f.menus().mnuEditPasteColor;
    // The toolbar button is made from the same action as the menu item, so enabling the item has
    // to enable the button too.
    QWidget* pasteButton = f.ui().tbrTools->widgetForAction(paste);

    f.ui().optColor[2]->click();
    f.menus().mnuEditCopyColor->trigger();
    QVERIFY(paste->isEnabled());
    QVERIFY(pasteButton->isEnabled());

    // The copied colour has to outlive the new palette. Mark 1 is selected and red again
    // afterwards, while the colour held for pasting is still the yellow of mark 2.
    f.core().NewPalette();
    QCOMPARE(f.core().SelectedMark, 1);
    QVERIFY(paste->isEnabled());

    // Lets the count left by the new palette run out first, so the copy counted below is the
    // paste's own.
    f.Tick(3);
    const int copies = static_cast<int>(f.platform.clipboardHistory.size());
    paste->trigger();
    QCOMPARE(f.core().CurrentColors[1], MakeRGB(255, 255, 0));
    QCOMPARE(f.core().CurrentColors[2], MakeRGB(255, 255, 0));
    QCOMPARE(f.Sliders(), MakeRGB(255, 255, 0));
    f.Tick(3);
    // Exactly one copy: unlike selecting a mark, pasting does not copy at once but waits for the
    // third tick after the slider moved.
    QCOMPARE(f.platform.clipboardHistory.size(), copies + 1);
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#FFFF00")));

    // Pasting the colour the mark already has moves no slider: no event, no new count.
    f.core().ClipTicks = 5;
    paste->trigger();
    QCOMPARE(f.core().ClipTicks, 5);
}

void TestFrmMainEditor::valueBoxesFollowTheNotation() {
    WindowFixture f;
    QVERIFY(f.Load());
    f.ui().hsbBlue->setValue(10);
    QCOMPARE(f.ui().txtSetRed->text(), QStringLiteral("255"));
    QCOMPARE(f.ui().txtSetGreen->text(), QStringLiteral("0"));
    QCOMPARE(f.ui().txtSetBlue->text(), QStringLiteral("10"));
    // Boxes filled in by the refresh do not count as an entry waiting to be set, so the button
    // stays off.
    QVERIFY(!f.ui().cmdSetColor->isEnabled());

    f.ui().optSetHex->setChecked(true);
    // The boxes are read after this move, which refreshes all three, so the test does not tell
    // what the switch to hex does by itself. Values are padded to two capital digits: 1 becomes 01
    // and 10 becomes 0A.
    f.ui().hsbGreen->setValue(1);
    QCOMPARE(f.ui().txtSetRed->text(), QStringLiteral("FF"));
    QCOMPARE(f.ui().txtSetGreen->text(), QStringLiteral("01"));
    QCOMPARE(f.ui().txtSetBlue->text(), QStringLiteral("0A"));
}

void TestFrmMainEditor::shortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("item");
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("mnuFileNew");
    QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("mnuFileOpen");
    QTest::newRow("Ctrl+I") << QKeySequence(Qt::CTRL | Qt::Key_I)
                            << QStringLiteral("mnuFileOpenInNotepad");
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("mnuFileSave");
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << QStringLiteral("mnuHelpHelp");
    QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << QStringLiteral("mnuHelpColorProperties");
    QTest::newRow("F3") << QKeySequence(Qt::Key_F3) << QStringLiteral("mnuEditCopyColor");
    QTest::newRow("F5") << QKeySequence(Qt::Key_F5) << QStringLiteral("mnuEditFind");
    QTest::newRow("F6") << QKeySequence(Qt::Key_F6) << QStringLiteral("mnuHelpContrast");
}

// The keys work from anywhere in the window, a name box with the focus included.
void TestFrmMainEditor::shortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, item);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    auto* action = f.window->findChild<QAction*>(item);
    QVERIFY(action);
    // The spy records only that the item ran, so these rows check the key assignments and not the
    // commands behind them.
    QSignalSpy triggered(action, &QAction::triggered);
    // Colour Properties asks about renaming red to "red".
    if (item == QLatin1String("mnuHelpColorProperties"))
        f.platform.AnswerNextMessage(ResultNo);

    f.ui().txtName[3]->setFocus();
    QTest::keySequence(f.window.get(), keys);
    // Exactly once. If two items shared a key, Qt would treat it as ambiguous and trigger neither,
    // and the count would be 0.
    QCOMPARE(triggered.size(), 1);
}

// The index runs over the toolbar's whole action list, in which a separator takes a place of its
// own. Adding or removing an entry shifts every row after it.
void TestFrmMainEditor::toolbarButtonsRunTheirItems_data() {
    QTest::addColumn<int>("index"); // toolbar button index, from 1
    QTest::addColumn<QString>("item");
    QTest::newRow("1") << 1 << QStringLiteral("mnuFileNew");
    QTest::newRow("2") << 2 << QStringLiteral("mnuFileOpen");
    QTest::newRow("3") << 3 << QStringLiteral("mnuFileOpenInNotepad");
    QTest::newRow("4") << 4 << QStringLiteral("mnuFileSave");
    QTest::newRow("6") << 6 << QStringLiteral("mnuEditCopyColor");
    QTest::newRow("8") << 8 << QStringLiteral("mnuEditFind");
    QTest::newRow("10") << 10 << QStringLiteral("mnuHelpHelp");
    QTest::newRow("11") << 11 << QStringLiteral("mnuHelpColorProperties");
}

void TestFrmMainEditor::toolbarButtonsRunTheirItems() {
    QFETCH(int, index);
    QFETCH(QString, item);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    auto* action = f.window->findChild<QAction*>(item);
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);
    if (item == QLatin1String("mnuHelpColorProperties"))
        f.platform.AnswerNextMessage(ResultNo);

    // The rows count from 1 and the action list from 0, so row 6 reads entry 5. The click goes to
    // the button widget itself, so a disabled or wrongly linked button fails the test.
    QWidget* button = f.ui().tbrTools->widgetForAction(f.ui().tbrTools->actions().at(index - 1));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.size(), 1);
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFrmMainEditor)
#include "test_frm_main_editor.moc"
