// The main window's start-up, close and fatal error handling, on the fake platform.

#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>
#include <functional>

using namespace kromvi;

// What a row does to the window: the act that fails, with the failure scripted.
using WindowAct = std::function<void(kromvi::WindowFixture&)>;

// Both types travel through QTest data tables as QVariants, which needs them known to the metatype
// system. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(kromvi::MessageResult)
Q_DECLARE_METATYPE(WindowAct)

namespace {

// The wording is spelled out here, so it must follow any change of the program's text. A stale
// copy would let the check in fatalError that this question was asked zero times pass without
// proving anything.
const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");
const QString FatalText = QStringLiteral("Kromvi encountered an unexpected error and must close.");
const QString LowDepthText = QStringLiteral(
    "The color depth of your monitor has a low value.\r\n\r\nKromvi will look better if you "
    "select a higher value in the Control Panel in Windows.");

using Op = FakePlatform::Op;

// Compares the whole text exactly, so a message that differs by one character isn't counted.
int CountMessages(const FakePlatform& platform, const QString& text) {
    int count = 0;
    for (const auto& m : platform.messages)
        count += m.text == text ? 1 : 0;
    return count;
}

// Another window of the program, as a palette window will be.
QWidget* AddOtherWindow(WindowFixture& f) {
    // The widget has no parent, and WA_DeleteOnClose makes Qt delete it some time after an
    // accepted close. Callers therefore keep it in a QPointer, accept either null or hidden as
    // closed, and delete what is left at the end.
    auto* other = new QWidget;
    // This name is what closeUnchangedAsksNothing looks for in the platform's list of unloaded
    // windows.
    other->setObjectName(QStringLiteral("frmWebsafe"));
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    f.window->AddProgramWindow(other);
    return other;
}

} // namespace

// Each test builds its own WindowFixture, so no window or scripted failure carries over. Failures
// and answers that concern start-up are scripted before Load(), the others between Load() and the
// act that triggers them. The _data slots supply the rows that the slot of the same name reads
// with QFETCH.
class TestFrmMainLifecycle : public QObject {
    Q_OBJECT

  private slots:
    void startUpState();
    void colorDepthCheck_data();
    void colorDepthCheck();
    void closePrompt_data();
    void closePrompt();
    void closeUnchangedAsksNothing();
    void exitRunsTheClose();
    void fatalError_data();
    void fatalError();
    void fatalErrorShownOnce();
    void fatalErrorDuringStartUp_data();
    void fatalErrorDuringStartUp();
};

void TestFrmMainLifecycle::startUpState() {
    WindowFixture f;
    QVERIFY(f.Load());
    const auto& ui = f.ui();

    // The fixture's record is checked instead of the timer itself, because the fixture may stop
    // tmrClip once the window is loaded.
    QVERIFY(f.timerWasRunning);
    QCOMPARE(ui.tmrClip->interval(), 100);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Kromvi - New palette"));

    QCOMPARE(f.core().SelectedMark, 1);
    QVERIFY(ui.optColor[1]->isChecked());
    QCOMPARE(f.Sliders(), MakeRGB(255, 0, 0));
    QCOMPARE(ui.lblCode[1]->text(), QStringLiteral("#FF0000"));
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#FF0000")));
    // The selections made at start-up must not count as edits, or closing an untouched window
    // would ask to save.
    QVERIFY(!f.core().PaletteChanged());
    // Marks 6 down to 1 were selected, each copying its code once, then the new palette copied
    // mark 1's once more.
    QCOMPARE(f.platform.clipboardHistory, QStringList({"#FF00FF", "#0000FF", "#00FFFF", "#00FF00",
                                                       "#FFFF00", "#FF0000", "#FF0000"}));

    // Paste Colour disabled in the menu and on toolbar button 7.
    QVERIFY(!f.menus().mnuEditPasteColor->isEnabled());
    // Actions are indexed from 0, so at(6) is the seventh button.
    QAction* button7 = ui.tbrTools->actions().at(6);
    QVERIFY(!button7->isEnabled());
    QVERIFY(!ui.tbrTools->widgetForAction(button7)->isEnabled());

    QVERIFY(ui.optAutoCopy[1]->isChecked());
    QCOMPARE(f.core().AutoCopyFormat, 1);
    QVERIFY(ui.optSetDec->isChecked());

    // Every sample shows its default colour, only the selected one takes input.
    for (int i = 1; i <= MarkCount; ++i) {
        QCOMPARE(Pack(f.core().CurrentColors[i]), Pack(DefaultPalette()[i]));
        QCOMPARE(ui.txtName[i]->text(), QStringLiteral("Type a colour name"));
        QCOMPARE(ui.picSample[i]->isEnabled(), i == 1);
        QCOMPARE(ui.picSample[i]->toolTip().isEmpty(), i != 1);
    }

    // The redraw freeze of the new palette was released.
    QVERIFY(f.platform.lockHistory.size() >= 2);
    // The first entry is the freeze of the main window. At least one more entry must follow, and
    // no window may still be locked at the end, or the main window would stay unpainted.
    QCOMPARE(f.platform.lockHistory.first(), QStringLiteral("frmMain"));
    QCOMPARE(f.platform.lockedWindow, nullptr);
    QVERIFY(f.platform.messages.isEmpty());
}

// The limit lies between 23 and 24 bits: 23 warns, 24 doesn't. The failing query uses depth 8,
// which would warn if it were read, so its 0 messages show that a failed query isn't taken for a
// low depth.
void TestFrmMainLifecycle::colorDepthCheck_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("depthFails");
    QTest::addColumn<int>("messages");
    QTest::newRow("16 bits") << 16 << false << 1;
    QTest::newRow("23 bits") << 23 << false << 1;
    QTest::newRow("24 bits") << 24 << false << 0;
    QTest::newRow("32 bits") << 32 << false << 0;
    QTest::newRow("query fails") << 8 << true << 0;
}

void TestFrmMainLifecycle::colorDepthCheck() {
    QFETCH(int, depth);
    QFETCH(bool, depthFails);
    QFETCH(int, messages);
    WindowFixture f;
    f.platform.colorDepth = depth;
    if (depthFails)
        f.platform.Fail(Op::ColorDepth);
    // Runs once or not at all, so rows that expect no message leave no answer waiting.
    for (int i = 0; i < messages; ++i)
        f.platform.AnswerNextMessage(ResultOK, LowDepthText);

    // The check is advice: start-up goes on whatever it found.
    QVERIFY(f.Load());
    QCOMPARE(f.platform.messages.size(), messages);
    if (messages > 0) {
        const auto& m = f.platform.messages.first();
        QCOMPARE(m.buttons, MessageButtons::OK);
        QCOMPARE(m.icon, MessageIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Kromvi"));
    }
    // Mark 1 is selected during start-up, so this shows that start-up went on past the check.
    QCOMPARE(f.core().SelectedMark, 1);
}

// How the Save Palette run by a Yes ends.
enum class SaveOutcome { Saved, Failed, FatalError };

void TestFrmMainLifecycle::closePrompt_data() {
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("saves");
    QTest::addColumn<bool>("closed");
    // The outcome is passed as an int, which spares SaveOutcome a metatype declaration. For Cancel
    // and No its value has no effect, since the save must not run.
    const int saved = static_cast<int>(SaveOutcome::Saved);
    QTest::newRow("Cancel keeps everything") << ResultCancel << saved << 0 << false;
    QTest::newRow("No closes without saving") << ResultNo << saved << 0 << true;
    QTest::newRow("Yes saves, then closes") << ResultYes << saved << 1 << true;
    QTest::newRow("Yes with a failed save keeps the palette")
        << ResultYes << static_cast<int>(SaveOutcome::Failed) << 1 << false;
    // The save callback returns false here just as for a failed save, yet the window must close:
    // the fatal error closes it whatever the save reports.
    QTest::newRow("Yes with a fatal error in the save closes")
        << ResultYes << static_cast<int>(SaveOutcome::FatalError) << 1 << true;
}

void TestFrmMainLifecycle::closePrompt() {
    QFETCH(MessageResult, answer);
    QFETCH(int, outcome);
    QFETCH(int, saves);
    QFETCH(bool, closed);

    WindowFixture f;
    QVERIFY(f.Load());
    f.window->show();
    QPointer<QWidget> other = AddOtherWindow(f);
    int saveRuns = 0;
    f.window->SetSavePalette([&] {
        ++saveRuns;
        if (static_cast<SaveOutcome>(outcome) == SaveOutcome::FatalError) {
            // Queued inside the callback because by then the answer to the save question has been
            // used, so this one serves the fatal message.
            f.platform.AnswerNextMessage(ResultOK, FatalText);
            f.core().FatalError();
        }
        return static_cast<SaveOutcome>(outcome) == SaveOutcome::Saved;
    });
    // Mark 1 starts as (255, 0, 0), so this edit makes it (255, 128, 0). That is the colour a
    // refused close must leave in place.
    f.ui().hsbGreen->setValue(128);
    const ColorRGB changed = f.core().CurrentColors[1];
    QVERIFY(f.core().PaletteChanged());

    f.platform.AnswerNextMessage(answer, ChangedQuestion);
    QCOMPARE(f.window->close(), closed);

    // In the fatal error row a second message follows, so the question is looked up as the first
    // one rather than the last.
    const auto& m = f.platform.messages.first();
    QCOMPARE(m.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(m.icon, MessageIcon::Question);
    QCOMPARE(m.title, QStringLiteral("Kromvi"));
    QCOMPARE(saveRuns, saves);
    QCOMPARE(f.window->isVisible(), !closed);
    QCOMPARE(other.isNull() || !other->isVisible(), closed);
    QCOMPARE(f.ui().tmrClip->isActive(), false); // stopped by the fixture or by the close
    if (!closed) {
        // A refused close must leave no trace: the edit is kept, still counts as unsaved, and
        // IsClosing is back to false so that a later close starts afresh.
        QCOMPARE(f.core().CurrentColors[1], changed);
        QVERIFY(f.core().PaletteChanged());
        QVERIFY(!f.core().IsClosing);
    }
    // An answer left over would mean that an expected message never appeared.
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    delete other;
}

void TestFrmMainLifecycle::closeUnchangedAsksNothing() {
    WindowFixture f;
    QVERIFY(f.Load());
    f.window->show();
    QPointer<QWidget> other = AddOtherWindow(f);
    // Selecting another mark changes nothing.
    f.ui().optColor[3]->click();
    QVERIFY(!f.core().PaletteChanged());

    QVERIFY(f.window->close());
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(!f.window->isVisible());
    QVERIFY(other.isNull() || !other->isVisible());
    // The list holds just the other window. The main window was closed through close() and isn't
    // recorded, whereas the Exit menu item does record frmMain, as the next test shows.
    QCOMPARE(f.platform.unloadedWindows, QStringList{QStringLiteral("frmWebsafe")});
    delete other;
}

void TestFrmMainLifecycle::exitRunsTheClose() {
    WindowFixture f;
    QVERIFY(f.Load());
    f.window->show();
    // Changing a name is enough to make the palette count as changed, even for a mark that isn't
    // selected.
    f.ui().txtName[2]->setText(QStringLiteral("sky"));
    f.platform.AnswerNextMessage(ResultCancel, ChangedQuestion);
    f.menus().mnuFileExit->trigger();
    QVERIFY(f.window->isVisible());

    // The question must come a second time, because the earlier Cancel neither saved nor dropped
    // the change.
    f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
    f.menus().mnuFileExit->trigger();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.platform.unloadedWindows.last(), QStringLiteral("frmMain"));
}

// Each row stores a function that fatalError runs later on its own fixture, once the window is
// loaded, shown and edited. The second column tells whether the other window is gone afterwards.
void TestFrmMainLifecycle::fatalError_data() {
    QTest::addColumn<WindowAct>("failure");
    QTest::addColumn<bool>("otherClosed");
    QTest::newRow("copy button, clipboard held elsewhere") << WindowAct([](WindowFixture& f) {
        f.platform.Fail(Op::ClipboardSetText);
        f.ui().cmdCopy[VBCode]->click();
    }) << true;
    QTest::newRow("error in an event run inside the mark selection")
        << WindowAct([](WindowFixture& f) {
               f.platform.WhenEventsProcessed(
                   [] { throw FakePlatform::ScriptedFailure("event handler failed"); });
               f.ui().optColor[4]->click();
           })
        << true;
    // The palette is changed when this runs, yet no save question is expected, so the close has to
    // process pending events before it asks.
    QTest::newRow("error in an event run inside the close") << WindowAct([](WindowFixture& f) {
        f.platform.WhenEventsProcessed(
            [] { throw FakePlatform::ScriptedFailure("event handler failed"); });
        f.window->close();
    }) << true;
    QTest::newRow("another window fails to close, the main window still goes")
        << WindowAct([](WindowFixture& f) {
               // An event handler fails while the tick copies; unloading the other window then
               // fails.
               f.platform.Fail(Op::UnloadWindow, 0, 1);
               f.platform.Fail(Op::ClipboardClear);
               f.ui().cmdCopy[CppHex]->click();
           })
        << false;
    QTest::newRow("Colour Properties cannot show its report") << WindowAct([](WindowFixture& f) {
        // The failure is limited to one call, because the fatal message that follows is shown
        // through the same operation and must succeed.
        f.platform.Fail(Op::ShowMessage, 0, 1);
        f.menus().mnuHelpColorProperties->trigger();
    }) << true;
    QTest::newRow("Set cannot show \"Illegal value.\"") << WindowAct([](WindowFixture& f) {
        f.platform.Fail(Op::ShowMessage, 0, 1);
        // "x" is not a number, so Set tries to report an illegal value, and that report is what
        // fails.
        f.ui().txtSetRed->setText(QStringLiteral("x"));
        f.ui().cmdSetColor->click();
    }) << true;
}

void TestFrmMainLifecycle::fatalError() {
    QFETCH(WindowAct, failure);
    QFETCH(bool, otherClosed);
    WindowFixture f;
    QVERIFY(f.Load());
    f.window->show();
    QPointer<QWidget> other = AddOtherWindow(f);
    int saveRuns = 0;
    // Would let a save succeed, so a save started by mistake shows up in saveRuns instead of being
    // hidden by another failure.
    f.window->SetSavePalette([&] {
        ++saveRuns;
        return true;
    });
    // A changed palette: the fatal close must still ask nothing.
    f.ui().hsbBlue->setValue(99);
    QVERIFY(f.core().PaletteChanged());
    f.platform.AnswerNextMessage(ResultOK, FatalText);

    failure(f);

    QVERIFY(f.core().IsClosing);
    // In the rows where ShowMessage fails, the failed attempt leaves no entry, so the single
    // message is the fatal one.
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.first().icon, MessageIcon::Critical);
    QCOMPARE(f.platform.messages.first().title, QStringLiteral("Kromvi"));
    QCOMPARE(CountMessages(f.platform, ChangedQuestion), 0);
    QCOMPARE(saveRuns, 0);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(other.isNull() || !other->isVisible(), otherClosed);
    QVERIFY(!f.ui().tmrClip->isActive());
    delete other;
}

void TestFrmMainLifecycle::fatalErrorShownOnce() {
    WindowFixture f;
    QVERIFY(f.Load());
    f.window->show();
    f.platform.AnswerNextMessage(ResultOK, FatalText);
    // No limit is given here, unlike in the rows that fail one call, so that both clicks below run
    // into the failure.
    f.platform.Fail(Op::ClipboardSetText);
    // Two handlers fail, one after the other: one message.
    f.ui().cmdCopy[HTMLHex]->click();
    // The window is already hidden by now, but click() still fires on a hidden button as long as
    // it is enabled. FatalShown being set is checked below, along with the single message.
    f.ui().cmdCopy[Access]->click();
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.core().FatalShown);
    QVERIFY(!f.window->isVisible());
}

void TestFrmMainLifecycle::fatalErrorDuringStartUp_data() {
    QTest::addColumn<int>("failing");
    QTest::newRow("redraw freeze fails") << static_cast<int>(Op::LockWindowUpdate);
    QTest::newRow("an event run inside the start-up fails")
        << static_cast<int>(Op::ProcessPendingEvents);
}

void TestFrmMainLifecycle::fatalErrorDuringStartUp() {
    QFETCH(int, failing);
    WindowFixture f;
    // Scripted before Load(), since the failing operation runs during start-up. One failure is
    // enough, and later calls made while closing can succeed.
    f.platform.Fail(static_cast<Op>(failing), 0, 1);
    f.platform.AnswerNextMessage(ResultOK, FatalText);

    // Load() reports the failed start-up by returning false, and the window must then be unloaded,
    // hidden and without a running clipboard timer.
    QVERIFY(!f.Load());
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.platform.unloadedWindows.contains(QStringLiteral("frmMain")));
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.timerWasRunning);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it for the slots to be found.
QTEST_MAIN(TestFrmMainLifecycle)
#include "test_frm_main_lifecycle.moc"
