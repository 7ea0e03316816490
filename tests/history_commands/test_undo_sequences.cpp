// Undo and Redo over the whole program as app/ puts it together, on the fake platform: a table of
// sequences of acts, each followed by Undo and Redo through their keys, and the palette, the menu
// items and the saved state after each.

#include "app/application.h"
#include "palette_file/palette_file.h"
#include "shell/main_window/color_bar.h"
#include "shell/main_window/main_window_controls.h"
#include "shell/main_window/name_box.h"
#include "shell/main_window/screen_pick.h"
#include "shell/palette_windows/palette_window.h"
#include "shell/pick/pick_loupe.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

using namespace kromvi;

namespace {

// The fake platform is given this text together with the answer, so it has to match the question's
// full wording. The two texts below begin with a blank because a file name is put in front of
// them: "a.txt" gives "a.txt already exists." and so on.
const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");

const QString ReplaceQuestion = QStringLiteral(" already exists.\r\nDo you want to replace it?");
const QString ChangedElsewhere =
    QStringLiteral(" has been changed since this palette was opened or saved.\r\n"
                   "Do you want to replace it?");

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal here.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed write ends the whole test program through qFatal, since the sequences that open these
// files would otherwise fail later for a reason hard to trace.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Runs the acts of a sequence, one line each, and checks what the lines ask.
class Sequence {
  public:
    // The order matters: the application is started and its window made active before anything is
    // recorded, and the "start" state is taken last, so that it is the state a user finds before
    // the first act.
    Sequence() {
        app_.Start();
        // With this timer stopped, its ticks cannot come in between acts when "steps" and
        // "runover" let the event loop run.
        ui().tmrClip->stop();
        // Qt gives the keyboard focus only inside the active window; without this, setFocus would
        // not take effect and the typed keys and shortcuts would miss their targets.
        QApplication::setActiveWindow(&app_.window());
        WriteBytes(
            dir_.filePath("a.txt"),
            PaletteFileBytes({{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(1, 2, 3),
                               MakeRGB(255, 255, 255), MakeRGB(25, 25, 112), MakeRGB(255, 128, 0)}},
                             {{"Sky", "Night", "Almost black", "White", "Midnight", "Sun"}}));
        // All the colours differ from those of a.txt, and red 10 on mark 1 makes a later "drag r
        // 77" a real change.
        WriteBytes(dir_.filePath("b.txt"),
                   PaletteFileBytes(
                       {{MakeRGB(10, 20, 30), MakeRGB(40, 50, 60), MakeRGB(70, 80, 90),
                         MakeRGB(100, 110, 120), MakeRGB(130, 140, 150), MakeRGB(160, 170, 180)}},
                       {{"b1", "b2", "b3", "b4", "b5", "b6"}}));
        // This palette has two colours where a.txt and b.txt have six, so the Import row also
        // covers a file shorter than the set of marks.
        WriteBytes(dir_.filePath("c.gpl"), "GIMP Palette\nName: c\n#\n  1   2   3\tone\n"
                                           " 40  50  60\ttwo\n");
        // Only these two files can be checked with "kept" straight away; another file needs a
        // "keepfile" line first.
        for (const char* name : {"a.txt", "b.txt"})
            keptFiles_[name] = ReadBytes(dir_.filePath(name));
        snaps_["start"] = State();
    }

    // The check macros return from this function alone and do not stop the sequence, so the caller
    // has to look for a failure after each line.
    void Run(const QString& line) {
        const QStringList w = line.split(u' ');
        const QString op = w.value(0);
        // The rest of the line keeps its blanks, which the word list loses: "pastecode rgb(20%,
        // 40%, 80%)" must hand over the whole "rgb(20%, 40%, 80%)".
        const QString rest = line.section(u' ', 1);
        // A missing or unreadable number becomes 0 without an error, because value() gives an
        // empty string past the end of the list and toInt() turns that into 0.
        const auto number = [&](int i) { return w.value(i).toInt(); };
        if (op == "snap") {
            snaps_[w[1]] = State();
        } else if (op == "expect") {
            // Checked first because operator[] would insert an empty state for a misspelt name,
            // and the comparison would then fail without saying why.
            QVERIFY2(snaps_.contains(w[1]), qPrintable(line));
            QCOMPARE(State(), snaps_[w[1]]);
        } else if (op == "drag") {
            QScrollBar* slider = Slider(w[1]);
            // Pressing, moving and releasing follow the course of a mouse drag, so the window sees
            // the slider held down while its value changes. The rows expect one Undo to take back
            // the whole drag.
            slider->setSliderDown(true);
            slider->setSliderPosition(number(2));
            slider->setSliderDown(false);
        } else if (op == "steps") {
            // Arrow clicks; a negative count clicks the arrow that lowers the value.
            const auto action = number(2) < 0 ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd;
            // The arrow moves the value by 1: from green 0, "steps g 2" and then "steps g -1" end
            // at 1.
            for (int i = 0; i < std::abs(number(2)); ++i) {
                Slider(w[1])->triggerAction(action);
                // Lets queued events run between two clicks, as they would between the clicks of a
                // user.
                QCoreApplication::processEvents();
            }
        } else if (op == "runover") {
            // The second within which arrow clicks join one step passes; Redo comes back then.
            QTRY_VERIFY_WITH_TIMEOUT(menus().mnuEditRedo->isEnabled(), 10000);
        } else if (op == "select") {
            ui().optColor[number(1)]->click();
        } else if (op == "cell") {
            ui().cmdWebsafe->click();
            PaletteWindow* websafe = Websafe();
            QVERIFY(websafe);
            // The colour is taken by the cell's number without a mouse position; cell 6 is pure
            // blue, 0 0 255. The window stays open afterwards, and "paletteundo" and "paletteredo"
            // depend on that.
            websafe->TakeColor(number(1));
        } else if (op == "paletteundo" || op == "paletteredo") {
            // The keys in the palette window, which is a window of its own.
            PaletteWindow* websafe = Websafe();
            QVERIFY(websafe);
            QApplication::setActiveWindow(websafe);
            QTest::keyClick(websafe, op == "paletteundo" ? Qt::Key_Z : Qt::Key_Y,
                            Qt::ControlModifier);
            // The main window is made active again so that the next "undo" or "redo" line finds
            // its focus widget there and not in the palette window.
            QApplication::setActiveWindow(&app_.window());
        } else if (op == "contrastundo") {
            // The contrast window is a window of its own too.
            menus().mnuHelpContrast->trigger();
            QWidget* contrast = TopLevel(QStringLiteral("frmContrast"));
            QVERIFY(contrast);
            QApplication::setActiveWindow(contrast);
            QTest::keyClick(contrast, Qt::Key_Z, Qt::ControlModifier);
            QApplication::setActiveWindow(&app_.window());
        } else if (op == "contextundo" || op == "contextredo") {
            NameBox* box = ui().txtName[number(1)];
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    box->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(box, &event);
            // The menu is looked up after sendEvent has returned, so the box must show it without
            // blocking; a menu run with exec() would hold the test at the line above.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            auto* item = menu->findChild<QAction*>(op == "contextundo" ? "edit-undo" : "edit-redo");
            QVERIFY(item);
            QVERIFY(item->isEnabled());
            item->trigger();
            // An open popup would take the keys of the following lines, and the next search for
            // the active popup could find this one.
            menu->close();
        } else if (op == "bar") {
            // Emitting the signal directly keeps the test free of the bar's size and layout on the
            // screen.
            emit ui().lblColorBar->cellClicked(number(1));
        } else if (op == "set") {
            // The three texts change nothing in the palette until the button is clicked, which is
            // why one "set" line counts as one step.
            ui().txtSetRed->setText(w[1]);
            ui().txtSetGreen->setText(w[2]);
            ui().txtSetBlue->setText(w[3]);
            ui().cmdSetColor->click();
        } else if (op == "type") {
            NameBox* box = ui().txtName[number(1)];
            box->setFocus(Qt::MouseFocusReason);
            // Selecting the old text first makes the typed keys replace it; "append" is the act
            // that keeps it.
            box->selectAll();
            QTest::keyClicks(box, line.section(u' ', 2));
        } else if (op == "append" || op == "backspace") {
            // Keys at the end of a name box's text, the rest of the text kept.
            NameBox* box = ui().txtName[number(1)];
            box->setFocus(Qt::MouseFocusReason);
            // Moves the cursor behind the last character and drops any selection, so that
            // Backspace deletes one character and not the whole name.
            box->end(false);
            if (op == "append")
                QTest::keyClicks(box, line.section(u' ', 2));
            else
                QTest::keyClick(box, Qt::Key_Backspace);
        } else if (op == "leave") {
            // The focus goes from the box typed in to the red slider.
            ui().hsbRed->setFocus(Qt::MouseFocusReason);
        } else if (op == "typebox") {
            // The text is left without a click on Set, so the palette is unchanged and Ctrl+Z has
            // only the box's own typing to take back.
            ui().txtSetRed->setFocus(Qt::MouseFocusReason);
            ui().txtSetRed->selectAll();
            QTest::keyClicks(ui().txtSetRed, rest);
        } else if (op == "box") {
            QCOMPARE(ui().txtSetRed->text(), rest);
        } else if (op == "pick" || op == "pickcancel") {
            const PackedColor color = Pack(number(1), number(2), number(3));
            // The pixel source answers alike for any point, so the pick does not depend on where
            // the pointer is. The colour is captured by value because the function stays in the
            // platform after this branch has ended.
            platform_.pixel = [color](const QPoint&) { return color; };
            ScreenPick& pick = app_.window().screenPick();
            pick.SamplePressed(app_.core().SelectedMark, Qt::LeftButton);
            pick.SampleMoved(Qt::LeftButton);
            if (op == "pick")
                pick.SampleReleased(Qt::LeftButton);
            else
                QTest::keyClick(&app_.window(), Qt::Key_Escape);
            QVERIFY(!pick.Picking());
        } else if (op == "clickpick" || op == "clickcancel") {
            // Edit > Pick From Screen, a move over another colour, then one over the colour, and
            // a click or Escape.
            menus().mnuEditPickFromScreen->trigger();
            ClickPick& pick = app_.clickPick();
            QVERIFY(pick.Picking());
            // The first move shows 7,7,7 on the way to the wanted colour. If that passing colour
            // were recorded as a step, the Undo after a "clickpick" would not lead back to the
            // state before it.
            for (const PackedColor color : {Pack(7, 7, 7), Pack(number(1), number(2), number(3))}) {
                platform_.pixel = [color](const QPoint&) { return color; };
                QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(pick.loupe(), &move);
            }
            if (op == "clickpick") {
                QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(pick.loupe(), &click);
            } else {
                QTest::keyClick(&app_.window(), Qt::Key_Escape);
            }
            // Checked directly after the press, with no release sent: the press alone has to
            // finish the pick.
            QVERIFY(!pick.Picking());
        } else if (op == "pastecode") {
            platform_.clipboard = rest;
            menus().mnuEditPasteCode->trigger();
        } else if (op == "drop") {
            app_.codes().DropColor(number(1), MakeRGB(number(2), number(3), number(4)));
        } else if (op == "find") {
            menus().mnuEditFind->trigger();
        } else if (op == "new") {
            // The answer is queued before the menu item is triggered because the question comes up
            // during the call. A plain "new" queues none and so states that no question is
            // expected.
            if (w.size() > 1)
                platform_.AnswerNextMessage(w[1] == "No" ? ResultNo : ResultYes, ChangedQuestion);
            menus().mnuFileNew->trigger();
        } else if (op == "open") {
            platform_.AnswerNextOpenDialog(dir_.filePath(w[1]));
            menus().mnuFileOpen->trigger();
        } else if (op == "import") {
            platform_.AnswerNextFilteredOpenDialog(dir_.filePath(w[1]));
            menus().mnuFileImport->trigger();
        } else if (op == "saveas") {
            // With an answer, the file exists and the answer is the one to replacing it.
            platform_.AnswerNextSaveDialog(dir_.filePath(w[1]));
            if (w.size() > 2)
                platform_.AnswerNextMessage(w[2] == "No" ? ResultNo : ResultYes,
                                            w[1] + ReplaceQuestion);
            menus().mnuFileSaveAs->trigger();
            // An answer still waiting means that the question was never asked; left in place, it
            // could be given to a later one.
            QCOMPARE(platform_.PendingMessageAnswers(), 0);
        } else if (op == "save") {
            // With an answer, the current file was changed since this palette's document last
            // read or wrote it, and the answer is the one to replacing it all the same.
            if (w.size() > 1)
                platform_.AnswerNextMessage(
                    w[1] == "No" ? ResultNo : ResultYes,
                    QFileInfo(app_.files().CurrentPaletteFile()).fileName() + ChangedElsewhere);
            menus().mnuFileSave->trigger();
            QCOMPARE(platform_.PendingMessageAnswers(), 0);
        } else if (op == "caption") {
            QCOMPARE(app_.window().windowTitle(), "Kromvi - " + rest);
        } else if (op == "written") {
            // The file holds the palette as it is now.
            MarkNames names;
            // Marks count from 1 to MarkCount, in the names as in the colours.
            for (int k = 1; k <= MarkCount; ++k)
                names[k] = app_.core().Name(k);
            QCOMPARE(ReadBytes(dir_.filePath(w[1])),
                     PaletteFileBytes(app_.core().CurrentColors, names));
        } else if (op == "keepfile") {
            keptFiles_[w[1]] = ReadBytes(dir_.filePath(w[1]));
        } else if (op == "kept") {
            // The file holds what it held at the start or at its last "keepfile".
            QVERIFY2(keptFiles_.contains(w[1]), qPrintable(line));
            QCOMPARE(ReadBytes(dir_.filePath(w[1])), keptFiles_[w[1]]);
        } else if (op == "undo" || op == "redo" || op == "redo2") {
            // The keys, to whatever has the focus.
            QWidget* target =
                QApplication::focusWidget() ? QApplication::focusWidget() : &app_.window();
            // Redo has two shortcuts: "redo" sends Ctrl+Y and "redo2" sends Ctrl+Shift+Z, while
            // "undo" sends Ctrl+Z.
            const Qt::KeyboardModifiers modifiers =
                op == "redo2" ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            QTest::keyClick(target, op == "redo" ? Qt::Key_Y : Qt::Key_Z, modifiers);
        } else if (op == "apply") {
            // Many steps at once, each a colour change of its own.
            for (int i = 1; i <= number(1); ++i)
                app_.core().ApplyColor(MakeRGB(i % 256, i / 256, 7));
        } else if (op == "undoall") {
            // Counting up to the point where the item is disabled checks both how many steps are
            // kept and that the menu notices the end of them.
            int undone = 0;
            while (menus().mnuEditUndo->isEnabled()) {
                menus().mnuEditUndo->trigger();
                ++undone;
            }
            QCOMPARE(undone, number(1));
        } else if (op == "undoitem" || op == "redoitem") {
            const QAction* item = op == "undoitem" ? menus().mnuEditUndo : menus().mnuEditRedo;
            QCOMPARE(item->text(), rest);
            // The text also tells whether the item must be enabled: "&Undo" has no blank and means
            // nothing to undo, while "&Undo Colour Change" names a step.
            QCOMPARE(item->isEnabled(), rest.contains(u' '));
        } else if (op == "selected") {
            QCOMPARE(app_.core().SelectedMark, number(1));
        } else if (op == "changed") {
            // Any word other than "yes" is read as no.
            QCOMPARE(app_.core().PaletteChanged(), w[1] == "yes");
        } else if (op == "mark") {
            const ColorRGB c = app_.core().CurrentColors[number(1)];
            QCOMPARE(MakeRGB(number(2), number(3), number(4)), c);
        } else {
            // Without this, a misspelt act would be passed over and the row could succeed without
            // testing it.
            QFAIL(qPrintable("unknown line: " + line));
        }
    }

    FakePlatform& platform() { return platform_; }

  private:
    const MainWindowControls& ui() { return app_.window().controls(); }
    const MainWindowMenus& menus() { return app_.window().menus(); }

    static QWidget* TopLevel(const QString& name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Hidden windows are skipped, so a window that was closed but still exists does not
            // count as found. Callers have to check for null.
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    static PaletteWindow* Websafe() {
        return qobject_cast<PaletteWindow*>(TopLevel(QStringLiteral("frmWebsafe")));
    }

    // Any channel other than "r" and "g" means blue, a mistyped one included.
    QScrollBar* Slider(const QString& channel) {
        return channel == "r" ? ui().hsbRed : channel == "g" ? ui().hsbGreen : ui().hsbBlue;
    }

    // The palette as the window shows it: colours, sliders, name boxes, caption, whether it
    // counts as changed, and its file. The selected mark is checked on its own.
    QString State() {
        QStringList parts;
        for (const ColorRGB& c : app_.core().CurrentColors)
            parts << QStringLiteral("%1,%2,%3").arg(c.Red).arg(c.Green).arg(c.Blue);
        // The sliders hold the selected mark's colour, whichever mark that is.
        const ColorRGB sliders =
            MakeRGB(ui().hsbRed->value(), ui().hsbGreen->value(), ui().hsbBlue->value());
        // The state holds a phrase and not the slider values, which depend on the selected mark.
        // In the arrow steps row, B is taken with mark 1 selected and compared with mark 2
        // selected; the values would differ though the palette is the same.
        parts << (sliders == app_.core().CurrentColors[app_.core().SelectedMark]
                      ? QStringLiteral("sliders on the mark")
                      : QStringLiteral("sliders elsewhere"));
        // The names come from the boxes and not from the core, so a box that Undo failed to
        // refresh shows up as a difference.
        for (int k = 1; k <= MarkCount; ++k)
            parts << ui().txtName[k]->text();
        parts << app_.window().windowTitle()
              << (app_.core().PaletteChanged() ? "changed" : "unchanged")
              << QFileInfo(app_.files().CurrentPaletteFile()).fileName();
        return parts.join(u'|');
    }

    FakePlatform platform_;
    // Declared after platform_, which it is built with, so that it is also destroyed before it.
    Application app_{platform_};
    // The directory and its files are removed with the sequence, so files saved by one row are
    // never there for the next.
    QTemporaryDir dir_;
    QMap<QString, QString> snaps_;
    QMap<QString, QByteArray> keptFiles_;
};

} // namespace

class TestUndoSequences : public QObject {
    Q_OBJECT

  private slots:
    void sequences_data();
    void sequences();
};

void TestUndoSequences::sequences_data() {
    // The lines of a sequence, separated by "; " (see Sequence::Run). "snap X" keeps the state,
    // "expect X" compares with it; "start" is the state at start-up.
    QTest::addColumn<QString>("lines");
    // The closing "redoitem &Redo" checks that Redo is disabled again once its only step has been
    // done.
    QTest::newRow("a drag") << "undoitem &Undo; drag g 128; snap B; "
                               "undoitem &Undo Colour Change; undo; expect start; "
                               "redoitem &Redo Colour Change; redo; expect B; redoitem &Redo";
    // Three clicks on green form one step and two on blue another, so two Undos reach the start.
    // The second Undo also selects mark 1 again, the mark its step had changed.
    QTest::newRow("arrow steps on one mark, then on another")
        << "steps g 3; snap B; select 2; steps b 2; snap C; undo; expect B; selected 2; "
           "undo; expect start; selected 1; undoitem &Undo; redo; redo2; expect C";
    QTest::newRow("a palette cell on mark 3, undone with mark 5 selected")
        << "select 3; cell 6; mark 3 0 0 255; snap B; select 5; undo; selected 3; "
           "expect start; redo; expect B";
    QTest::newRow("the keys in a palette window")
        << "cell 6; snap B; paletteundo; expect start; paletteredo; expect B";
    QTest::newRow("the keys in the contrast window") << "bar 40; contrastundo; expect start";
    QTest::newRow("Set, the colour bar and a pick, each one step")
        << "set 1 2 3; snap S; bar 100; snap B; pick 102 153 204; mark 1 102 153 204; "
           "undo; expect B; undo; expect S; undo; expect start; redo; redo; redo; "
           "mark 1 102 153 204";
    // The percentages are of 255: 20% is 51, 40% is 102 and 80% is 204.
    QTest::newRow("Paste Code and a drop on mark 3, each one step")
        << "pastecode rgb(20%, 40%, 80%); mark 1 51 102 204; snap P; drop 3 1 2 3; selected 3; "
           "mark 3 1 2 3; snap D; undoitem &Undo Colour Change; undo; expect P; undo; "
           "selected 1; expect start; redo; redo; expect D; selected 3";
    QTest::newRow("a cancelled pick") << "pickcancel 1 2 3; expect start; undoitem &Undo";
    QTest::newRow("a click pick, one step")
        << "set 1 2 3; snap S; clickpick 102 153 204; mark 1 102 153 204; "
           "undo; expect S; redo; mark 1 102 153 204; undo; undo; expect start";
    QTest::newRow("a cancelled click pick") << "clickcancel 1 2 3; expect start; undoitem &Undo";
    // Mark 1 starts as 255 0 0, so this pick ends on the colour it began with and must leave
    // nothing to undo.
    QTest::newRow("a pick back on the mark's own colour")
        << "pick 255 0 0; expect start; undoitem &Undo";
    QTest::newRow("a name typed, then another box")
        << "type 2 Sky; snap B; type 4 Sea; snap C; undoitem &Undo Name Change; undo; "
           "expect B; undo; expect start; redo; redo2; expect C";
    QTest::newRow("a name box's context menu")
        << "type 2 Sky; snap B; contextundo 2; expect start; contextredo 2; expect B";
    QTest::newRow("Find JavaScript Names")
        << "find; snap B; undoitem &Undo Find JavaScript Names; undo; expect start; redo; "
           "expect B";
    // Undoing New brings back more than the colours: the selected mark returns to 4 and the
    // palette counts as changed again, as it did before the question was answered.
    QTest::newRow("New answered No")
        << "select 4; drag r 100; snap A; new No; snap B; changed no; "
           "undoitem &Undo New Palette; undo; expect A; selected 4; changed yes; redo; "
           "expect B; selected 1; changed no";
    QTest::newRow("Open") << "open a.txt; snap B; changed no; undoitem &Undo Open Palette; undo; "
                             "expect start; redo; expect B";
    // An imported palette counts as changed, unlike an opened one.
    QTest::newRow("Import") << "import c.gpl; snap B; changed yes; "
                               "undoitem &Undo Import Palette; undo; expect start; redo; "
                               "expect B";
    // The unchanged state belongs to the saved point in the history: Undo steps away from it and
    // Redo returns to it. The save is no step itself, so the drag remains the next one to undo.
    QTest::newRow("a save in the middle")
        << "drag g 50; saveas s.txt; changed no; undo; changed yes; redo; changed no; "
           "undoitem &Undo Colour Change";
    // The last Save finds the file as Kromvi wrote it: no question (an unscripted one fails).
    QTest::newRow("Open b.txt, change, Save, Undo twice, Redo twice")
        << "open b.txt; drag r 77; save; snap saved; undo; changed yes; undo; expect start; "
           "changed no; redo; changed yes; redo; expect saved; changed no; save; changed no";
    // Two drags of one slider are two steps, so Undo stops at green 10. The Redo key after the
    // colour bar must do nothing, which the last colour shows.
    QTest::newRow("a new step after Undo drops Redo")
        << "drag g 10; drag g 20; undo; redoitem &Redo Colour Change; bar 50; "
           "redoitem &Redo; redo; mark 1 255 59 49";
    // The file of a palette follows its saves: all the states from one New, Open or Import to the
    // next are one document, and Save As takes the whole document to the new file.
    QTest::newRow("Save As, then Undo past the Open and Redo back")
        << "open a.txt; type 1 Sea; leave; saveas x.txt; snap saved; undo; caption x.txt; "
           "changed yes; undo; caption New palette; redo; caption x.txt; redo; expect saved; "
           "caption x.txt; changed no; save; written x.txt; kept a.txt";
    QTest::newRow("Undo inside the document keeps the file it was saved to")
        << "open b.txt; drag r 77; saveas y.txt; undo; caption y.txt; changed yes; save; "
           "written y.txt; kept b.txt";
    // The first palette's file now holds the second's save: Save asks before writing over it.
    QTest::newRow("two documents, one file")
        << "open a.txt; new; saveas a.txt Yes; keepfile a.txt; undo; mark 1 100 149 237; "
           "caption a.txt; changed yes; save No; kept a.txt; changed yes; save Yes; "
           "written a.txt; changed no";
    // The Undos take back New and then Open. The first Redo returns to the first palette, whose
    // file now holds the second's save, so Save asks; the next Redo returns to the second palette,
    // which wrote the file last, and Save asks nothing.
    QTest::newRow("Redo back into the document that gave its file away")
        << "open a.txt; new; saveas a.txt Yes; undo; undo; redo; caption a.txt; save No; "
           "redo; caption a.txt; changed no; save; written a.txt";
    // An act that comes back to where it began records nothing, and Redo stays.
    QTest::newRow("an arrow click and one back after Undo")
        << "set 1 2 3; undo; snap U; steps g 1; steps g -1; redoitem &Redo; runover; expect U; "
           "undoitem &Undo; redoitem &Redo Colour Change; redo; mark 1 1 2 3";
    // Redo is disabled while the typing is still open and comes back only when the box loses the
    // focus with its old text.
    QTest::newRow("a letter typed and deleted after Undo")
        << "set 1 2 3; undo; snap U; append 2 x; backspace 2; redoitem &Redo; leave; expect U; "
           "undoitem &Undo; redoitem &Redo Colour Change; redo; mark 1 1 2 3";
    // Green goes from 0 to 2 and back to 1, not to where it began, so the clicks count as one step
    // and the undone Set can no longer be redone.
    QTest::newRow("arrow clicks that end elsewhere still drop Redo")
        << "set 1 2 3; undo; steps g 2; steps g -1; mark 1 255 1 0; undoitem &Undo Colour Change; "
           "undo; mark 1 255 0 0; redo; mark 1 255 1 0; redoitem &Redo";
    // The first of the 1,001 steps is dropped, so 1,000 Undos stop at the colour it set: 1 % 256
    // is 1 and 1 / 256 is 0, which gives 1 0 7.
    QTest::newRow("the 1,001st step") << "apply 1001; undoall 1000; mark 1 1 0 7";
    QTest::newRow("Ctrl+Z in a typed-value box with typing not yet Set")
        << "drag g 40; snap A; typebox 12; box 12; undo; box 255; expect A; "
           "undoitem &Undo Colour Change";
}

void TestUndoSequences::sequences() {
    QFETCH(QString, lines);
    // A new application and new files for each row keep the rows independent of their order.
    Sequence sequence;
    for (const QString& line : lines.split(QStringLiteral("; "))) {
        sequence.Run(line);
        // Names the line that failed, which the message from inside Run does not always show, and
        // stops before later lines act on a wrong state.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable("after: " + line));
    }
    // Catches scripted answers to questions that were never asked, also for acts such as "new"
    // that do not check this themselves.
    QCOMPARE(sequence.platform().PendingMessageAnswers(), 0);
    QCOMPARE(sequence.platform().unexpectedCalls, QStringList());
}

// The widgets need a full QApplication, which this macro creates, unlike the guiless one that
// suffices for tests of the core.
QTEST_MAIN(TestUndoSequences)
#include "test_undo_sequences.moc"
