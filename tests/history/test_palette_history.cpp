// The history on the core alone: how changes group into steps, and what Undo and Redo bring back.

#include "core/tables.h"
#include "history/palette_history.h"

#include <QtTest>
#include <chrono>

using namespace kromvi;
using namespace std::chrono_literals;

namespace {

// Sliders whose every changed value raises the slider event at once, as the window's do.
class SliderHooks : public MainWindowHooks {
  public:
    // Null until the Fixture constructor sets it, because the core takes its hooks by reference
    // and so cannot exist before them. A slider change before that would call through a null
    // pointer.
    ColorCore* core = nullptr;
    ColorRGB sliders{};

    void SetSliders(const ColorRGB& c) override {
        // Each channel that differs raises its own event, so the core also meets colours in
        // between. From 255,0,0 to 1,2,3 there are three events, the first while the sliders stand
        // at 1,0,0.
        Move(sliders.Red, c.Red);
        Move(sliders.Green, c.Green);
        Move(sliders.Blue, c.Blue);
    }
    ColorRGB SliderValues() override { return sliders; }

  private:
    void Move(std::int16_t& slider, std::int16_t value) {
        // An unchanged value raises no event, as with a real scroll bar, so setting the colour
        // already shown is silent.
        if (slider == value)
            return;
        // Stored before the event is raised, so that SliderValues() gives the new value to whoever
        // asks during it.
        slider = value;
        core->SliderEvent();
    }
};

// The file's part of a palette step: only which document, and what was put back.
class FakeDocument : public PaletteDocument {
  public:
    ColorCore* core = nullptr;
    std::uint64_t document = 0;
    // Each snapshot handed back, oldest first, so that a test can check the file, mark and colours
    // the history had kept.
    QList<PaletteSnapshot> restored;

    std::uint64_t CurrentDocument() const override { return document; }
    void RestorePalette(const PaletteSnapshot& snapshot) override {
        restored << snapshot;
        document = snapshot.document;
        core->CurrentColors = snapshot.colors;
        for (int k = 1; k <= MarkCount; ++k)
            core->SetName(k, snapshot.names[k]);
    }
};

// Member order matters: the core is built on the hooks, and the history on the core, the document
// and the clock, so they must be declared in this order and go away in reverse.
struct Fixture {
    SliderHooks hooks;
    ColorCore core{hooks};
    FakeDocument document;
    // A clock moved by hand: time stands still unless a test adds to it, which makes gaps exact to
    // the millisecond.
    std::chrono::steady_clock::time_point now{};
    PaletteHistory history;

    // The clock function keeps a pointer to this Fixture, so a Fixture must stay where it was
    // built and not be copied.
    explicit Fixture(std::size_t capacity = PaletteHistory::DefaultCapacity)
        : history(core, document, capacity, [this] { return now; }) {
        // Both pointers must be in place before NewPalette(), which can already move the sliders
        // or reach the document.
        hooks.core = &core;
        document.core = &core;
        InitTables();
        // Lives to the end of the constructor and covers both calls below, so each test begins
        // with an empty history and mark 1 selected.
        const ColorCore::Act startUp(core, PaletteAct::Unrecorded);
        core.NewPalette();
        core.SelectMark(1);
    }

    // One arrow step of a slider: the act the window marks around it.
    void SliderStep(int green) {
        // Must outlive SetSliders(), so that the slider event falls inside the act. Red and blue
        // are copied from the present sliders, which leaves green as the one channel that can
        // raise an event.
        const ColorCore::Act act(core, PaletteAct::SliderStep);
        ColorRGB c = hooks.sliders;
        c.Green = static_cast<std::int16_t>(green);
        hooks.SetSliders(c);
    }
};

} // namespace

class TestPaletteHistory : public QObject {
    Q_OBJECT

  private slots:
    void colorActs_data();
    void colorActs();
    void sliderStepsJoin_data();
    void sliderStepsJoin();
    void typingIsOneStepUntilTheFocusLeaves();
    void paletteStepsCountWhenCompleted();
    void newStepDropsRedo();
    void runBackWhereItBeganKeepsRedo_data();
    void runBackWhereItBeganKeepsRedo();
    void keepsTheLatestSteps();
    void nothingWhileAnActRuns();
};

void TestPaletteHistory::colorActs_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("kind"); // StepKind of the step, -1 for none
    QTest::newRow("apply a colour") << "apply" << 1 << int(StepKind::ColorChange);
    QTest::newRow("apply the mark's own colour") << "apply same" << 0 << -1;
    QTest::newRow("pick back where it began") << "pick back" << 0 << -1;
    QTest::newRow("pick") << "pick" << 1 << int(StepKind::ColorChange);
    QTest::newRow("find names") << "find" << 1 << int(StepKind::FindJavaScriptNames);
    QTest::newRow("unrecorded act") << "unrecorded" << 0 << -1;
    QTest::newRow("mark selection") << "select" << 0 << -1;
}

void TestPaletteHistory::colorActs() {
    QFETCH(QString, act);
    QFETCH(int, steps);
    QFETCH(int, kind);
    Fixture f;
    // Colours and names before the act: what Undo must bring back exactly.
    const MarkColors colors = f.core.CurrentColors;
    MarkNames names;
    for (int k = 1; k <= MarkCount; ++k)
        names[k] = f.core.Name(k);

    if (act == "apply") {
        f.core.ApplyColor(MakeRGB(10, 20, 30));
    } else if (act == "apply same") {
        f.core.ApplyColor(colors[1]);
    } else if (act.startsWith("pick")) {
        // The mark follows the pointer, the sliders move at the release.
        const ColorCore::Act pick(f.core, PaletteAct::ColorChange);
        // For "pick back" the last colour is the mark's own, so the act passes through 1,2,3 and
        // ends where it began, which must leave no step.
        const ColorRGB last = act == "pick" ? MakeRGB(7, 8, 9) : colors[1];
        f.core.RefreshColor(1, 2, 3);
        f.core.RefreshColor(last.Red, last.Green, last.Blue);
        f.core.ApplyColor(last);
    } else if (act == "find") {
        f.core.FindJavaScriptNames();
    } else if (act == "unrecorded") {
        // Either call below would be a step by itself; the enclosing act keeps both out of the
        // history.
        const ColorCore::Act unrecorded(f.core, PaletteAct::Unrecorded);
        f.core.ApplyColor(MakeRGB(10, 20, 30));
        f.core.SetName(2, "x");
    } else if (act == "select") {
        f.core.SelectMark(4);
    }

    QCOMPARE(int(f.history.UndoCount()), steps);
    // NextUndo() is empty when there is nothing to undo, which the table writes as -1.
    QCOMPARE(f.history.NextUndo() ? int(*f.history.NextUndo()) : -1, kind);
    if (steps == 0)
        return;
    const MarkColors afterColors = f.core.CurrentColors;
    QVERIFY(f.history.Undo());
    QCOMPARE(f.core.CurrentColors, colors);
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(f.core.Name(k), names[k]);
    QVERIFY(f.history.Redo());
    QCOMPARE(f.core.CurrentColors, afterColors);
    QCOMPARE(int(f.history.UndoCount()), 1);
    QCOMPARE(int(f.history.RedoCount()), 0);
}

void TestPaletteHistory::sliderStepsJoin_data() {
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("steps");
    // The limit is inclusive: a third step 1000 ms after the second still joins it, one at 1001 ms
    // starts a new step.
    QTest::newRow("within a second") << 1000 << "" << 1;
    QTest::newRow("a moment too late") << 1001 << "" << 2;
    QTest::newRow("another mark between") << 100 << "select" << 2;
    QTest::newRow("a Set of the same values between") << 100 << "same" << 2;
    QTest::newRow("an undo and redo between") << 100 << "undo" << 2;
}

// The first two slider steps share one instant and always join. The gap and the act between them
// and the third decide whether that one joins too.
void TestPaletteHistory::sliderStepsJoin() {
    QFETCH(int, gapMs);
    QFETCH(QString, between);
    QFETCH(int, steps);
    Fixture f;
    f.SliderStep(1);
    f.SliderStep(2);
    f.now += std::chrono::milliseconds(gapMs);
    if (between == "select") {
        // Going to mark 2 and back puts the third step on the same mark and within the time limit,
        // yet the selection has ended the run.
        f.core.SelectMark(2);
        f.core.SelectMark(1);
    } else if (between == "same") {
        // Makes no step of its own, but still ends the run.
        f.core.ApplyColor(f.core.CurrentColors[1]);
    } else if (between == "undo") {
        // Leaves colours and count as they were; a step that has been undone and redone takes in
        // no more changes.
        f.history.Undo();
        f.history.Redo();
    }
    f.SliderStep(3);
    QCOMPARE(int(f.history.UndoCount()), steps);
    // The whole run goes back at once.
    while (f.history.Undo()) {
    }
    // Red is the colour mark 1 has at start-up, so the loop has emptied the history whatever the
    // number of steps.
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(255, 0, 0));
}

void TestPaletteHistory::typingIsOneStepUntilTheFocusLeaves() {
    Fixture f;
    for (const char* text : {"S", "Sk", "Sky"})
        f.core.NameEdited(2, text);
    // Each edit passes the whole text of the box, and the three together make one step.
    QCOMPARE(int(f.history.UndoCount()), 1);
    QCOMPARE(*f.history.NextUndo(), StepKind::NameChange);
    // Typed back as it was: nothing to take back; then typed anew, one step again.
    f.core.NameEdited(2, DefaultName);
    QCOMPARE(int(f.history.UndoCount()), 0);
    f.core.NameEdited(2, "Sea");
    // Without this, "Sea blue" would join the step that typed "Sea", and the count below would be
    // 2.
    f.history.EndTyping();
    f.core.NameEdited(2, "Sea blue");
    f.core.NameEdited(3, "Grass");
    QCOMPARE(int(f.history.UndoCount()), 3);

    QVERIFY(f.history.Undo());
    QCOMPARE(f.core.Name(3), DefaultName);
    QVERIFY(f.history.Undo());
    QCOMPARE(f.core.Name(2), std::string("Sea"));
    QVERIFY(f.history.Undo());
    QCOMPARE(f.core.Name(2), DefaultName);
    // Typing after an Undo is a new step, however the last one ended.
    f.core.NameEdited(2, "Moss");
    QCOMPARE(int(f.history.UndoCount()), 1);
    QCOMPARE(int(f.history.RedoCount()), 0);
}

void TestPaletteHistory::paletteStepsCountWhenCompleted() {
    Fixture f;
    f.document.document = 7;
    f.core.SelectMark(3);
    const MarkColors before = f.core.CurrentColors;
    {
        // Refused: no step.
        const ColorCore::Act open(f.core, PaletteAct::OpenPalette);
        f.core.ApplyColor(MakeRGB(1, 1, 1));
    }
    QCOMPARE(int(f.history.UndoCount()), 0);
    {
        const ColorCore::Act putBack(f.core, PaletteAct::Unrecorded);
        f.core.ApplyColor(before[3]);
    }
    {
        // Completed with nothing different: a step all the same.
        ColorCore::Act act(f.core, PaletteAct::NewPalette);
        f.document.document = 8;
        act.Complete();
    }
    QCOMPARE(f.history.NextUndo(), std::optional(StepKind::NewPalette));
    QVERIFY(f.history.Undo());
    QCOMPARE(f.document.restored.size(), 1);
    QCOMPARE(f.document.restored.last().document, std::uint64_t(7));
    QCOMPARE(f.document.restored.last().selectedMark, 3);
    QCOMPARE(f.document.restored.last().colors, before);
    QVERIFY(f.history.Redo());
    QCOMPARE(f.document.restored.last().document, std::uint64_t(8));
    // Putting a palette back records nothing of its own.
    QCOMPARE(int(f.history.UndoCount()), 1);
}

void TestPaletteHistory::newStepDropsRedo() {
    Fixture f;
    f.core.ApplyColor(MakeRGB(1, 2, 3));
    f.core.ApplyColor(MakeRGB(4, 5, 6));
    QVERIFY(f.history.Undo());
    QCOMPARE(int(f.history.RedoCount()), 1);
    // A name change drops the undone colour change too: Redo belongs to the whole history, not to
    // one kind of step.
    f.core.SetName(1, "Dropped");
    QVERIFY(!f.history.Redo());
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(1, 2, 3));
    QVERIFY(f.history.Undo());
    QVERIFY(f.history.Undo());
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(255, 0, 0));
    QVERIFY(!f.history.Undo());
}

void TestPaletteHistory::runBackWhereItBeganKeepsRedo_data() {
    // After an Undo, the acts of a run, separated by "; ": "step G" (an arrow step to green G),
    // "type X" and "typeback" (mark 2's name), "later" (two seconds pass), "over" (the window's
    // timer ends the slider run), "leave" (the name box loses the focus), "undo", and "noredo"
    // (nothing to redo now, and Redo does nothing).
    QTest::addColumn<QString>("acts");
    QTest::addColumn<int>("undo"); // the steps to undo and redo once the run is over
    QTest::addColumn<int>("redo");
    QTest::newRow("an arrow and back") << "step 1; step 0; noredo; over" << 0 << 1;
    QTest::newRow("arrows that end elsewhere") << "step 1; step 2; over" << 1 << 0;
    QTest::newRow("back, and away again within the second")
        << "step 1; step 0; step 4; over" << 1 << 0;
    // Whether or not the timer said so, a step after the second is a step of its own.
    QTest::newRow("back, then an arrow after the second")
        << "step 1; step 0; later; step 3; over" << 1 << 0;
    QTest::newRow("typed and back") << "type x; typeback; noredo; leave" << 0 << 1;
    QTest::newRow("typed and back, then Undo") << "type x; typeback; undo" << 0 << 1;
    QTest::newRow("typed, back, and away again") << "type x; typeback; type y; leave" << 1 << 0;
    QTest::newRow("an arrow and back, then a name typed and back")
        << "step 1; step 0; type x; typeback; noredo; leave" << 0 << 1;
    QTest::newRow("an arrow and back, then a name typed")
        << "step 1; step 0; type x; leave" << 1 << 0;
}

void TestPaletteHistory::runBackWhereItBeganKeepsRedo() {
    QFETCH(QString, acts);
    QFETCH(int, undo);
    QFETCH(int, redo);
    Fixture f;
    f.core.ApplyColor(MakeRGB(10, 20, 30));
    QVERIFY(f.history.Undo());
    for (const QString& act : acts.split(QStringLiteral("; "))) {
        const QString word = act.section(u' ', 0, 0);
        const QString value = act.section(u' ', 1);
        if (word == "step")
            f.SliderStep(value.toInt());
        else if (word == "type")
            f.core.NameEdited(2, value.toStdString());
        else if (word == "typeback")
            f.core.NameEdited(2, DefaultName);
        else if (word == "later")
            f.now += 2s;
        else if (word == "over")
            f.history.EndStepRun();
        else if (word == "leave")
            f.history.EndTyping();
        else if (word == "undo")
            QVERIFY(!f.history.Undo());
        else if (word == "noredo")
            QVERIFY(f.history.RedoCount() == 0 && !f.history.Redo());
        else
            QFAIL(qPrintable("unknown act: " + act));
    }
    QCOMPARE(int(f.history.UndoCount()), undo);
    QCOMPARE(int(f.history.RedoCount()), redo);
    QCOMPARE(f.history.StepRunOpen(), false);
    if (redo > 0) {
        // What comes back is the step that was undone, whole.
        QVERIFY(f.history.Redo());
        QCOMPARE(f.core.CurrentColors[1], MakeRGB(10, 20, 30));
        QCOMPARE(f.core.Name(2), DefaultName);
    }
}

void TestPaletteHistory::keepsTheLatestSteps() {
    Fixture f;
    const int total = int(PaletteHistory::DefaultCapacity) + 1;
    // Each colour must differ from the one before, or ApplyColor would make no step. Step 255
    // gives 255,0,7 and step 256 gives 0,1,7.
    for (int i = 1; i <= total; ++i)
        f.core.ApplyColor(MakeRGB(i % 256, i / 256, 7));
    QCOMPARE(f.history.UndoCount(), PaletteHistory::DefaultCapacity);
    while (f.history.Undo()) {
    }
    // The oldest step went: the colour of the first one stays.
    QCOMPARE(f.core.CurrentColors[1], MakeRGB(1, 0, 7));
    // Undone steps are all kept for Redo, so a full history can be walked back and forth without
    // loss.
    QCOMPARE(f.history.RedoCount(), PaletteHistory::DefaultCapacity);
}

void TestPaletteHistory::nothingWhileAnActRuns() {
    Fixture f;
    f.core.ApplyColor(MakeRGB(1, 2, 3));
    {
        const ColorCore::Act drag(f.core, PaletteAct::ColorChange);
        // An open act blocks Undo even though a finished step is waiting, since its own change is
        // not settled yet.
        QVERIFY(!f.history.Ready());
        QVERIFY(!f.history.Undo());
    }
    {
        // A running procedure blocks Undo in the same way as an act.
        const ColorCore::Procedure procedure(f.core);
        QVERIFY(!f.history.Undo());
    }
    // The refused calls used nothing up: the step is still there once both have ended.
    QVERIFY(f.history.Undo());
}

QTEST_GUILESS_MAIN(TestPaletteHistory)
#include "test_palette_history.moc"
