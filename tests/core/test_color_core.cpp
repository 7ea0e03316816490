/*
 * Runs ColorCore without a real window and checks start-up, mark selection, slider moves, delayed
 * copying, the colour bar, renaming, closing and observers. The core calls RecordingHooks, and a
 * slider value that changes there calls straight back into the core through SliderEvent, so one
 * step of a test can pass through both several times. Tests that need a core build a Fixture and
 * call StartUp before anything else, since it loads the default palette and selects mark 1. They
 * then act as the user would and compare the log, the values shown and the core's public fields.
 */
#include "core/color_core.h"
#include "core/tables.h"

#include <QtTest>
#include <functional>
#include <stdexcept>

using namespace kromvi;

namespace {

// Stands in for the main window: records what the core showed and behaves like real sliders,
// whose every changed value raises the slider event at once.
class RecordingHooks : public MainWindowHooks {
  public:
    // Null until Fixture sets it. No slider may change before that, because setOne calls through
    // this pointer.
    ColorCore* core = nullptr;
    QStringList log;
    ColorRGB sliders{};
    CodeTexts shownCodes;
    QString clipboard;
    // Marks count from 1 to 6, so seven entries let a mark be its own index and entry 0 stays
    // unused. No packed colour is -1, so a mark that was never painted shows up in a comparison.
    QList<int> sampleColors = QList<int>(7, -1);
    QStringList nameBoxes = QStringList(7, QString());
    // The log line at which hit throws, compared as a whole: a mark selection needs its number, as
    // in "ShowMarkSelected 3". It is not cleared after a throw, so a repeated call fails again.
    QString throwOn;
    std::function<void()> onPendingEvents;
    // Scripted replies, taken from the front, one for each message box. A box with no reply left
    // throws.
    QList<MessageResult> answers;
    QStringList messages;
    bool saveSucceeds = true;
    bool pasteEnabled = true;

    // Logs before it throws, so the failing call is itself in the log and a test can look at what
    // came after it.
    void hit(const QString& what) {
        log << what;
        if (what == throwOn)
            throw std::runtime_error("scripted failure");
    }

    void CheckColorDepth() override { hit("CheckColorDepth"); }
    void LockUpdates() override { hit("LockUpdates"); }
    void UnlockUpdates() override { hit("UnlockUpdates"); }
    // The point where a test can call back into the core in the middle of its work, as a queued
    // window event would.
    void ProcessPendingEvents() override {
        hit("ProcessPendingEvents");
        if (onPendingEvents)
            onPendingEvents();
    }
    void ShowFatalErrorMessage() override { hit("ShowFatalErrorMessage"); }
    void UnloadAllWindows() override { hit("UnloadAllWindows"); }
    void UnloadOtherWindows() override { hit("UnloadOtherWindows"); }
    MessageResult ShowMessage(const std::string& text, MessageButtons, MessageIcon,
                              const std::string&) override {
        hit("ShowMessage");
        messages << QString::fromStdString(text);
        if (answers.isEmpty())
            throw std::logic_error("unexpected message box");
        return answers.takeFirst();
    }
    bool SavePalette() override {
        hit("SavePalette");
        return saveSucceeds;
    }
    void ShowMarkSelected(int mark) override { hit(QString("ShowMarkSelected %1").arg(mark)); }
    // Samples, name boxes and code texts are kept as last shown and leave no log line, so checks
    // on the order of the log do not depend on them.
    void ShowSample(int mark, PackedColor c) override { sampleColors[mark] = c; }
    void SetNameBox(int mark, const std::string& text) override {
        nameBoxes[mark] = QString::fromStdString(text);
    }
    // The channels move one after another, and each event ends before the next channel is set.
    // Going from 255, 0, 0 to 1, 2, 3 therefore passes through 1, 0, 0 and 1, 2, 0. Since c is a
    // reference read again after each event, it must not refer to a colour that those events
    // rewrite.
    void SetSliders(const ColorRGB& c) override {
        hit("SetSliders");
        setOne(sliders.Red, c.Red);
        setOne(sliders.Green, c.Green);
        setOne(sliders.Blue, c.Blue);
    }
    ColorRGB SliderValues() override { return sliders; }
    void ShowCodeTexts(const CodeTexts& texts) override { shownCodes = texts; }
    // Copies the text shown last, so the core has to show the codes of a new colour before it asks
    // for the copy.
    void CopyCodeToClipboard() override {
        hit("CopyCodeToClipboard");
        clipboard = QString::fromStdString(shownCodes[core->AutoCopyFormat]);
    }
    void EnablePasteColor(bool on) override { pasteEnabled = on; }

    // The user drags one slider.
    void userMoves(std::int16_t ColorRGB::*channel, int value) {
        setOne(sliders.*channel, static_cast<std::int16_t>(value));
    }

  private:
    // Sets one slider and raises its event, if the value differs.
    void setOne(std::int16_t& slider, std::int16_t value) {
        if (slider == value)
            return; // an unchanged slider raises no event
        // Stored before the event is raised, so a call to SliderValues from inside the event
        // already gets the new value.
        slider = value;
        core->SliderEvent();
    }
};

// Joins the hooks and the core, which need each other. The hooks are declared first because
// members are built in that order and the core's constructor takes them; they are also destroyed
// last. The pointer back is set once both exist, and a Fixture must stay where it was built, as
// the pointer would not follow it.
struct Fixture {
    RecordingHooks hooks;
    ColorCore core{hooks};
    Fixture() { hooks.core = &core; }
};

} // namespace

// The class has no fields and each test that needs a core builds its own, so no state passes from
// one test to the next.
class TestColorCore : public QObject {
    Q_OBJECT
  private slots:
    void startUpState();
    void startUpOrder();
    void newPaletteFailureUnlocksThenFails_data();
    void newPaletteFailureUnlocksThenFails();
    void fatalErrorInsidePendingEventsStopsStartUp();
    void fatalMessageShownOnce();
    void newPaletteFromMarkSix();
    void paletteChanged_data();
    void paletteChanged();
    void selectMarkChangesNoColourAndCopies();
    void slidersRefreshOnlyTheSelectedMark();
    void autocopyAtThirdTickAfterLastSliderEvent();
    void clipTicksWrap();
    void copyPasteAcrossNew();
    void colorBarScale_data();
    void colorBarScale();
    void colorBarClickUsesLevelsReadBeforeMoving();
    void colorPropertiesRename_data();
    void colorPropertiesRename();
    void findJavaScriptNames();
    void queryUnload_data();
    void queryUnload();
    void nameBoxClickSelectsOnlyFirstTime();
    void observersSeeEveryChangeOnce();
};

// After StartUp the colours and names equal their saved copies, which is why PaletteChanged is
// false. The first code is already on the clipboard without a timer tick.
void TestColorCore::startUpState() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    QCOMPARE(f.core.SelectedMark, 1);
    QCOMPARE(f.hooks.sliders, MakeRGB(255, 0, 0));
    QCOMPARE(f.core.CurrentColors, DefaultPalette());
    QCOMPARE(f.core.SavedColors, DefaultPalette());
    for (int i = 1; i <= MarkCount; ++i) {
        QCOMPARE(f.core.Name(i), DefaultName);
        QCOMPARE(f.core.SavedNames[i], DefaultName);
        QCOMPARE(f.hooks.nameBoxes[i], QString::fromStdString(DefaultName));
        QCOMPARE(f.hooks.sampleColors[i], Pack(DefaultPalette()[i]));
    }
    QCOMPARE(QString::fromStdString(f.hooks.shownCodes[HTMLHex]), "#FF0000");
    QCOMPARE(f.hooks.clipboard, "#FF0000");
    QCOMPARE(QString::fromStdString(f.core.Caption()), "Kromvi - New palette");
    QVERIFY(!f.hooks.pasteEnabled);
    QVERIFY(!f.core.PaletteChanged());
    QVERIFY(!f.core.SuppressEvents);
    QVERIFY(!f.core.IsClosing);
    QCOMPARE(f.core.AutoCopyFormat, int(HTMLHex));
}

void TestColorCore::startUpOrder() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    const QStringList& log = f.hooks.log;
    QCOMPARE(log.first(), "CheckColorDepth");
    // Marks are selected from 6 down to 1, so mark 1 ends selected.
    QList<int> selected;
    // The mark's number is the last word of the log line.
    for (const QString& line : log)
        if (line.startsWith("ShowMarkSelected"))
            selected << line.split(' ').last().toInt();
    QCOMPARE(selected, (QList<int>{6, 5, 4, 3, 2, 1}));
    // Redrawing is unlocked before the final copy, which is the last thing the palette does.
    const int unlock = log.lastIndexOf("UnlockUpdates");
    QVERIFY(unlock > log.lastIndexOf("ShowMarkSelected 1"));
    // Searching from the unlock and finding the copy at the very next index proves that no other
    // logged call lies between them.
    QCOMPARE(log.indexOf("CopyCodeToClipboard", unlock), unlock + 1);
    QCOMPARE(log.last(), "CopyCodeToClipboard");
}

void TestColorCore::newPaletteFailureUnlocksThenFails_data() {
    QTest::addColumn<QString>("failingHook");
    // Fails halfway: marks 6, 5 and 4 have been selected, and 2 and 1 must not follow.
    QTest::newRow("mark selection") << "ShowMarkSelected 3";
    QTest::newRow("sliders") << "SetSliders";
    QTest::newRow("final copy") << "CopyCodeToClipboard";
    // The hook throws at the second unlock as well, so the fatal message and the unloading must
    // still come when the unlock of the clean-up fails too.
    QTest::newRow("unlock itself") << "UnlockUpdates";
}

void TestColorCore::newPaletteFailureUnlocksThenFails() {
    QFETCH(QString, failingHook);
    Fixture f;
    f.hooks.throwOn = failingHook;
    QVERIFY(!f.core.StartUp());
    const QStringList& log = f.hooks.log;
    const int failedAt = log.indexOf(failingHook);
    QVERIFY(failedAt >= 0);
    // The whole rest of the log is compared, so no further mark, slider or copy may come after the
    // failure. The unlock stands before the message, so redrawing is no longer locked when the
    // message appears.
    QCOMPARE(log.mid(failedAt + 1),
             (QStringList{"UnlockUpdates", "ShowFatalErrorMessage", "UnloadAllWindows"}));
    QVERIFY(f.core.IsClosing);
    QVERIFY(f.core.FatalShown);
}

void TestColorCore::fatalErrorInsidePendingEventsStopsStartUp() {
    // A queued event that fails while NewPalette lets events run must end the program and stop
    // NewPalette from going on with a closing window.
    Fixture f;
    int calls = 0;
    // The hook returns normally after FatalError, so no exception stops NewPalette. It has to
    // notice for itself, once control is back, that the program is closing.
    f.hooks.onPendingEvents = [&] {
        if (++calls == 4)
            f.core.FatalError();
    };
    QVERIFY(!f.core.StartUp());
    QCOMPARE(f.hooks.log.count("ShowFatalErrorMessage"), 1);
    QVERIFY(!f.hooks.log.contains("ShowMarkSelected 1"));
    // As the last entry, the unloading shows that the interrupted run made no further logged call,
    // not even an unlock.
    QCOMPARE(f.hooks.log.last(), "UnloadAllWindows");
}

// A second FatalError unloads the windows again but does not repeat the message, hence the counts
// 2 and 1. QueryUnload returning false means that closing is not cancelled.
void TestColorCore::fatalMessageShownOnce() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.FatalError();
    f.core.FatalError();
    QCOMPARE(f.hooks.log.count("ShowFatalErrorMessage"), 1);
    QCOMPARE(f.hooks.log.count("UnloadAllWindows"), 2);
    // Closing during a fatal error asks nothing.
    QVERIFY(!f.core.QueryUnload());
    QVERIFY(!f.hooks.log.contains("ShowMessage"));
}

// Mark 6 is also the first one that NewPalette selects, so the moved slider belongs to the very
// mark it starts with. The green value 77 must not find its way into the new palette.
void TestColorCore::newPaletteFromMarkSix() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.SelectMark(6);
    f.hooks.userMoves(&ColorRGB::Green, 77);
    f.core.SetName(2, "Sky");
    QVERIFY(f.core.PaletteChanged());
    f.core.NewPalette();
    QCOMPARE(f.core.SelectedMark, 1);
    QCOMPARE(f.core.CurrentColors, DefaultPalette());
    QCOMPARE(f.core.Name(2), DefaultName);
    QVERIFY(!f.core.PaletteChanged());
}

// The first column holds a function that is run on a started Fixture, so a row can make any change
// through the core or the hooks.
void TestColorCore::paletteChanged_data() {
    QTest::addColumn<std::function<void(Fixture&)>>("change");
    QTest::addColumn<bool>("changed");
    // The conversion to std::function is spelled out because QTest takes the type of a value from
    // its argument, and a bare lambda would not match the column's type. The name differs from the
    // default only in its first letter.
    QTest::newRow("case of a name") << std::function<void(Fixture&)>([](Fixture& f) {
        f.core.NameEdited(1, "type a colour name");
    }) << true;
    QTest::newRow("trailing blank") << std::function<void(Fixture&)>([](Fixture& f) {
        f.core.NameEdited(4, DefaultName + " ");
    }) << true;
    // Typing the default back gives "unchanged", so the answer comes from comparing with the saved
    // state, not from a flag set by an edit.
    QTest::newRow("name typed back") << std::function<void(Fixture&)>([](Fixture& f) {
        f.core.NameEdited(1, "Sea");
        f.core.NameEdited(1, DefaultName);
    }) << false;
    QTest::newRow("colour moved") << std::function<void(Fixture&)>([](Fixture& f) {
        f.hooks.userMoves(&ColorRGB::Blue, 1);
    }) << true;
    QTest::newRow("colour moved back") << std::function<void(Fixture&)>([](Fixture& f) {
        f.hooks.userMoves(&ColorRGB::Blue, 1);
        f.hooks.userMoves(&ColorRGB::Blue, 0);
    }) << false;
    // Written straight into the core, past the sliders: the comparison has to cover marks that are
    // not selected.
    QTest::newRow("colour of an unselected mark")
        << std::function<void(Fixture&)>([](Fixture& f) { f.core.CurrentColors[5].Red = 1; })
        << true;
    QTest::newRow("another mark selected")
        << std::function<void(Fixture&)>([](Fixture& f) { f.core.SelectMark(3); }) << false;
}

void TestColorCore::paletteChanged() {
    QFETCH(std::function<void(Fixture&)>, change);
    QFETCH(bool, changed);
    Fixture f;
    QVERIFY(f.core.StartUp());
    change(f);
    QCOMPARE(f.core.PaletteChanged(), changed);
}

void TestColorCore::selectMarkChangesNoColourAndCopies() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.CurrentColors[3] = MakeRGB(10, 20, 30);
    // Current and saved colour are set alike, so the last check of this test sees only changes
    // made by SelectMark.
    f.core.SavedColors[3] = MakeRGB(10, 20, 30);
    f.hooks.clipboard.clear();
    // Well past the third tick, so a copy cannot come from the timer, and the 0 expected below
    // must come from a restart.
    f.core.ClipTicks = 50;
    f.core.SelectMark(3);
    QCOMPARE(f.core.SelectedMark, 3);
    QCOMPARE(f.hooks.sliders, MakeRGB(10, 20, 30));
    // The sliders moved away from 255, 0, 0 during the switch, and mark 1 must not take on any of
    // the new values.
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(255, 0, 0));
    QCOMPARE(f.core.CurrentColors[3], MakeRGB(10, 20, 30));
    QCOMPARE(f.hooks.clipboard, "#0A141E"); // at once, not at a later tick
    QCOMPARE(f.core.ClipTicks, 0);          // the moved sliders restart the count
    QVERIFY(!f.core.PaletteChanged());
}

// Mark 2 starts as yellow, 255, 255, 0, so moving red to 100 gives 100, 255, 0 while mark 1 stays
// red.
void TestColorCore::slidersRefreshOnlyTheSelectedMark() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.SelectMark(2);
    f.hooks.userMoves(&ColorRGB::Red, 100);
    QCOMPARE(f.core.CurrentColors[2], MakeRGB(100, 255, 0));
    QCOMPARE(f.hooks.sampleColors[2], Pack(100, 255, 0));
    QCOMPARE(QString::fromStdString(f.hooks.shownCodes[VBCode]), "= RGB(100, 255, 0)");
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(255, 0, 0));
}

void TestColorCore::autocopyAtThirdTickAfterLastSliderEvent() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.hooks.clipboard.clear();
    // A drag: events keep coming every two ticks, so nothing is copied meanwhile.
    for (int step = 1; step <= 5; ++step) {
        // Steps begin at 1 because green is already 0, and an unchanged slider would raise no
        // event to restart the count.
        f.hooks.userMoves(&ColorRGB::Green, step);
        f.core.ClipTimerTick();
        f.core.ClipTimerTick();
        QVERIFY(f.hooks.clipboard.isEmpty());
    }
    // The third tick since green became 5, hence 05 in the middle of the code.
    f.core.ClipTimerTick();
    QCOMPARE(f.hooks.clipboard, "#FF0500");
    f.hooks.clipboard.clear();
    for (int tick = 0; tick < 20; ++tick)
        f.core.ClipTimerTick();
    QVERIFY(f.hooks.clipboard.isEmpty()); // once per rest, not on every tick
}

// At 1000000000 the next tick takes the count back to 0 instead of raising it. Three ticks later
// the code is copied again although no slider has moved.
void TestColorCore::clipTicksWrap() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.ClipTicks = 1000000000;
    f.core.ClipTimerTick();
    QCOMPARE(f.core.ClipTicks, 0);
    f.hooks.clipboard.clear();
    f.core.ClipTimerTick();
    f.core.ClipTimerTick();
    QVERIFY(f.hooks.clipboard.isEmpty());
    f.core.ClipTimerTick();
    QCOMPARE(f.hooks.clipboard, "#FF0000");
}

void TestColorCore::copyPasteAcrossNew() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.PasteColor(); // nothing copied yet: nothing happens
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(255, 0, 0));
    f.core.SelectMark(2);
    f.core.CopyColor();
    QVERIFY(f.hooks.pasteEnabled);
    // The copied yellow outlives the new palette, and since mark 1 is selected afterwards, the
    // paste goes there.
    f.core.NewPalette();
    QVERIFY(f.hooks.pasteEnabled);
    f.core.PasteColor();
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(255, 255, 0));
    QCOMPARE(f.core.CurrentColors[2], MakeRGB(255, 255, 0));
}

// Cells count from 1 to 256. Cell 1 is the colour less its smallest channel, and each further cell
// adds 1 to every channel up to 255. For 100, 150, 200 cell 1 is 0, 50, 100; cell 101 is the
// colour itself; cell 156 adds 155 and gives 155, 205, 255, where blue is full.
void TestColorCore::colorBarScale_data() {
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<int>("cell");
    QTest::addColumn<ColorRGB>("expected");
    QTest::newRow("red, first") << MakeRGB(255, 0, 0) << 1 << MakeRGB(255, 0, 0);
    QTest::newRow("red, cell 11") << MakeRGB(255, 0, 0) << 11 << MakeRGB(255, 10, 10);
    QTest::newRow("red, last") << MakeRGB(255, 0, 0) << 256 << MakeRGB(255, 255, 255);
    QTest::newRow("100,150,200 first") << MakeRGB(100, 150, 200) << 1 << MakeRGB(0, 50, 100);
    QTest::newRow("100,150,200 itself") << MakeRGB(100, 150, 200) << 101 << MakeRGB(100, 150, 200);
    QTest::newRow("100,150,200 blue full")
        << MakeRGB(100, 150, 200) << 156 << MakeRGB(155, 205, 255);
    QTest::newRow("100,150,200 last") << MakeRGB(100, 150, 200) << 256 << MakeRGB(255, 255, 255);
    QTest::newRow("grey, first") << MakeRGB(90, 90, 90) << 1 << MakeRGB(0, 0, 0);
    QTest::newRow("grey, middle") << MakeRGB(90, 90, 90) << 129 << MakeRGB(128, 128, 128);
}

void TestColorCore::colorBarScale() {
    QFETCH(ColorRGB, color);
    QFETCH(int, cell);
    QFETCH(ColorRGB, expected);
    QCOMPARE(ColorBarScale(color.Red, color.Green, color.Blue)[cell], expected);
    // Black, any grey and white share one bar.
    QCOMPARE(ColorBarScale(0, 0, 0), ColorBarScale(255, 255, 255));
}

void TestColorCore::colorBarClickUsesLevelsReadBeforeMoving() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.hooks.userMoves(&ColorRGB::Red, 100);
    f.hooks.userMoves(&ColorRGB::Green, 150);
    f.hooks.userMoves(&ColorRGB::Blue, 200);
    QCOMPARE(f.core.ColorBarLevels[1], MakeRGB(0, 50, 100));
    // The first slider's refresh repaints the bar; green and blue must still come from cell 1.
    f.core.ColorBarClick(1);
    // With red at 0 the bar is repainted for 0, 150, 200, whose cell 1 is that same colour. Green
    // and blue read only then would stay at 150 and 200 instead of reaching 50 and 100.
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(0, 50, 100));
    QCOMPARE(f.core.ColorBarLevels[1], MakeRGB(0, 50, 100));
    // The copy made at start-up is in the log, so it must be emptied before the absence of a copy
    // means anything.
    f.hooks.log.clear();
    f.core.ColorBarClick(1); // the cell of the current colour changes nothing
    QVERIFY(!f.hooks.log.contains("CopyCodeToClipboard"));
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(0, 50, 100));
}

// The column "asked" tells whether the message box contains the rename question. Names are
// compared with their letter case, so "Red" for pure red still brings the offer "red".
void TestColorCore::colorPropertiesRename_data() {
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("nameAfter");
    QTest::newRow("aqua offered as cyan, yes")
        << MakeRGB(0, 255, 255) << "aqua" << int(ResultYes) << true << "cyan";
    QTest::newRow("cyan, no") << MakeRGB(0, 255, 255) << "aqua" << int(ResultNo) << true << "aqua";
    QTest::newRow("magenta already")
        << MakeRGB(255, 0, 255) << "magenta" << int(ResultOK) << false << "magenta";
    QTest::newRow("case counts") << MakeRGB(255, 0, 0) << "Red" << int(ResultYes) << true << "red";
    QTest::newRow("no JavaScript name")
        << MakeRGB(51, 102, 153) << "x" << int(ResultOK) << false << "x";
}

void TestColorCore::colorPropertiesRename() {
    QFETCH(ColorRGB, color);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, nameAfter);
    Fixture f;
    QVERIFY(f.core.StartUp());
    // Moves the sliders as a user would, so the colour reaches mark 1 through slider events and
    // not by a direct write.
    f.hooks.SetSliders(color);
    f.core.NameEdited(1, name.toStdString());
    f.hooks.answers << static_cast<MessageResult>(answer);
    f.core.ColorPropertiesCommand();
    // One box appears in either case; the question is part of the report's text, not a second box.
    QCOMPARE(f.hooks.messages.size(), 1);
    const QString question = "Do you want to change the name of the selected colour to ";
    QCOMPARE(f.hooks.messages.first().contains(question), asked);
    QCOMPARE(QString::fromStdString(f.core.Name(1)), nameAfter);
    QCOMPARE(f.core.CurrentColors[1], color);
}

void TestColorCore::findJavaScriptNames() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.FindJavaScriptNames();
    QStringList names;
    for (int i = 1; i <= MarkCount; ++i)
        names << QString::fromStdString(f.core.Name(i));
    // The default colours in mark order; marks 4 and 6 get the given names cyan and magenta, not
    // aqua and fuchsia.
    QCOMPARE(names, (QStringList{"red", "yellow", "lime", "cyan", "blue", "magenta"}));
    QCOMPARE(f.hooks.nameBoxes[4], "cyan");
    QVERIFY(f.core.PaletteChanged());

    f.core.SelectMark(2);
    f.hooks.SetSliders(MakeRGB(1, 2, 3));
    f.core.NameEdited(2, "Not JavaScript colour");
    // The core already holds the text that the search will assign, so only a spoiled box can show
    // that the box is written again.
    f.hooks.nameBoxes[2] = "untouched?";
    f.core.FindJavaScriptNames();
    QCOMPARE(f.core.Name(2), "Not JavaScript colour");
    QCOMPARE(f.hooks.nameBoxes[2], "Not JavaScript colour"); // set again even when equal
}

// An answer of 0 means that no reply is scripted, so a prompt in that row would throw. The column
// "saved" tells that SavePalette was called, not that it succeeded: the last row has it true and
// still cancels.
void TestColorCore::queryUnload_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("saved");
    QTest::newRow("unchanged: no prompt") << false << 0 << true << false << false;
    QTest::newRow("cancel keeps everything") << true << int(ResultCancel) << true << true << false;
    QTest::newRow("no closes unsaved") << true << int(ResultNo) << true << false << false;
    QTest::newRow("yes saves then closes") << true << int(ResultYes) << true << false << true;
    QTest::newRow("failed save keeps the window")
        << true << int(ResultYes) << false << true << true;
}

// QueryUnload returns true when the window must stay open, and the other windows are unloaded only
// when it returns false.
void TestColorCore::queryUnload() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, cancelled);
    QFETCH(bool, saved);
    Fixture f;
    QVERIFY(f.core.StartUp());
    if (changed)
        f.core.NameEdited(3, "Grass");
    if (answer)
        f.hooks.answers << static_cast<MessageResult>(answer);
    f.hooks.saveSucceeds = saveSucceeds;
    QCOMPARE(f.core.QueryUnload(), cancelled);
    QCOMPARE(f.hooks.messages.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(f.hooks.messages.first(), "The palette has been changed. Do you want to save it?");
    QCOMPARE(f.hooks.log.contains("SavePalette"), saved);
    QCOMPARE(f.hooks.log.contains("UnloadOtherWindows"), !cancelled);
    // Still changed even after "yes", because SavePalette in the hooks only reports success and
    // QueryUnload does not itself bring the saved copies up to date.
    QCOMPARE(f.core.PaletteChanged(), changed);
}

// True asks for the text to be selected. Later clicks return false until the box has lost the
// focus.
void TestColorCore::nameBoxClickSelectsOnlyFirstTime() {
    Fixture f;
    QVERIFY(f.core.StartUp());
    QVERIFY(f.core.NameBoxClicked());
    QVERIFY(!f.core.NameBoxClicked());
    f.core.NameBoxLostFocus();
    QVERIFY(f.core.NameBoxClicked());
}

// An observer hears every colour refresh with the colour it replaced, and only the names that
// really changed, whoever changed them; once removed it hears nothing.
void TestColorCore::observersSeeEveryChangeOnce() {
    // Writes each notice as one line of text, so order, number and values are checked in a single
    // comparison. It is declared before the Fixture and so outlives the core that is given a
    // reference to it.
    struct Recorder : PaletteObserver {
        QStringList heard;
        void ColorRefreshed(int mark, ColorRGB before, ColorRGB after) override {
            heard << QString("colour %1 %2>%3").arg(mark).arg(Pack(before)).arg(Pack(after));
        }
        void NameChanged(int mark, const std::string& before, const std::string& after) override {
            // Both names go into one arg call, which fills them in together, so a name containing
            // a place marker would not be expanded again.
            heard << QString("name %1 %2>%3")
                         .arg(mark)
                         .arg(QString::fromStdString(before), QString::fromStdString(after));
        }
    } recorder;
    Fixture f;
    QVERIFY(f.core.StartUp());
    f.core.AddObserver(recorder);
    f.core.AddObserver(recorder); // added once only
    f.hooks.userMoves(&ColorRGB::Green, 1);
    // Red is the lowest byte of a packed colour and green the next: 255 plus 1 times 256 is 511.
    QCOMPARE(recorder.heard, QStringList{"colour 1 255>511"});
    recorder.heard.clear();
    f.core.NameEdited(2, "Sun");
    f.core.NameEdited(2, "Sun"); // the box's echo of the same text
    f.core.SetName(2, "Sun");
    f.core.SetName(2, "Lemon");
    QCOMPARE(recorder.heard, (QStringList{"name 2 Type a colour name>Sun", "name 2 Sun>Lemon"}));
    recorder.heard.clear();
    f.core.SelectMark(4);
    // Three sliders move on the way to cyan, yet one refresh is heard, with the same colour before
    // and after, since selecting changes no colour.
    QCOMPARE(recorder.heard, QStringList{"colour 4 16776960>16776960"});
    f.core.RemoveObserver(recorder);
    f.hooks.userMoves(&ColorRGB::Red, 9);
    f.core.NameEdited(4, "Sea");
    // The one line left is the refresh from SelectMark; the two changes after the removal added
    // nothing.
    QCOMPARE(recorder.heard.size(), 1);
}

QTEST_APPLESS_MAIN(TestColorCore)
#include "test_color_core.moc"
