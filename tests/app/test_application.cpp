// The program as app/ puts it together, on the fake platform: the window's file menu runs the file
// commands, and a palette file named at start-up is opened as Open opens one.

#include "app/application.h"
#include "app/pick_requests.h"
#include "palette_file/palette_file.h"
#include "shell/main_window/main_window_controls.h"
#include "shell/main_window/screen_pick.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::MessageResult)

namespace {

const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");

// Pairs up by index with SomeNames: (100, 149, 237) is "Sky", (255, 128, 0) is "Orange".
MarkColors SomeColors() {
    return {{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(1, 2, 3), MakeRGB(255, 255, 255),
             MakeRGB(25, 25, 112), MakeRGB(255, 128, 0)}};
}

MarkNames SomeNames() {
    return {{"Sky", "Night", "Almost black", "White", "Midnight", "Orange"}};
}

// Ends the whole test run when the file cannot be opened or is written short, so that no test goes
// on with a file that is not what it asked for.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// `app` is built on `platform`, so `platform` has to stay declared first: members are destroyed in
// reverse order, and it then outlives the program that uses it.
struct Program {
    FakePlatform platform;
    Application app{platform};

    bool Start() {
        const bool started = app.Start();
        // Several tests run the event loop while they wait; with the timer stopped, its ticks
        // cannot come in between.
        app.window().controls().tmrClip->stop();
        return started;
    }
};

} // namespace

// Each test starts a Program of its own. The pick tests make a request through the bus functions,
// let the event loop run, and ask clickPick().Picking() whether the request has been taken up.
class TestApplication : public QObject {
    Q_OBJECT

  private slots:
    void fileItemsRunTheFileCommands();
    void paletteFileAtStartUp_data();
    void paletteFileAtStartUp();
    void pickFromTheBusWaitsForAProcedure();
    void pickFromOutsideWaitsForAModalDialog_data();
    void pickFromOutsideWaitsForAModalDialog();
    void pickedCodeGoesBackAndTheWindowComesForward();
};

void TestApplication::fileItemsRunTheFileCommands() {
    Program p;
    QVERIFY(p.Start());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const MainWindowMenus& m = p.app.window().menus();
    // Toolbar buttons 1 to 4 are the first four items of the File menu.
    const QList<QAction*> buttons = p.app.window().controls().tbrTools->actions().mid(0, 4);
    QCOMPARE(buttons,
             QList<QAction*>({m.mnuFileNew, m.mnuFileOpen, m.mnuFileOpenInNotepad, m.mnuFileSave}));

    // An empty path is queued, so this Save shows its dialog but gets no file. It accounts for the
    // first of the two "Save Palette As" titles expected below.
    p.platform.AnswerNextSaveDialog(QString());
    m.mnuFileSave->trigger(); // a new palette: Save runs Save As
    p.platform.AnswerNextSaveDialog(dir.filePath("spring"));
    m.mnuFileSaveAs->trigger();
    p.platform.AnswerNextOpenDialog(dir.filePath("spring.txt"));
    m.mnuFileOpenInNotepad->trigger();
    // Changes the palette, so that Open and New have to ask first. Cancel stops Open before its
    // file dialog, which is why only three titles are expected; No lets New drop the change.
    p.app.core().ApplyColor(MakeRGB(1, 2, 3));
    p.platform.AnswerNextMessage(ResultCancel, ChangedQuestion);
    m.mnuFileOpen->trigger();
    p.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
    m.mnuFileNew->trigger();

    QCOMPARE(p.platform.FileDialogTitles(),
             QStringList({"Save Palette As", "Save Palette As", "Open Palette In Notepad"}));
    QCOMPARE(p.platform.textViewerPaths, QStringList{dir.filePath("spring.txt")});
    QCOMPARE(p.app.files().CurrentPaletteFile(), QString());
    QCOMPARE(p.app.window().windowTitle(), QStringLiteral("Kromvi - New palette"));
    QVERIFY(!p.app.core().PaletteChanged());
    // None left over means that both questions were asked: had Open or New gone ahead without
    // asking, its answer would still be queued.
    QCOMPARE(p.platform.PendingMessageAnswers(), 0);
}

// `how` chooses what is on disk beforehand: a proper palette file, a text of another kind, or
// nothing at all for "missing". The caption then tells whether the file was taken up.
void TestApplication::paletteFileAtStartUp_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message"); // the end of the message shown; "" for none
    QTest::newRow("palette file") << "good"
                                  << "Kromvi - spring.txt"
                                  << "";
    QTest::newRow("refused file")
        << "refused"
        << "Kromvi - New palette"
        << "This file has not been made in Kromvi and cannot be opened in Kromvi";
    QTest::newRow("missing file") << "missing"
                                  << "Kromvi - New palette"
                                  << "This file could not be read.";
}

void TestApplication::paletteFileAtStartUp() {
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("spring.txt");
    if (how == "good")
        WriteBytes(path, PaletteFileBytes(SomeColors(), SomeNames()));
    if (how == "refused")
        WriteBytes(path, "Hello\r\n");
    Program p;
    QVERIFY(p.Start());
    // The expected text is put together from the opening sentence, the path and the row's ending,
    // with a blank line on either side of the path.
    if (!message.isEmpty())
        p.platform.AnswerNextMessage(ResultOK, "You tried to open the file\r\n\r\n" + path +
                                                   "\r\n\r\n" + message);

    p.app.OpenPaletteFile(path);

    QCOMPARE(p.app.window().windowTitle(), caption);
    QCOMPARE(p.platform.messages.size(), message.isEmpty() ? 0 : 1);
    // A file that is refused or missing leaves the default palette as it was, with no half-read
    // colours.
    QCOMPARE(p.app.core().CurrentColors, how == "good" ? SomeColors() : DefaultPalette());
    // Opening a file replaces the colours but is no change to save.
    QVERIFY(!p.app.core().PaletteChanged());
    QVERIFY(!p.app.core().IsClosing);
    QVERIFY(p.app.window().isVisible());
}

void TestApplication::pickFromTheBusWaitsForAProcedure() {
    Program p;
    QVERIFY(p.Start());
    PickRequests requests(p.app);
    const BusRequests bus = requests.ForBus();
    {
        // A request that comes while one of the program's procedures pumps its events.
        const ColorCore::Procedure running(p.app.core());
        bus.pick({});
        // Runs the event loop, so a request that did not wait would have its chance to start. The
        // check is that nothing happens, so it needs a fixed time and cannot poll.
        QTest::qWait(150);
        QVERIFY(!p.app.clickPick().Picking());
    }
    // Nothing asks again: the held request has to start by itself, and the macro polls with the
    // event loop running until it does.
    QTRY_VERIFY(p.app.clickPick().Picking());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Delivered straight to the window, so the test does not depend on which window is active.
    // sendEvent does not take the event over, which lets the same one be sent again below.
    QApplication::sendEvent(&p.app.window(), &escape);
    QVERIFY(!p.app.clickPick().Picking());

    // And while a drag pick on the sample holds the pointer, until its release.
    ScreenPick& drag = p.app.window().screenPick();
    drag.SamplePressed(p.app.core().SelectedMark, Qt::LeftButton);
    QVERIFY(drag.Picking());
    bus.pick({});
    QTest::qWait(150);
    QVERIFY(!p.app.clickPick().Picking());
    // The release ends the drag pick, and with it the reason to wait.
    drag.SampleReleased(Qt::LeftButton);
    QTRY_VERIFY(p.app.clickPick().Picking());
    QApplication::sendEvent(&p.app.window(), &escape);
    QVERIFY(!p.app.clickPick().Picking());
    // This Escape comes when no pick is running, and none may be running after it.
    QApplication::sendEvent(&p.app.window(), &escape);
    QVERIFY(!p.app.clickPick().Picking());
}

void TestApplication::pickFromOutsideWaitsForAModalDialog_data() {
    QTest::addColumn<bool>("messageBox");
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::addColumn<bool>("withCode"); // as `kromvi --pick --print` asks
    QTest::newRow("dialog, application modal") << false << Qt::ApplicationModal << false;
    QTest::newRow("dialog over the window, window modal") << false << Qt::WindowModal << false;
    // The one row that goes through pickCode, whose reply must be held back together with the
    // pick.
    QTest::newRow("message box, the code asked") << true << Qt::ApplicationModal << true;
}

// The dialog blocks the mouse events of the windows under it: a pick started above it would follow
// no move and take no click. The request waits for its close; the menu's key cannot start one.
void TestApplication::pickFromOutsideWaitsForAModalDialog() {
    QFETCH(bool, messageBox);
    QFETCH(Qt::WindowModality, modality);
    QFETCH(bool, withCode);
    Program p;
    QVERIFY(p.Start());
    // The whole fake screen has one colour, so the result is the same wherever the pointer is. In
    // hexadecimal 51, 102, 153 are 33, 66, 99, hence the "#336699" expected at the end.
    p.platform.pixel = [](const QPoint&) { return Pack(51, 102, 153); };
    PickRequests requests(p.app);
    const BusRequests bus = requests.ForBus();

    // Declared after `p`, so it is destroyed before the window that is its parent and would
    // otherwise delete it too.
    std::unique_ptr<QDialog> dialog;
    if (messageBox)
        dialog = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Kromvi"),
                                               QStringLiteral("Sure?"),
                                               QMessageBox::Yes | QMessageBox::No, &p.app.window());
    else
        dialog = std::make_unique<QDialog>(&p.app.window());
    dialog->setWindowModality(modality);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    // Activation comes through the event loop, so it has to be waited for.
    QTRY_COMPARE(QApplication::activeWindow(), dialog.get());

    std::optional<QString> answered;
    // Kept apart from `answered`, because a reply may carry no code: an empty `answered` alone
    // would not tell that from no reply at all.
    bool replied = false;
    if (withCode)
        bus.pickCode(CodeFormatNamed("html"), [&](const std::optional<QString>& code) {
            answered = code;
            replied = true;
        });
    else
        bus.pick({});
    QTest::qWait(150);
    QVERIFY(!p.app.clickPick().Picking());
    // Nor does the menu's key, pressed in the dialog.
    QTest::keyClick(dialog.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::qWait(150);
    QVERIFY(!p.app.clickPick().Picking());
    // The caller has not been turned away with an empty answer either: the request is still
    // pending.
    QVERIFY(!replied);

    dialog->close();
    QTRY_VERIFY(p.app.clickPick().Picking());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return takes the colour at the pointer into the selected mark and ends the pick.
    QApplication::sendEvent(&p.app.window(), &enter);
    QVERIFY(!p.app.clickPick().Picking());
    QCOMPARE(p.app.core().CurrentColors[static_cast<std::size_t>(p.app.core().SelectedMark)],
             MakeRGB(51, 102, 153));
    // A plain pick has no callback, so `replied` must stay false in the rows without a code.
    QCOMPARE(replied, withCode);
    if (withCode)
        QCOMPARE(answered, std::optional(QStringLiteral("#336699")));
}

void TestApplication::pickedCodeGoesBackAndTheWindowComesForward() {
    Program p;
    QVERIFY(p.Start());
    // Minimised before the request: the pick has to start without bringing the window up, and only
    // its end restores it, as the two isMinimized checks show.
    p.app.window().showMinimized();
    PickRequests requests(p.app);
    p.platform.pixel = [](const QPoint&) { return Pack(51, 102, 153); };
    std::optional<QString> answered;
    bool replied = false;
    requests.ForBus().pickCode(CodeFormatNamed("vb"), [&](const std::optional<QString>& code) {
        answered = code;
        replied = true;
    });
    QTRY_VERIFY(p.app.clickPick().Picking());
    QVERIFY(p.app.window().isMinimized());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&p.app.window(), &enter);
    // Checked without waiting: the reply comes while the key is being handled.
    QVERIFY(replied);
    // The "vb" format writes the channels in decimal, in the order red, green, blue.
    QCOMPARE(answered, std::optional(QStringLiteral("= RGB(51, 102, 153)")));
    QVERIFY(!p.app.window().isMinimized());
}

QTEST_MAIN(TestApplication)
#include "test_application.moc"
