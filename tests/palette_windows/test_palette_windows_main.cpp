// The palette windows with the main window, put together as the program does it: the buttons
// that open them, what a click on a cell does to the selected mark and the clipboard, and how the
// windows go with the main window's close and with a fatal error.

#include "app/application.h"
#include "shell/palette_windows/palette_window.h"
#include "shell/palette_windows/palette_windows.h"
#include "tests/main_window/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <stdexcept>

using namespace kromvi;

// The data tables carry both types as columns, and QTest stores column values by metatype.
// QList<ColorRGB> follows from its element type.
Q_DECLARE_METATYPE(kromvi::PaletteKind)
Q_DECLARE_METATYPE(kromvi::ColorRGB)

namespace {

const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");
const QString FatalText = QStringLiteral("Kromvi encountered an unexpected error and must close.");
// Object names of the three windows, used both to find them among the top-level widgets and to
// look them up in the fake platform's list of unloaded windows.
const QStringList PaletteNames = {"frmWebsafe", "frmFailsafe", "frmJavaScript"};

struct PaletteFixture : WindowFixture {
    // Refers to the core in the base class, which is built before this member and destroyed after
    // it.
    PaletteWindows palettes{core_};

    PaletteFixture() { ConnectPaletteWindows(*window, palettes); }

    QPushButton* Button(PaletteKind kind) const {
        switch (kind) {
        case PaletteKind::Websafe:
            return ui().cmdWebsafe;
        case PaletteKind::Failsafe:
            return ui().cmdFailsafe;
        case PaletteKind::JavaScript:
            // JavaScript leaves the switch for the shared return below, so every path returns a
            // button.
            break;
        }
        return ui().cmdJavaScript;
    }

    // Goes through the real button, so the connection made in the constructor is tested as well.
    // Null means that the click left no open window of this kind, which callers check before using
    // the result.
    PaletteWindow* Open(PaletteKind kind) {
        Button(kind)->click();
        return palettes.Window(kind);
    }

    void ClickCell(PaletteWindow* palette, int cell) {
        const QPoint at = VisibleCellRect(palette->layout(), cell).center();
        QTest::mouseClick(palette, Qt::LeftButton, {}, at);
    }
};

// The palette windows that exist, shown or not, closed or not, until they are deleted.
QList<QWidget*> PaletteWidgets() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (PaletteNames.contains(w->objectName()))
            found.append(w);
    }
    return found;
}

// What the event loop would do next: delete the windows whose close has run.
void DeleteClosedWindows() {
    // processEvents does not deliver deferred deletes, so they are asked for by type. The null
    // receiver means the events of every object are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestPaletteWindowsMain : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each row, when the row's fixture is already gone, and deletes windows still
    // waiting for it, so that the next row's PaletteWidgets does not count them.
    void cleanup() { DeleteClosedWindows(); }

    void clickGivesTheSelectedMarkItsColour_data();
    void clickGivesTheSelectedMarkItsColour();
    void buttonTwiceGivesOneWindow_data();
    void buttonTwiceGivesOneWindow();
    void closeThenClickGivesAFreshWindow_data();
    void closeThenClickGivesAFreshWindow();
    void everyWindowGoesWithTheProgram_data();
    void everyWindowGoesWithTheProgram();
};

void TestPaletteWindowsMain::clickGivesTheSelectedMarkItsColour_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QList<ColorRGB>>("mixtures"); // the mark's colour after each slider event
    QTest::addColumn<QString>("copied");           // empty: nothing changes, nothing is copied
    const auto ws = PaletteKind::Websafe;
    const auto fs = PaletteKind::Failsafe;
    const auto js = PaletteKind::JavaScript;
    // The default marks: red, yellow, green, cyan, blue, magenta.
    QTest::newRow("websafe 6 to red mark 1")
        << ws << 6 << 1 << QList<ColorRGB>{MakeRGB(0, 0, 0), MakeRGB(0, 0, 255)} << "#0000FF";
    // Red is (255, 0, 0). The red slider falls first, which gives black, then green rises to 255;
    // blue stays at 0 and sends no event, so two mixtures are expected instead of three.
    QTest::newRow("websafe 31 to red mark 1")
        << ws << 31 << 1 << QList<ColorRGB>{MakeRGB(0, 0, 0), MakeRGB(0, 255, 0)} << "#00FF00";
    QTest::newRow("failsafe 3 to red mark 1")
        << fs << 3 << 1 << QList<ColorRGB>{MakeRGB(0, 0, 0), MakeRGB(0, 0, 128)} << "#000080";
    QTest::newRow("javascript 1 to yellow mark 2: red, then green, then blue")
        << js << 1 << 2
        << QList<ColorRGB>{MakeRGB(240, 255, 0), MakeRGB(240, 248, 0), MakeRGB(240, 248, 255)}
        << "#F0F8FF";
    QTest::newRow("javascript 21, cyan, to green mark 3")
        << js << 21 << 3 << QList<ColorRGB>{MakeRGB(0, 255, 255)} << "#00FFFF";
    QTest::newRow("javascript 3, aqua, to green mark 3: the same")
        << js << 3 << 3 << QList<ColorRGB>{MakeRGB(0, 255, 255)} << "#00FFFF";
    // Mark 4 is cyan already: no slider changes its value, so valueChanged is not sent and no copy
    // is started.
    QTest::newRow("javascript 3 to cyan mark 4: its own colour")
        << js << 3 << 4 << QList<ColorRGB>{} << "";
}

void TestPaletteWindowsMain::clickGivesTheSelectedMarkItsColour() {
    QFETCH(PaletteKind, kind);
    QFETCH(int, cell);
    QFETCH(int, mark);
    QFETCH(QList<ColorRGB>, mixtures);
    QFETCH(QString, copied);
    PaletteFixture f;
    QVERIFY(f.LoadAndShow());
    f.ui().optColor[mark]->click();
    // Lets a copy still due from loading or from choosing the mark run out, so that copiesBefore
    // is complete before the click under test.
    f.Tick(3);
    const ColorRGB before = f.core().CurrentColors[mark];
    const MarkColors others = f.core().CurrentColors;
    const std::string name = f.core().Name(mark);
    const QStringList copiesBefore = f.platform.clipboardHistory;
    PaletteWindow* palette = f.Open(kind);
    QVERIFY(palette);

    QList<ColorRGB> seen;
    // Qt calls slots in the order they were connected. These come last, so each one reads the
    // mark's colour after the window's own slots have stored the new mixture.
    for (QScrollBar* slider : {f.ui().hsbRed, f.ui().hsbGreen, f.ui().hsbBlue})
        QObject::connect(slider, &QScrollBar::valueChanged, palette,
                         [&] { seen.append(f.core().CurrentColors[mark]); });
    f.ClickCell(palette, cell);

    QCOMPARE(seen, mixtures);
    const ColorRGB after = mixtures.isEmpty() ? before : mixtures.last();
    QCOMPARE(f.Sliders(), after);
    QCOMPARE(f.core().CurrentColors[mark], after);
    QCOMPARE(f.ui().picSample[mark]->color(), QColor(after.Red, after.Green, after.Blue));
    for (int other = 1; other <= MarkCount; ++other) {
        if (other != mark)
            QCOMPARE(f.core().CurrentColors[other], others[other]);
    }
    QCOMPARE(f.core().Name(mark), name);
    QCOMPARE(f.core().SelectedMark, mark);
    // The window stays open for the next try.
    QCOMPARE(f.palettes.Window(kind), palette);
    QVERIFY(palette->isVisible());

    // Copied once, at the third tick, as after any slider move.
    f.Tick(2);
    QCOMPARE(f.platform.clipboardHistory, copiesBefore);
    // The first of these is the third tick after the click, when the copy is due. The two more
    // would show a second copy as an extra entry in the history.
    f.Tick(3);
    const QStringList expected =
        copied.isEmpty() ? copiesBefore : copiesBefore + QStringList{copied};
    QCOMPARE(f.platform.clipboardHistory, expected);
}

void TestPaletteWindowsMain::buttonTwiceGivesOneWindow_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("minimised"); // between the clicks, else behind the main window
    QTest::newRow("Websafe Palette") << PaletteKind::Websafe << "frmWebsafe" << false;
    QTest::newRow("Failsafe Palette") << PaletteKind::Failsafe << "frmFailsafe" << false;
    QTest::newRow("JavaScript Palette") << PaletteKind::JavaScript << "frmJavaScript" << false;
    QTest::newRow("Websafe Palette, minimised") << PaletteKind::Websafe << "frmWebsafe" << true;
    QTest::newRow("JavaScript Palette, minimised")
        << PaletteKind::JavaScript << "frmJavaScript" << true;
}

void TestPaletteWindowsMain::buttonTwiceGivesOneWindow() {
    QFETCH(PaletteKind, kind);
    QFETCH(QString, name);
    QFETCH(bool, minimised);
    PaletteFixture f;
    QVERIFY(f.LoadAndShow());
    PaletteWindow* palette = f.Open(kind);
    QVERIFY(palette);
    QCOMPARE(palette->objectName(), name);
    // windowHandle is null until the native window exists, so the exposure is awaited before the
    // checks on it below.
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    // Modeless and without an owner: it may stand behind the main window.
    QCOMPARE(palette->parentWidget(), nullptr);
    // A widget without a parent could still be tied to the main window at this level, which would
    // keep it in front.
    QCOMPARE(palette->windowHandle()->transientParent(), nullptr);
    QCOMPARE(palette->windowModality(), Qt::NonModal);

    if (minimised) {
        palette->showMinimized();
        QTRY_VERIFY(palette->isMinimized());
    }
    // Takes the focus away from the palette. Without this step it could still be active from the
    // first click and the last check would prove nothing.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.Open(kind), palette);
    QCOMPARE(PaletteWidgets(), QList<QWidget*>{palette});
    // The second click brings the open window back, restored, in front.
    QVERIFY(!palette->isMinimized());
    QVERIFY(!(palette->windowHandle()->windowStates() & Qt::WindowMinimized));
    QVERIFY(palette->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(palette));
}

void TestPaletteWindowsMain::closeThenClickGivesAFreshWindow_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<bool>("escape"); // else the close box
    QTest::newRow("websafe, close box") << PaletteKind::Websafe << false;
    QTest::newRow("failsafe, Escape") << PaletteKind::Failsafe << true;
    QTest::newRow("javascript, close box") << PaletteKind::JavaScript << false;
}

void TestPaletteWindowsMain::closeThenClickGivesAFreshWindow() {
    QFETCH(PaletteKind, kind);
    QFETCH(bool, escape);
    PaletteFixture f;
    QVERIFY(f.LoadAndShow());
    // A QPointer turns null when its window is deleted, which lets the test tell a window that is
    // closing from one that is gone.
    const QPointer<PaletteWindow> first = f.Open(kind);
    QVERIFY(first);
    if (escape)
        QTest::keyClick(first.data(), Qt::Key_Escape);
    else
        QVERIFY(first->close());
    // The close has begun and the window is not deleted yet: it counts as unloaded all the same.
    QVERIFY(first);
    QCOMPARE(f.palettes.Window(kind), nullptr);

    // Opened while the first window still waits for its deletion, so both exist at once and
    // differing pointers truly mean two windows, not a reused address.
    const QPointer<PaletteWindow> second = f.Open(kind);
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    DeleteClosedWindows();
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(PaletteWidgets(), QList<QWidget*>{second.data()});
}

void TestPaletteWindowsMain::everyWindowGoesWithTheProgram_data() {
    QTest::addColumn<bool>("fatal"); // else File > Exit, answering No to the prompt
    QTest::newRow("Exit, No to the change prompt") << false;
    QTest::newRow("fatal error") << true;
}

void TestPaletteWindowsMain::everyWindowGoesWithTheProgram() {
    QFETCH(bool, fatal);
    PaletteFixture f;
    QVERIFY(f.LoadAndShow());
    for (PaletteKind kind : {PaletteKind::Websafe, PaletteKind::Failsafe, PaletteKind::JavaScript})
        QVERIFY(f.Open(kind));
    QCOMPARE(PaletteWidgets().size(), 3);
    // Changes the selected mark's colour, and with it the palette, so that Exit has something to
    // ask about.
    f.ClickCell(f.palettes.Window(PaletteKind::Websafe), 31);
    QVERIFY(f.core().PaletteChanged());

    if (fatal) {
        // The answer is set before the throw because the message is shown and answered inside
        // Guarded, which catches the exception and closes the windows before it returns.
        f.platform.AnswerNextMessage(ResultOK, FatalText);
        Guarded(f.core(), [] { throw std::runtime_error("a handler failed"); });
    } else {
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.menus().mnuFileExit->trigger();
    }

    // Exactly one message in both rows: the fatal error closes a changed palette without asking to
    // save it.
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.first().text, fatal ? FatalText : ChangedQuestion);
    QVERIFY(!f.window->isVisible());
    // The names are checked before the deletion, as closing already counts as unloading;
    // DeleteClosedWindows then shows that no window object stays behind.
    for (const QString& name : PaletteNames)
        QVERIFY2(f.platform.unloadedWindows.contains(name), qPrintable(name));
    DeleteClosedWindows();
    QVERIFY(PaletteWidgets().isEmpty());
}

QTEST_MAIN(TestPaletteWindowsMain)
#include "test_palette_windows_main.moc"
