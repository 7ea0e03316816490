// The keys of the Edit and Help menus in the program's other windows that show the palette (a
// palette window, the contrast window, the colour-vision window), as app/ puts the program together
// on the fake platform: each key runs its item there and does what it does in the main window; the
// File menu's keys do nothing there (the fake platform fails any dialog or message nobody
// scripted).

#include "app/application.h"
#include "shell/main_window/main_window_controls.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace kromvi;

namespace {

// The selected mark holds Red after the start, which the rows rely on: undoing one change must
// bring it back, and F5 must name mark 1 "red".
const ColorRGB Red = MakeRGB(255, 0, 0);
// 51, 102, 204 is 0x33, 0x66, 0xCC, the same colour as the code "#3366CC" that the Ctrl+Shift+V
// row puts on the clipboard.
const ColorRGB Blue3366CC = MakeRGB(51, 102, 204);

// The program started, with a palette window, the contrast and the colour-vision window open.
struct Program {
    // Declared before app, which takes it in its constructor: members are built in this order and
    // destroyed in reverse, so the platform outlives the application.
    FakePlatform platform;
    Application app{platform};

    Program() {
        app.Start();
        // With the timer stopped, no timeout can act between the steps of a row while events are
        // processed.
        app.window().controls().tmrClip->stop();
        app.window().controls().cmdWebsafe->click();
        app.window().menus().mnuHelpContrast->trigger();
        app.window().menus().mnuHelpColorVision->trigger();
    }
    ColorCore& core() { return app.core(); }
    // Follows the selection: once the F4 row has clicked option 3, this reads mark 3 and no longer
    // the mark that was copied.
    ColorRGB Selected() { return core().CurrentColors[core().SelectedMark]; }
    // Finds a top-level window by its object name and gives null if it is absent or hidden. Qt
    // counts a minimised window as visible, so the F6 and F7 rows still find theirs.
    QWidget* Window(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible())
                return top;
        }
        return nullptr;
    }
};

using ProgramAct = std::function<void(Program&)>;

} // namespace

// Lets a std::function travel through the QVariant-based test table. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ProgramAct)

class TestKeysInEveryWindow : public QObject {
    Q_OBJECT

  private slots:
    void keys_data();
    void keys();
};

// Crosses 16 keys with three windows, which makes 48 rows. Each row carries its own preparation
// and check, so keys() has no branch for a particular key.
void TestKeysInEveryWindow::keys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item"); // the main window's item the key runs; empty: none
    QTest::addColumn<ProgramAct>("before");
    QTest::addColumn<ProgramAct>("after"); // checks what the key did
    // A callable that does nothing, not an empty std::function: keys() calls before and after
    // unconditionally, and an empty one would throw.
    const ProgramAct nothing = [](Program&) {};
    const ProgramAct changeColour = [](Program& p) { p.core().ApplyColor(Blue3366CC); };

    struct Row {
        const char* name;
        QKeySequence key;
        const char* item;
        ProgramAct before;
        ProgramAct after;
    };
    const QList<Row> rows = {
        {"Ctrl+Z undoes", QKeySequence(Qt::CTRL | Qt::Key_Z), "mnuEditUndo", changeColour,
         [](Program& p) { QCOMPARE(p.Selected(), Red); }},
        {"Ctrl+Y redoes", QKeySequence(Qt::CTRL | Qt::Key_Y), "mnuEditRedo",
         [](Program& p) {
             // Change and undo leave the selected mark at Red with one step to redo, so the blue
             // checked afterwards has to come from the key.
             p.core().ApplyColor(Blue3366CC);
             p.app.historyCommands().Undo();
         },
         [](Program& p) { QCOMPARE(p.Selected(), Blue3366CC); }},
        {"Ctrl+Shift+Z redoes", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "mnuEditRedo",
         [](Program& p) {
             p.core().ApplyColor(Blue3366CC);
             p.app.historyCommands().Undo();
         },
         [](Program& p) { QCOMPARE(p.Selected(), Blue3366CC); }},
        {"F3 copies the colour", QKeySequence(Qt::Key_F3), "mnuEditCopyColor", changeColour,
         [](Program& p) { QCOMPARE(p.core().CopiedColor, std::optional(Blue3366CC)); }},
        {"F4 pastes the colour", QKeySequence(Qt::Key_F4), "mnuEditPasteColor",
         [](Program& p) {
             p.core().CopyColor();
             p.app.window().controls().optColor[3]->click();
         },
         [](Program& p) {
             // The mark is checked first, so that the Red read next is known to be the pasted one
             // on mark 3.
             QCOMPARE(p.core().SelectedMark, 3);
             QCOMPARE(p.Selected(), Red);
         }},
        {"Ctrl+Shift+V pastes a code", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
         "mnuEditPasteCode", [](Program& p) { p.platform.clipboard = QStringLiteral("#3366CC"); },
         [](Program& p) { QCOMPARE(p.Selected(), Blue3366CC); }},
        {"F5 finds the names", QKeySequence(Qt::Key_F5), "mnuEditFind", nothing,
         [](Program& p) { QCOMPARE(p.core().Name(1), std::string("red")); }},
        {"F1 opens the help", QKeySequence(Qt::Key_F1), "mnuHelpHelp",
         // No help file beside the program here: the help says so.
         [](Program& p) { p.platform.AnswerNextMessage(ResultOK); },
         [](Program& p) {
             // A failed QCOMPARE returns from the lambda, so first() is not reached on an empty
             // list. It leaves only the lambda: keys() goes on with its own checks.
             QCOMPARE(p.platform.messages.size(), 1);
             QCOMPARE(p.platform.messages.first().title, QStringLiteral("HTML Help Class"));
         }},
        {"F2 tells the colour's properties", QKeySequence(Qt::Key_F2), "mnuHelpColorProperties",
         [](Program& p) { p.platform.AnswerNextMessage(ResultNo); },
         [](Program& p) {
             QCOMPARE(p.platform.messages.size(), 1);
             QCOMPARE(p.platform.messages.first().title, QStringLiteral("Colour Properties"));
         }},
        {"F6 shows the contrast window", QKeySequence(Qt::Key_F6), "mnuHelpContrast",
         [](Program& p) {
             // Program already opened this window, so it is minimised first; otherwise the check
             // would pass without the key doing anything. In the frmContrast rows this is also the
             // window that gets the key.
             if (QWidget* contrast = p.Window(QStringLiteral("frmContrast")))
                 contrast->showMinimized();
         },
         [](Program& p) {
             QWidget* contrast = p.Window(QStringLiteral("frmContrast"));
             QVERIFY(contrast);
             QVERIFY(!contrast->isMinimized());
         }},
        {"F7 shows the colour-vision window", QKeySequence(Qt::Key_F7), "mnuHelpColorVision",
         [](Program& p) {
             if (QWidget* vision = p.Window(QStringLiteral("frmColorVision")))
                 vision->showMinimized();
         },
         [](Program& p) {
             QWidget* vision = p.Window(QStringLiteral("frmColorVision"));
             QVERIFY(vision);
             QVERIFY(!vision->isMinimized());
         }},
        {"Ctrl+Shift+P starts a pick", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         "mnuEditPickFromScreen", nothing,
         [](Program& p) {
             // The pick is cancelled within the check, so that none is still under way when
             // Program is destroyed.
             QVERIFY(p.app.clickPick().Picking());
             p.app.clickPick().Cancel();
         }},
        // The File menu's keys stay with the main window, also with a changed palette that New or
        // Open would ask about.
        {"Ctrl+N does nothing", QKeySequence(Qt::CTRL | Qt::Key_N), "", changeColour,
         [](Program& p) { QCOMPARE(p.Selected(), Blue3366CC); }},
        {"Ctrl+O does nothing", QKeySequence(Qt::CTRL | Qt::Key_O), "", changeColour, nothing},
        {"Ctrl+I does nothing", QKeySequence(Qt::CTRL | Qt::Key_I), "", nothing,
         [](Program& p) { QVERIFY(p.platform.textViewerPaths.isEmpty()); }},
        {"Ctrl+S does nothing", QKeySequence(Qt::CTRL | Qt::Key_S), "", changeColour, nothing},
    };
    for (const QString& window : {QStringLiteral("frmWebsafe"), QStringLiteral("frmContrast"),
                                  QStringLiteral("frmColorVision")}) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", qPrintable(window), row.name)
                << window << row.key << QString::fromLatin1(row.item) << row.before << row.after;
        }
    }
}

// Builds a fresh Program for each row, so no history, clipboard or open window carries over. The
// order matters: spies, preparation, key, then the checks.
void TestKeysInEveryWindow::keys() {
    QFETCH(QString, window);
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(ProgramAct, before);
    QFETCH(ProgramAct, after);
    Program p;
    QWidget* target = p.Window(window);
    QVERIFY(target);
    QList<QAction*> items = p.app.window().findChildren<QAction*>();
    // Unnamed actions are left out because the File rows have an empty item: an unnamed action
    // would equal it and be expected to fire once.
    items.removeIf([](const QAction* a) { return a->objectName().isEmpty(); });
    // spies[i] listens to items[i]. A QSignalSpy can be neither copied nor moved, so the vector
    // holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* a : items)
        spies.push_back(std::make_unique<QSignalSpy>(a, &QAction::triggered));
    // The spies already listen, so a preparation that triggered a named action would be counted
    // along with the key. The rows therefore call the core or the commands directly.
    before(p);

    // Qt matches shortcuts against the active window, so the target is activated just before the
    // key, after a preparation that may have minimised it.
    QApplication::setActiveWindow(target);
    QTest::keySequence(target, key);

    // Checks the other actions too: Ctrl+Y wants mnuEditRedo at 1 and mnuEditUndo at 0. A key that
    // ran its item twice fails as well, and with an empty item every count must be 0.
    for (qsizetype i = 0; i < items.size(); ++i)
        QCOMPARE(spies[std::size_t(i)]->size(), items[i]->objectName() == item ? 1 : 0);
    after(p);
    // An answer scripted by the F1 or F2 row must have been used up; one left over means that the
    // message never came.
    QCOMPARE(p.platform.PendingMessageAnswers(), 0);
    QVERIFY(p.platform.unexpectedCalls.isEmpty());
    QVERIFY(!p.core().IsClosing);
}

QTEST_MAIN(TestKeysInEveryWindow)
#include "test_keys_in_every_window.moc"
