// Input that arrives while the program's own procedures run pending events (the mark selection,
// NewPalette): it must wait until the procedure is over, and then act on the mark the user sees.
// No colour may ever land on another mark.

#include "core/notation.h"
#include "shell/main_window/color_bar.h"
#include "window_fixture.h"

#include <QRadioButton>
#include <QtTest>

using namespace kromvi;

namespace {

enum class Input { MarkClick, ArrowKey, HexClick, ColorBarClick };
enum class Procedure { SelectMark3, NewPalette };

// The pumps each procedure makes: the selection two; NewPalette one before, two for each of the
// six selections and one after.
int PumpsOf(Procedure procedure) {
    return procedure == Procedure::SelectMark3 ? 2 : 2 + 2 * MarkCount;
}

constexpr int ClickedMark = 5;
constexpr int ClickedCell = 100;

QString CodeOf(const ColorRGB& c) {
    return QString::fromStdString(ColorCodeText(HTMLHex, c.Red, c.Green, c.Blue));
}

// Every mark holds a colour of its own, distinct from every other: a colour moved to the wrong
// mark shows.
MarkColors Distinct() {
    return MarkColors{{MakeRGB(255, 0, 0), MakeRGB(255, 255, 0), MakeRGB(0, 255, 0),
                       MakeRGB(0, 255, 255), MakeRGB(0, 0, 255), MakeRGB(255, 0, 255)}};
}

// What the window must show when all is done: `expected` as the colours, `mark` selected.
void VerifySettled(WindowFixture& f, int mark, const MarkColors& expected) {
    QCOMPARE(f.core().SelectedMark, mark);
    for (int k = 1; k <= MarkCount; ++k) {
        QCOMPARE(f.core().CurrentColors[k], expected[k]);
        QCOMPARE(f.ui().optColor[k]->isChecked(), k == mark);
        QCOMPARE(f.ui().picSample[k]->isEnabled(), k == mark);
        QCOMPARE(f.ui().picSample[k]->color(),
                 QColor(expected[k].Red, expected[k].Green, expected[k].Blue));
    }
    QCOMPARE(f.Sliders(), expected[mark]);
    QVERIFY(!f.core().SuppressEvents);
    // Whatever the last copy was, the autocopy ends on the selected mark's code.
    f.Tick(3);
    QCOMPARE(f.platform.clipboard, std::optional<QString>(CodeOf(expected[mark])));
}

} // namespace

class TestFrmMainQueuedInput : public QObject {
    Q_OBJECT

  private slots:
    void inputWaitsForTheProcedure_data();
    void inputWaitsForTheProcedure();
    void selectionFromAProgramEvent_data();
    void selectionFromAProgramEvent();
    void closeRequestDuringSelection_data();
    void closeRequestDuringSelection();
    void fatalCloseDuringSelectionIsNotHeld();
};

void TestFrmMainQueuedInput::inputWaitsForTheProcedure_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("pump");
    const struct {
        Input input;
        const char* name;
    } inputs[] = {{Input::MarkClick, "mark 5 clicked"},
                  {Input::ArrowKey, "Right in the mark row"},
                  {Input::HexClick, "Hex clicked"},
                  {Input::ColorBarClick, "colour bar cell clicked"}};
    for (const auto& in : inputs) {
        for (Procedure p : {Procedure::SelectMark3, Procedure::NewPalette}) {
            for (int pump = 0; pump < PumpsOf(p); ++pump) {
                QTest::addRow(
                    "%s during %s, pump %d", in.name,
                    p == Procedure::SelectMark3 ? "the selection of mark 3" : "NewPalette", pump)
                    << static_cast<int>(in.input) << static_cast<int>(p) << pump;
            }
        }
    }
}

void TestFrmMainQueuedInput::inputWaitsForTheProcedure() {
    QFETCH(int, input);
    QFETCH(int, procedure);
    QFETCH(int, pump);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    const auto proc = static_cast<Procedure>(procedure);
    // The selection goes from mark 1 to mark 3; NewPalette starts from mark 6 and ends on mark 1.
    if (proc == Procedure::NewPalette)
        f.ui().optColor[6]->click();
    const int procedureMark = proc == Procedure::SelectMark3 ? 3 : 1;

    switch (static_cast<Input>(input)) {
    case Input::MarkClick:
        f.platform.WhenUserInput(
            [&] { QTest::mouseClick(f.ui().optColor[ClickedMark], Qt::LeftButton); }, pump);
        break;
    case Input::ArrowKey:
        // The key goes to the focused mark button: the one the procedure ends on.
        f.platform.WhenUserInput(
            [&] {
                f.ui().optColor[procedureMark]->setFocus();
                QTest::keyClick(f.ui().optColor[procedureMark], Qt::Key_Right);
            },
            pump);
        break;
    case Input::HexClick:
        f.platform.WhenUserInput([&] { QTest::mouseClick(f.ui().optSetHex, Qt::LeftButton); },
                                 pump);
        break;
    case Input::ColorBarClick:
        f.platform.WhenUserInput(
            [&] {
                QTest::mouseClick(f.ui().lblColorBar, Qt::LeftButton, {},
                                  ColorBarView::CellRect(ClickedCell).center());
            },
            pump);
        break;
    }

    if (proc == Procedure::SelectMark3)
        QTest::mouseClick(f.ui().optColor[3], Qt::LeftButton);
    else
        f.core().NewPalette();

    // The procedure is over and nothing of the input has run yet.
    QCOMPARE(f.platform.HeldInput(), 1);
    VerifySettled(f, procedureMark, Distinct());
    QCOMPARE(f.platform.DeliverHeldInput(), 1);

    // Back in the event loop, the input acts on what the user saw when it ran.
    MarkColors expected = Distinct();
    int mark = procedureMark;
    switch (static_cast<Input>(input)) {
    case Input::MarkClick:
        mark = ClickedMark;
        break;
    case Input::ArrowKey:
        mark = procedureMark + 1;
        break;
    case Input::HexClick:
        QVERIFY(f.ui().optSetHex->isChecked());
        break;
    case Input::ColorBarClick:
        expected[mark] = ColorBarScale(expected[mark].Red, expected[mark].Green,
                                       expected[mark].Blue)[ClickedCell];
        break;
    }
    VerifySettled(f, mark, expected);
}

// Not all input is user input to the toolkit: a screen reader's "press" of a mark button arrives
// as a program event and runs inside the pump. The selection it starts does the whole work for
// its mark; the outer selection must then not go on and move its own colour into that mark.
void TestFrmMainQueuedInput::selectionFromAProgramEvent_data() {
    QTest::addColumn<int>("pump");
    QTest::newRow("before the sliders move") << 0;
    QTest::newRow("after the sliders moved") << 1;
}

void TestFrmMainQueuedInput::selectionFromAProgramEvent() {
    QFETCH(int, pump);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.platform.WhenEventsProcessed([&] { f.ui().optColor[ClickedMark]->click(); }, pump);

    f.ui().optColor[3]->click();

    VerifySettled(f, ClickedMark, Distinct());
}

void TestFrmMainQueuedInput::closeRequestDuringSelection_data() {
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged palette: closes") << false;
    QTest::newRow("changed palette: asks once, Cancel keeps it open") << true;
}

void TestFrmMainQueuedInput::closeRequestDuringSelection() {
    QFETCH(bool, changed);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    if (changed)
        f.ui().hsbBlue->setValue(7);
    bool visibleAtNextPump = false;
    // The window manager's close is a program event: it runs inside the pump.
    f.platform.WhenEventsProcessed([&] { f.window->close(); }, 0);
    f.platform.WhenEventsProcessed([&] { visibleAtNextPump = f.window->isVisible(); }, 0);
    if (changed)
        f.platform.AnswerNextMessage(ResultCancel, QString::fromStdString(PaletteChangedQuestion));

    f.ui().optColor[3]->click();

    // Held: the selection ran to its end with the window open and nothing asked.
    QVERIFY(visibleAtNextPump);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.core().SelectedMark, 3);
    QVERIFY(f.window->isVisible());

    // Issued again from the event loop, once.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f.platform.messages.size(), changed ? 1 : 0);
    QCOMPARE(f.window->isVisible(), changed);
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
}

void TestFrmMainQueuedInput::fatalCloseDuringSelectionIsNotHeld() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.platform.AnswerNextMessage(ResultOK, QString::fromStdString(FatalErrorText));
    f.platform.WhenEventsProcessed([] { throw FakePlatform::ScriptedFailure("handler failed"); });

    f.ui().optColor[3]->click();

    QVERIFY(f.core().IsClosing);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.platform.messages.size(), 1);
}

QTEST_MAIN(TestFrmMainQueuedInput)
#include "test_frm_main_queued_input.moc"
