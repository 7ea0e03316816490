// The colour-vision window in the program: F7 opens one window that shows the marks as each
// vision sees them, follows every change of the palette as it happens, marks the selected mark's
// column, reads every sample and line out, paints the simulated colours exactly in any theme, and
// goes with the main window.

#include "app/application.h"
#include "shell/color_vision_window/color_vision_window.h"
#include "shell/color_vision_window/color_vision_window_host.h"
#include "tests/main_window/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <stdexcept>

using namespace kromvi;

namespace {

// Goes to AnswerNextMessage together with the answer OK when goesWithTheProgram provokes a fatal
// error.
const QString FatalText = QStringLiteral("Kromvi encountered an unexpected error and must close.");
const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");
// Rows count from 1 and this list from 0, so row r is VisionNames[r - 1]: row 2 is Protanopia.
const QStringList VisionNames{"Normal vision", "Protanopia", "Deuteranopia", "Tritanopia",
                              "Achromatopsia"};

// The base is built before the members, so core_ and the main window exist when the host takes the
// one and is connected to the other. The host is destroyed before them for the same reason. No
// colour-vision window is open yet after construction.
struct VisionFixture : WindowFixture {
    ColorVisionWindowHost vision{core_};

    VisionFixture() { ConnectColorVisionWindow(*window, vision); }

    // The key goes to the main window, as a person would press it, and the host is then asked what
    // is open. The result can be null, so callers check it before use; with a window already open,
    // it is that same window.
    ColorVisionWindow* PressF7() {
        QTest::keySequence(window.get(), QKeySequence(Qt::Key_F7));
        return vision.Window();
    }
};

// Asks the application rather than the host, so it also finds a window that the host has let go of
// but that still waits to be deleted. Hidden windows count too.
QList<QWidget*> VisionWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmColorVision"))
            found.append(w);
    }
    return found;
}

// Deletions put off with deleteLater normally wait for the event loop to regain control. This
// carries them out now, for every object, so that a test can check straight away what is left.
void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows run from 1 to 5 and marks from 1 to MarkCount; row 2, mark 3 is "picColorVision2_3".
// Outside the grid the result is null, which newPaletteReadsOut relies on.
QWidget* Sample(QWidget* window, int row, int mark) {
    return window->findChild<QWidget*>(QStringLiteral("picColorVision%1_%2").arg(row).arg(mark));
}

QLabel* Line(QWidget* window, int row) {
    return window->findChild<QLabel*>(QStringLiteral("lblColorVisionLine%1").arg(row));
}

QLabel* MarkName(QWidget* window, int mark) {
    return window->findChild<QLabel*>(QStringLiteral("lblColorVisionMark%1").arg(mark));
}

// Reads the accessible name, which can say more than the visible text, such as ", selected" after
// a mark's name. The widget must exist: the interface is used without a check.
QString Spoken(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The spoken codes of one row's six samples.
QStringList RowCodes(QWidget* window, int row) {
    // Takes what follows the last ": " of each spoken name, so "Protanopia, Mark 1: #5E5E0D" gives
    // "#5E5E0D". Counting from the end keeps the result right even if a mark's name held a colon.
    QStringList codes;
    for (int mark = 1; mark <= MarkCount; ++mark)
        codes << Spoken(Sample(window, row, mark)).section(QStringLiteral(": "), -1);
    return codes;
}

// Replaces the old text by key events instead of setText, so the box's own handling of typed input
// takes part. The box's window has to be active for the focus to move here.
void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The ways a palette or its selection can change that followsEveryChange goes through, one per
// data row.
enum class Change { SliderDrag, TypedValues, PickInProgress, NameTyped, MarkSelected, NewPalette };

// Each case starts from the new palette with mark 1 selected, so the colour changes below fall on
// mark 1.
void Make(VisionFixture& f, Change change) {
    switch (change) {
    case Change::SliderDrag:
        // Mark 1 goes from #FF0000 to #FFFF00, the colour that mark 2 already has.
        f.ui().hsbGreen->setValue(255);
        break;
    case Change::TypedValues:
        // 51, 102 and 204 are 0x33, 0x66 and 0xCC, hence the #3366CC expected in the data. The
        // button is clicked after all three boxes are filled.
        Type(f.ui().txtSetRed, QStringLiteral("51"));
        Type(f.ui().txtSetGreen, QStringLiteral("102"));
        Type(f.ui().txtSetBlue, QStringLiteral("204"));
        QTest::mouseClick(f.ui().cmdSetColor, Qt::LeftButton);
        break;
    case Change::PickInProgress:
        // Calls the core directly, with no slider or box involved, so the window has to hear of
        // the change from the core.
        f.core().RefreshColor(0, 0, 0);
        break;
    case Change::NameTyped:
        // Mark 1 stays selected while mark 2 is renamed: the change must show for a mark other
        // than the selected one.
        Type(f.ui().txtName[2], QStringLiteral("Lemon"));
        break;
    case Change::MarkSelected:
        f.ui().optColor[5]->click();
        break;
    case Change::NewPalette:
        // Turns mark 1 into #FF00FF first, so that New has a colour to bring back; without it the
        // readout would be right even if New were not followed.
        f.ui().hsbBlue->setValue(255);
        f.core().NewPalette();
        break;
    }
}

} // namespace

// Lets Change be a column of the test data. It has to stand outside any namespace and after the
// full definition of the type.
Q_DECLARE_METATYPE(Change)

class TestColorVisionWindow : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every test function and every data row, also after a failed check.
    // A closed window still waiting for deletion would otherwise be counted by VisionWindows in
    // the next test.
    void cleanup() { DeleteClosedWindows(); }
    void newPaletteReadsOut();
    void followsEveryChange_data();
    void followsEveryChange();
    void selectedColumnFollowsTheSelection();
    void longNamesKeepTheWholeLine();
    void f7TwiceGivesOneWindow();
    void escapeThenF7GivesAFreshWindow();
    void goesWithTheProgram_data();
    void goesWithTheProgram();
    void samplesShowTheSimulatedColours_data();
    void samplesShowTheSimulatedColours();
    void notLoadedAtStartUp();
};

// Opens the window by its menu item, where the other tests use F7, and pins down the complete
// readout of an untouched palette.
void TestColorVisionWindow::newPaletteReadsOut() {
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    f.menus().mnuHelpColorVision->trigger();
    ColorVisionWindow* vision = f.vision.Window();
    QVERIFY(vision);
    QCOMPARE(vision->windowTitle(), QStringLiteral("Kromvi - Colour Vision"));
    for (int row = 1; row <= 5; ++row) {
        const QLabel* title =
            vision->findChild<QLabel*>(QStringLiteral("lblColorVisionRow%1").arg(row));
        QCOMPARE(title->text(), VisionNames[row - 1]);
    }
    QCOMPARE(MarkName(vision, 1)->text(), QStringLiteral("Mark 1"));
    // The selection is only in the spoken name: the visible text of the same label is plain "Mark
    // 1".
    QCOMPARE(Spoken(MarkName(vision, 1)), QStringLiteral("Mark 1, selected"));
    QCOMPARE(Spoken(MarkName(vision, 2)), QStringLiteral("Mark 2"));
    QCOMPARE(Spoken(Sample(vision, 2, 1)), QStringLiteral("Protanopia, Mark 1: #5E5E0D"));
    // Normal vision leaves the colours alone, so this row is the palette itself and the reference
    // for the four rows below it.
    QCOMPARE(RowCodes(vision, 1),
             QStringList({"#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF"}));
    QCOMPARE(RowCodes(vision, 2),
             QStringList({"#5E5E0D", "#FFFF00", "#F2F200", "#F2F2FF", "#0000FF", "#5E5EFF"}));
    QCOMPARE(RowCodes(vision, 3),
             QStringList({"#939300", "#FFFF00", "#DBDB29", "#DBDBFF", "#0000FF", "#9393FC"}));
    QCOMPARE(RowCodes(vision, 4),
             QStringList({"#FF004E", "#FFEEF1", "#79E9FF", "#47F8FF", "#006288", "#EF667A"}));
    // Without colour vision each code has three equal channels.
    QCOMPARE(RowCodes(vision, 5),
             QStringList({"#7F7F7F", "#F7F7F7", "#DCDCDC", "#E5E5E5", "#4C4C4C", "#919191"}));
    // One line per row, in row order. The closest pair is worked out separately for each vision:
    // marks 2 and 3 in the first three rows, marks 3 and 4 in the last two. The wording follows
    // the distance: 0.108 still stays apart, 0.046 is hard to tell apart.
    const QStringList lines{
        "Closest: Mark 2 and Mark 3, 0.192: stay apart.",
        "Closest: Mark 2 and Mark 3, 0.038: are hard to tell apart.",
        "Closest: Mark 2 and Mark 3, 0.108: stay apart.",
        "Closest: Mark 3 and Mark 4, 0.046: are hard to tell apart.",
        "Closest: Mark 3 and Mark 4, 0.027: are hard to tell apart.",
    };
    for (int row = 1; row <= 5; ++row) {
        QCOMPARE(Line(vision, row)->text(), lines[row - 1]);
        QCOMPARE(Spoken(Line(vision, row)), VisionNames[row - 1] + ". " + lines[row - 1]);
    }
    // One past the last row and one past the last mark: the grid ends at five rows and six
    // columns.
    QVERIFY(!Sample(vision, 6, 1));
    QVERIFY(!Sample(vision, 1, 7));
}

// Each row names a change, the one sample to read after it and the line of that same row of the
// window. The vision differs from case to case, so that the changes together touch all five rows.
void TestColorVisionWindow::followsEveryChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("sample"); // what that sample says
    QTest::addColumn<QString>("line");   // the row's line
    // Mark 1 and mark 2 equal now: not compared; the tie of (1, 3) and (2, 3) goes to (1, 3).
    QTest::newRow("slider drag") << Change::SliderDrag << 2 << 1 << "Protanopia, Mark 1: #FFFF00"
                                 << "Closest: Mark 1 and Mark 3, 0.038: are hard to tell apart.";
    // Mark 1 leaves red for a blue, so its nearest neighbour is now mark 5, #0000FF.
    QTest::newRow("typed values") << Change::TypedValues << 1 << 1
                                  << "Normal vision, Mark 1: #3366CC"
                                  << "Closest: Mark 1 and Mark 5, 0.166: stay apart.";
    // Black lies far from the others, so the closest pair and its distance are the ones of the new
    // palette; the sample is what shows the change.
    QTest::newRow("pick in progress")
        << Change::PickInProgress << 5 << 1 << "Achromatopsia, Mark 1: #000000"
        << "Closest: Mark 3 and Mark 4, 0.027: are hard to tell apart.";
    // The new name has to appear in both places, the sample and the line, while colour and
    // distance stay as they were.
    QTest::newRow("another mark's name typed")
        << Change::NameTyped << 3 << 2 << "Deuteranopia, Lemon: #FFFF00"
        << "Closest: Lemon and Mark 3, 0.108: stay apart.";
    // Selecting changes no colour, so code and line equal those of the new palette: the readout
    // must survive a change of selection.
    QTest::newRow("mark 5 selected")
        << Change::MarkSelected << 4 << 5 << "Tritanopia, Mark 5: #006288"
        << "Closest: Mark 3 and Mark 4, 0.046: are hard to tell apart.";
    // The values of the new palette again, although mark 1 was #FF00FF in between.
    QTest::newRow("New after a change")
        << Change::NewPalette << 2 << 1 << "Protanopia, Mark 1: #5E5E0D"
        << "Closest: Mark 2 and Mark 3, 0.038: are hard to tell "
           "apart.";
}

void TestColorVisionWindow::followsEveryChange() {
    QFETCH(Change, change);
    QFETCH(int, row);
    QFETCH(int, mark);
    QFETCH(QString, sample);
    QFETCH(QString, line);
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    ColorVisionWindow* vision = f.PressF7();
    QVERIFY(vision);
    // The window just opened may have taken the activation. The main window needs it back before
    // Make types into its boxes, and the waiting is done here because it runs the event loop,
    // which must not happen after the change.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    Make(f, change);
    // At once: no event loop has run since the change.
    QCOMPARE(Spoken(Sample(vision, row, mark)), sample);
    QCOMPARE(Line(vision, row)->text(), line);
}

void TestColorVisionWindow::selectedColumnFollowsTheSelection() {
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    ColorVisionWindow* vision = f.PressF7();
    QVERIFY(vision);
    QVERIFY(QTest::qWaitForWindowExposed(vision));
    // Lists the marks spoken as selected and adds the negative number of one whose label is not
    // bold. Mark 4 in order gives {4}; spoken but not bold gives {4, -4}, so one comparison covers
    // both signs.
    const auto selectedColumns = [&] {
        QList<int> marks;
        for (int mark = 1; mark <= MarkCount; ++mark) {
            if (Spoken(MarkName(vision, mark)).endsWith(QLatin1String(", selected"))) {
                marks << mark;
                if (!MarkName(vision, mark)->font().bold())
                    marks << -mark;
            }
        }
        return marks;
    };
    // The frame of the selected sample is painted in the text colour all round it; another
    // sample's edge is the window's.
    const auto framed = [&](int row, int mark) {
        // Samples the top edge at mid-width, in the first two pixel rows, so a frame only one
        // pixel thick does not pass.
        QWidget* sample = Sample(vision, row, mark);
        const QImage image = sample->grab().toImage();
        const QColor text = sample->palette().color(QPalette::WindowText);
        return image.pixelColor(image.width() / 2, 0) == text &&
               image.pixelColor(image.width() / 2, 1) == text;
    };
    QCOMPARE(selectedColumns(), QList<int>{1});
    QVERIFY(framed(3, 1));
    QVERIFY(!framed(3, 4));
    f.ui().optColor[4]->click();
    QCOMPARE(selectedColumns(), QList<int>{4});
    // selectedColumns looks at the font of selected marks only, so that the old column has lost
    // its bold type is checked separately.
    QCOMPARE(MarkName(vision, 1)->font().bold(), false);
    for (int row = 1; row <= 5; ++row) {
        QVERIFY(framed(row, 4));
        QVERIFY(!framed(row, 1));
    }
}

// The names and colours are set before the window opens, so its first layout already has to make
// room for the long lines.
void TestColorVisionWindow::longNamesKeepTheWholeLine() {
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    // The longest names a person can type, on two marks near enough to be the closest pair in
    // every vision.
    const QString longest(21, QLatin1Char('W'));
    Type(f.ui().txtName[1], longest);
    Type(f.ui().txtName[2], longest);
    // The typed colour goes to the selected mark, so mark 2 is selected first. It becomes #FA0000
    // beside mark 1's #FF0000.
    f.ui().optColor[2]->click();
    Type(f.ui().txtSetRed, QStringLiteral("250"));
    Type(f.ui().txtSetGreen, QStringLiteral("0"));
    Type(f.ui().txtSetBlue, QStringLiteral("0"));
    QTest::mouseClick(f.ui().cmdSetColor, Qt::LeftButton);
    ColorVisionWindow* vision = f.PressF7();
    QVERIFY(vision);
    QVERIFY(QTest::qWaitForWindowExposed(vision));
    for (int row = 1; row <= 5; ++row) {
        QLabel* line = Line(vision, row);
        // One arg call fills both places marked %1, as the two marks share the name.
        const QString whole = QStringLiteral("Closest: %1 and %1, ").arg(longest);
        QVERIFY2(line->text().startsWith(whole), qPrintable(line->text()));
        QVERIFY2(line->text().endsWith(QLatin1String(" look the same.")), qPrintable(line->text()));
        // All of it on the screen: as many lines as it takes, inside the window.
        QVERIFY(line->wordWrap());
        // heightForWidth tells how high the wrapped text is at the label's present width; a lower
        // label would cut off its last lines. The next check makes sure that the label itself lies
        // within the window.
        QVERIFY2(line->height() >= line->heightForWidth(line->width()),
                 qPrintable(QStringLiteral("row %1: %2 high, needs %3")
                                .arg(row)
                                .arg(line->height())
                                .arg(line->heightForWidth(line->width()))));
        QVERIFY(vision->rect().contains(QRect(line->mapTo(vision, QPoint()), line->size())));
        QCOMPARE(Spoken(line), VisionNames[row - 1] + ". " + line->text());
    }
    // A name cut short above its column is whole in the column's tooltip; a whole one needs none.
    for (int mark : {1, 2}) {
        QLabel* name = MarkName(vision, mark);
        // The visible name has to differ from the full one and end in an ellipsis, U+2026, which
        // shows that it was shortened on purpose and not merely clipped.
        QVERIFY2(name->text() != longest && name->text().endsWith(QChar(0x2026)),
                 qPrintable(name->text()));
        QCOMPARE(name->toolTip(), longest);
    }
    QCOMPARE(MarkName(vision, 3)->toolTip(), QString());
    // A name shortened again no longer needs one.
    Type(f.ui().txtName[1], QStringLiteral("Red"));
    QCOMPARE(MarkName(vision, 1)->text(), QStringLiteral("Red"));
    QCOMPARE(MarkName(vision, 1)->toolTip(), QString());
}

void TestColorVisionWindow::f7TwiceGivesOneWindow() {
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    ColorVisionWindow* vision = f.PressF7();
    QVERIFY(vision);
    QVERIFY(QTest::qWaitForWindowExposed(vision));
    // A window of its own, not a child, and not modal: the main window stays usable beside it, as
    // the later tests need.
    QCOMPARE(vision->parentWidget(), nullptr);
    QCOMPARE(vision->windowModality(), Qt::NonModal);
    vision->showMinimized();
    // Minimizing may be completed by the window system a little later, hence the repeated check.
    QTRY_VERIFY(vision->isMinimized());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The second F7 must give back the same object, restored and active, with no second window
    // beside it.
    QCOMPARE(f.PressF7(), vision);
    QCOMPARE(VisionWindows(), QList<QWidget*>{vision});
    QVERIFY(!vision->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(vision));
}

void TestColorVisionWindow::escapeThenF7GivesAFreshWindow() {
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    // A QPointer turns null when its object is deleted, which is how the end of the first window
    // is seen further down.
    const QPointer<ColorVisionWindow> first = f.PressF7();
    QVERIFY(first);
    // The key goes to a sample inside the window, so Escape has to work from a child widget too.
    QTest::keyClick(Sample(first, 2, 3), Qt::Key_Escape);
    // Closing hides the window at once and the host forgets it, but the object lives on until
    // DeleteClosedWindows.
    QVERIFY(!first->isVisible());
    QCOMPARE(f.vision.Window(), nullptr);
    const QPointer<ColorVisionWindow> second = f.PressF7();
    // Compared while the first window still exists, so the two cannot share an address by chance.
    QVERIFY(second && second != first);
    DeleteClosedWindows();
    QVERIFY(!first);
    QCOMPARE(VisionWindows(), QList<QWidget*>{second.data()});
    // The window that went no longer hears of the palette; the one open does.
    f.ui().hsbGreen->setValue(255);
    QCOMPARE(Spoken(Sample(second, 1, 1)), QStringLiteral("Normal vision, Mark 1: #FFFF00"));
}

void TestColorVisionWindow::goesWithTheProgram_data() {
    QTest::addColumn<bool>("fatal"); // else File > Exit, answering No to the prompt
    QTest::newRow("Exit, No to the change prompt") << false;
    QTest::newRow("fatal error") << true;
}

void TestColorVisionWindow::goesWithTheProgram() {
    QFETCH(bool, fatal);
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    QVERIFY(f.PressF7());
    // One step of green is enough to make the palette count as changed, which the Exit case needs
    // for its prompt.
    f.ui().hsbGreen->setValue(1);
    if (fatal) {
        // The answer is prepared before the action, because the message comes up while the action
        // runs. The exception must end inside Guarded; if it got out, the test itself would fail.
        f.platform.AnswerNextMessage(ResultOK, FatalText);
        Guarded(f.core(), [] { throw std::runtime_error("a handler failed"); });
    } else {
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.menus().mnuFileExit->trigger();
    }
    QVERIFY(!f.window->isVisible());
    // Being hidden is not enough: the window has to be reported as unloaded, and after the pending
    // deletions none may be left.
    QVERIFY(f.platform.unloadedWindows.contains(QStringLiteral("frmColorVision")));
    DeleteClosedWindows();
    QVERIFY(VisionWindows().isEmpty());
}

void TestColorVisionWindow::samplesShowTheSimulatedColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TestColorVisionWindow::samplesShowTheSimulatedColours() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QPalette theme = before;
    if (dark) {
        // Only the active and inactive groups get the dark colours; the disabled one keeps those
        // of the palette before.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            theme.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
            theme.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        }
    }
    // Set before the fixture builds its windows, so they start in this theme. The palette belongs
    // to the whole application; the guard puts it back even when a check returns early, and since
    // it was made before the fixture, it does so after the windows are gone.
    QApplication::setPalette(theme);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    ColorVisionWindow* vision = f.PressF7();
    QVERIFY(vision);
    QVERIFY(QTest::qWaitForWindowExposed(vision));
    const QImage image = vision->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Widget positions are in logical pixels and the grabbed image in device pixels, so the box
    // below is scaled by this ratio.
    const qreal ratio = image.devicePixelRatio();
    for (int row = 1; row <= 5; ++row) {
        for (int mark = 1; mark <= MarkCount; ++mark) {
            QWidget* sample = Sample(vision, row, mark);
            // The sample's own spoken code is the expected colour: "#5E5E0D" without its # is read
            // as the number 0x5E5E0D, which compares with a pixel once its top byte is masked off.
            const QString code = Spoken(sample).section(QStringLiteral(": "), -1);
            const QRgb expected = code.mid(1).toUInt(nullptr, 16);
            // The middle third of the square above the code, in device pixels.
            const QRect logical(sample->mapTo(vision, QPoint(0, 0)), sample->size());
            const int boxHeight = sample->height() - sample->fontMetrics().height();
            // The corner is rounded up and the size down, so the box does not reach past the
            // middle third. With a left edge of 10, a width of 60 and a ratio of 1.5 it starts at
            // 45 and is 30 wide.
            const QRect box(qCeil((logical.left() + logical.width() / 3.0) * ratio),
                            qCeil((logical.top() + boxHeight / 3.0) * ratio),
                            qFloor(logical.width() / 3.0 * ratio), qFloor(boxHeight / 3.0 * ratio));
            // An empty box would let the loops below run without comparing a single pixel.
            QVERIFY(!box.isEmpty());
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if ((image.pixel(x, y) & 0xFFFFFF) != expected)
                        QFAIL(qPrintable(QStringLiteral("row %1 mark %2 at %3,%4: %5, not %6")
                                             .arg(row)
                                             .arg(mark)
                                             .arg(x)
                                             .arg(y)
                                             .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16)
                                             .arg(code)));
                }
            }
        }
    }
    // The codes and names take the theme's text colour, never a sample's.
    QCOMPARE(Line(vision, 2)->palette().color(QPalette::WindowText),
             theme.color(QPalette::Active, QPalette::WindowText));
}

// The fixture has already connected the host, so this shows that connecting and loading alone
// build no window.
void TestColorVisionWindow::notLoadedAtStartUp() {
    VisionFixture f;
    QVERIFY(f.LoadAndShow());
    QVERIFY(VisionWindows().isEmpty());
    QCOMPARE(f.vision.Window(), nullptr);
}

// Supplies a main that creates the application object and runs the private slots as tests.
QTEST_MAIN(TestColorVisionWindow)
#include "test_color_vision_window.moc"
