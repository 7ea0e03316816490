// The contrast window in the program: F6 opens one window that follows every change of the
// palette as it happens, reads each row out in words, paints the marks' exact colours in any theme,
// and goes with the main window.

#include "app/application.h"
#include "core/contrast.h"
#include "shell/contrast_window/contrast_columns.h"
#include "shell/contrast_window/contrast_pairs_view.h"
#include "shell/contrast_window/contrast_window.h"
#include "shell/contrast_window/contrast_window_host.h"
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

// The exact wording of the two messages these tests expect. Each is handed to the platform
// together with the answer to give, before the step that raises it.
const QString FatalText = QStringLiteral("Kromvi encountered an unexpected error and must close.");
const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");

// The contrast host is built on the core of the base fixture. As a member of the derived struct it
// is constructed after that core and destroyed before it, so the host does not outlive what it
// refers to.
struct ContrastFixture : WindowFixture {
    ContrastWindowHost contrast{core_};

    // Without this connection F6 in the main window would not reach the host, and PressF6 would
    // have no window to return.
    ContrastFixture() { ConnectContrastWindow(*window, contrast); }

    // Sends the key to the main window, as a shortcut, then asks the host which window it now
    // holds. Callers check the result for null before using it.
    ContrastWindow* PressF6() {
        QTest::keySequence(window.get(), QKeySequence(Qt::Key_F6));
        return contrast.Window();
    }
};

// Looks through the application's top-level widgets by object name instead of asking the host, so
// a second window, or a closed one still waiting to be deleted, is found too.
QList<QWidget*> ContrastWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmContrast"))
            found.append(w);
    }
    return found;
}

// A deferred delete is normally carried out when control returns to the event loop. Inside a test
// it has not yet done so, so the pending deletions are sent here by hand; the null receiver means
// those of all objects.
void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLabel* Heading(QWidget* contrast) {
    return contrast->findChild<QLabel*>(QStringLiteral("lblContrastMark"));
}

// Rows count from 1. A number without a row gives null, which newPaletteReadsOut uses to show that
// the list ends at row 7.
QWidget* Row(QWidget* contrast, int row) {
    return contrast->findChild<QWidget*>(QStringLiteral("picContrastRow%1").arg(row));
}

// What a screen reader is told.
QString Spoken(QWidget* widget) {
    // Asks the accessibility interface, not the widget's text, because the two can differ: a
    // heading too long for the window is painted shortened but spoken whole.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Builds the sentence expected for a row. `results` holds one letter for each criterion, in the
// order of `criteria`: "FFPFP" reads as AA fail, AAA fail, AA Large pass, AAA Large fail, Graphics
// pass. It needs five letters, and a letter other than P counts as a fail.
QString Speech(const QString& name, const QString& code, const QString& ratio,
               const QString& results) {
    QStringList parts;
    const QStringList criteria{"AA", "AAA", "AA Large", "AAA Large", "Graphics"};
    for (int i = 0; i < criteria.size(); ++i)
        parts.append(criteria[i] + (results[i] == 'P' ? " pass" : " fail"));
    return QStringLiteral("%1, %2: %3 to 1. %4.").arg(name, code, ratio, parts.join(", "));
}

// Replaces a box's text with keystrokes, as a person does.
void Type(QLineEdit* box, const QString& text) {
    // Selecting all and pressing Delete empties the box, so the new text replaces the old and is
    // not added to it. Key events also make the box report an edit by the user, which setText does
    // not.
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The ways a palette, its names or the selection can change. They are the data rows of
// followsEveryChange, and Make carries them out.
enum class Change {
    SliderDrag,
    TypedValues,
    PickInProgress,
    NameTyped,
    FindNames,
    MarkSelected,
    NewPalette
};

void Make(ContrastFixture& f, Change change) {
    switch (change) {
    case Change::SliderDrag:
        // Mark 1 starts as #FF0000, so full green makes it #FFFF00, the same colour as mark 2.
        f.ui().hsbGreen->setValue(255);
        break;
    case Change::TypedValues:
        // 51, 102 and 204 are 33, 66 and CC in hexadecimal, hence the heading #3366CC.
        Type(f.ui().txtSetRed, QStringLiteral("51"));
        Type(f.ui().txtSetGreen, QStringLiteral("102"));
        Type(f.ui().txtSetBlue, QStringLiteral("204"));
        QTest::mouseClick(f.ui().cmdSetColor, Qt::LeftButton);
        break;
    case Change::PickInProgress:
        // The screen picker's drag refreshes the mark without moving the sliders.
        f.core().RefreshColor(0, 0, 0);
        break;
    case Change::NameTyped:
        // The boxes are indexed by mark number. Mark 4 is not the selected one, so its new name
        // must show in a row and leave the heading alone.
        Type(f.ui().txtName[4], QStringLiteral("Aqua"));
        break;
    case Change::FindNames:
        f.menus().mnuEditFind->trigger();
        break;
    case Change::MarkSelected:
        f.ui().optColor[5]->click();
        break;
    case Change::NewPalette:
        // What New does once the change prompt is past.
        f.ui().hsbBlue->setValue(255);
        // The slider has just made mark 1 #FF00FF, and this must bring back #FF0000. Without the
        // earlier change the expected heading would already be there, and the test would prove
        // nothing.
        f.core().NewPalette();
        break;
    }
}

} // namespace

// Lets the enum travel through a test data column and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestContrastWindow : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after each test function and each data row, so a window closed in one test
    // is gone before the next one counts windows.
    void cleanup() { DeleteClosedWindows(); }
    void newPaletteReadsOut();
    void followsEveryChange_data();
    void followsEveryChange();
    void f6TwiceGivesOneWindow();
    void escapeThenF6GivesAFreshWindow();
    void goesWithTheProgram_data();
    void goesWithTheProgram();
    void samplesKeepTheMarksColours_data();
    void samplesKeepTheMarksColours();
    void longestTextsFit();
    void allPairsShowsEveryPair();
    void allPairsFollowsThePaletteAndTheViewIsRemembered();
};

// With mark 1 selected, the rows are the five other marks in order, then white and black: seven in
// all. The heading shows the selected mark, which has no row of its own.
void TestContrastWindow::newPaletteReadsOut() {
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    ContrastWindow* contrast = f.PressF6();
    QVERIFY(contrast);
    QCOMPARE(contrast->windowTitle(), QStringLiteral("Kromvi - Contrast"));
    QCOMPARE(Heading(contrast)->text(), QStringLiteral("Mark 1, #FF0000"));
    QCOMPARE(Spoken(Heading(contrast)), QStringLiteral("Mark 1, #FF0000"));
    // Ratios are cut to two decimals, not rounded: white on red is 1.05 / 0.2626 = 3.998 and reads
    // 3.99. The sentence for mark 4 is written out in full, so the wording that Speech builds is
    // itself checked against the window.
    const QStringList expected{
        Speech("Mark 2", "#FFFF00", "3.72", "FFPFP"),
        Speech("Mark 3", "#00FF00", "2.91", "FFFFF"),
        QStringLiteral("Mark 4, #00FFFF: 3.18 to 1. AA fail, AAA fail, AA Large pass, AAA Large "
                       "fail, Graphics pass."),
        Speech("Mark 5", "#0000FF", "2.14", "FFFFF"),
        Speech("Mark 6", "#FF00FF", "1.27", "FFFFF"),
        Speech("White", "#FFFFFF", "3.99", "FFPFP"),
        Speech("Black", "#000000", "5.25", "PFPPP")};
    for (int row = 1; row <= 7; ++row)
        QCOMPARE(Spoken(Row(contrast, row)), expected[row - 1]);
    QVERIFY(!Row(contrast, 8));
}

// `row` is the one row read after the change. Rows skip the selected mark, so while mark 1 is
// selected, mark 3 stands in row 2, mark 4 in row 3 and white in row 6.
void TestContrastWindow::followsEveryChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("spoken");
    // Two equal colours give 1.00, the lowest ratio there is, so all five criteria fail.
    QTest::newRow("slider drag") << Change::SliderDrag << "Mark 1, #FFFF00" << 1
                                 << Speech("Mark 2", "#FFFF00", "1.00", "FFFFF");
    QTest::newRow("typed values") << Change::TypedValues << "Mark 1, #3366CC" << 6
                                  << Speech("White", "#FFFFFF", "5.36", "PFPPP");
    // Black against green is 0.7652 / 0.05 = 15.304, which passes all five criteria.
    QTest::newRow("pick in progress") << Change::PickInProgress << "Mark 1, #000000" << 2
                                      << Speech("Mark 3", "#00FF00", "15.30", "PPPPP");
    QTest::newRow("another mark's name typed") << Change::NameTyped << "Mark 1, #FF0000" << 3
                                               << Speech("Aqua", "#00FFFF", "3.18", "FFPFP");
    // The command names the selected mark too. The heading keeps the mark's number before the
    // name, while a row speaks the name in place of the number.
    QTest::newRow("Find JavaScript Names") << Change::FindNames << "Mark 1: red, #FF0000" << 3
                                           << Speech("cyan", "#00FFFF", "3.18", "FFPFP");
    // With mark 5 selected, mark 1 is no longer left out and takes row 1. The ratio is the 2.14
    // that mark 5 had against mark 1, since contrast does not depend on the order of the colours.
    QTest::newRow("mark 5 selected") << Change::MarkSelected << "Mark 5, #0000FF" << 1
                                     << Speech("Mark 1", "#FF0000", "2.14", "FFFFF");
    QTest::newRow("New after a change") << Change::NewPalette << "Mark 1, #FF0000" << 4
                                        << Speech("Mark 5", "#0000FF", "2.14", "FFFFF");
}

void TestContrastWindow::followsEveryChange() {
    QFETCH(Change, change);
    QFETCH(QString, heading);
    QFETCH(int, row);
    QFETCH(QString, spoken);
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    ContrastWindow* contrast = f.PressF6();
    QVERIFY(contrast);
    // F6 may have made the contrast window active. A box takes the keyboard focus only in the
    // active window, so the main window has to be active again before Make types into it.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    Make(f, change);
    // At once: no event loop has run since the change.
    QCOMPARE(Heading(contrast)->text(), heading);
    QCOMPARE(Spoken(Heading(contrast)), heading);
    QCOMPARE(Spoken(Row(contrast, row)), spoken);
}

void TestContrastWindow::f6TwiceGivesOneWindow() {
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    ContrastWindow* contrast = f.PressF6();
    QVERIFY(contrast);
    // The wait comes before windowHandle() is used below, which is null until the native window
    // exists.
    QVERIFY(QTest::qWaitForWindowExposed(contrast));
    // Modeless and without an owner: it may stand behind the main window.
    QCOMPARE(contrast->parentWidget(), nullptr);
    // A widget without a parent could still have a native window tied to another one, which would
    // keep it in front, so both levels are checked.
    QCOMPARE(contrast->windowHandle()->transientParent(), nullptr);
    QCOMPARE(contrast->windowModality(), Qt::NonModal);

    // The main window is made active first. Otherwise the last wait would succeed even if the
    // second F6 had not brought the contrast window forward.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.PressF6(), contrast);
    QCOMPARE(ContrastWindows(), QList<QWidget*>{contrast});
    QVERIFY(QTest::qWaitForWindowActive(contrast));
}

void TestContrastWindow::escapeThenF6GivesAFreshWindow() {
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    // A QPointer becomes null when its object is destroyed, so the tests below can tell a window
    // that is closed from one that is deleted.
    const QPointer<ContrastWindow> first = f.PressF6();
    QVERIFY(first);
    // The key goes to a row inside the window, so closing depends on Escape getting from there to
    // the window. The host must let go of the window at once, before the deferred deletion has
    // run.
    QTest::keyClick(Row(first, 3), Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    QCOMPARE(f.contrast.Window(), nullptr);

    // The second window is opened while the first still awaits deletion. Both objects exist at
    // that moment, so the comparison cannot be misled by a new window placed at a freed address.
    const QPointer<ContrastWindow> second = f.PressF6();
    QVERIFY(second && second != first);
    DeleteClosedWindows();
    QVERIFY(!first);
    QCOMPARE(ContrastWindows(), QList<QWidget*>{second.data()});

    // The window that went no longer hears of the palette; the one open does.
    QTest::keyClick(second.data(), Qt::Key_Escape);
    DeleteClosedWindows();
    QVERIFY(!second);
    // 128 is 80 in hexadecimal. The colour changes while no window is open, so the next window has
    // to read the palette as it opens.
    f.ui().hsbGreen->setValue(128);
    QCOMPARE(Heading(f.PressF6())->text(), QStringLiteral("Mark 1, #FF8000"));
}

void TestContrastWindow::goesWithTheProgram_data() {
    QTest::addColumn<bool>("fatal"); // else File > Exit, answering No to the prompt
    QTest::newRow("Exit, No to the change prompt") << false;
    QTest::newRow("fatal error") << true;
}

void TestContrastWindow::goesWithTheProgram() {
    QFETCH(bool, fatal);
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    QVERIFY(f.PressF6());
    // The smallest possible change is enough to make Exit ask about saving.
    f.ui().hsbGreen->setValue(1);
    if (fatal) {
        // In both branches the answer is set before the step that raises the message, because the
        // message is answered while that step is still running.
        f.platform.AnswerNextMessage(ResultOK, FatalText);
        // The handler given to Guarded throws, which must lead to the fatal message and to the
        // main window closing.
        Guarded(f.core(), [] { throw std::runtime_error("a handler failed"); });
    } else {
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.menus().mnuFileExit->trigger();
    }
    QVERIFY(!f.window->isVisible());
    // The contrast window has to be unloaded by name along with the main window, and no widget may
    // remain once the deferred deletions have run.
    QVERIFY(f.platform.unloadedWindows.contains(QStringLiteral("frmContrast")));
    DeleteClosedWindows();
    QVERIFY(ContrastWindows().isEmpty());
}

void TestContrastWindow::samplesKeepTheMarksColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TestContrastWindow::samplesKeepTheMarksColours() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QPalette theme = before;
    if (dark) {
        // Both groups are set because the colours have to hold whether or not the contrast window
        // is active when its row is painted.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            theme.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
            theme.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        }
    }
    QApplication::setPalette(theme);
    // The palette belongs to the whole application, and a failed check returns early, so a guard
    // puts it back. The guard is declared before the fixture and therefore runs after the
    // fixture's windows are gone.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    ContrastWindow* contrast = f.PressF6();
    QVERIFY(contrast);
    QVERIFY(QTest::qWaitForWindowExposed(contrast));
    const QColor window = theme.color(QPalette::Active, QPalette::Window);
    const QColor text = theme.color(QPalette::Active, QPalette::WindowText);
    QCOMPARE(contrast->palette().color(QPalette::Window), window);

    // Row 3: red, the selected mark, and cyan, mark 4.
    QWidget* row = Row(contrast, 3);
    // The grabbed image is measured in device pixels, while the column rectangles are logical. The
    // ratio between the two is needed to find a column in the image.
    const QImage image = row->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    // Returns the colours inside a logical rectangle, row by row from the top left, without the
    // alpha byte. Edges are rounded inwards so that pixels partly outside are left out: at a ratio
    // of 1.5, logical columns 3 to 4 cover 4.5 to 7.5, and device columns 5 and 6 are read.
    const auto pixels = [&](const QRect& logical) {
        QList<QRgb> found;
        const QRect device(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                           QPoint(qFloor((logical.right() + 1) * ratio) - 1,
                                  qFloor((logical.bottom() + 1) * ratio) - 1));
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x)
                found.append(image.pixel(x, y) & 0xFFFFFF);
        }
        return found;
    };
    const ContrastColumns columns = MeasureContrastColumns(contrast->font());
    const QRgb red = 0xFF0000, cyan = 0x00FFFF;
    // Each pair is the colour of the word and then its background: two samples of red on cyan,
    // then two of cyan on red.
    const QList<std::pair<QRgb, QRgb>> samples{{red, cyan}, {red, cyan}, {cyan, red}, {cyan, red}};
    for (int i = 0; i < 4; ++i) {
        const QRect box = columns.samples[i];
        const QList<QRgb> inside = pixels(box);
        // The corner is background; the word is drawn in the other colour.
        QCOMPARE(pixels(QRect(box.topLeft(), QSize(2, 2))).first(), samples[i].second);
        // One pixel of the exact colour is enough, since smoothed letter edges are blends of the
        // two colours.
        QVERIFY2(inside.contains(samples[i].first), qPrintable(QString::number(i)));
    }
    // Around the samples, the theme's colours: its window colour, its text colour for the name.
    const QList<QRgb> nameArea = pixels(columns.name);
    QVERIFY(nameArea.contains(window.rgb() & 0xFFFFFF));
    QVERIFY(nameArea.contains(text.rgb() & 0xFFFFFF));
    QVERIFY(!nameArea.contains(red) && !nameArea.contains(cyan));
    const QList<QRgb> ratioArea = pixels(columns.ratio);
    QVERIFY(ratioArea.contains(text.rgb() & 0xFFFFFF));
    QCOMPARE(pixels(QRect(columns.ratio.topLeft(), QSize(1, 1))).first(), window.rgb() & 0xFFFFFF);
}

void TestContrastWindow::longestTextsFit() {
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    f.core().SetName(6, "lightgoldenrodyellow!");
    // The heading shows the selected mark, so mark 6 has to be selected for its name to appear
    // there.
    f.ui().optColor[6]->click();
    ContrastWindow* contrast = f.PressF6();
    QVERIFY(contrast);
    // A typed name, 21 characters, shows whole in the top line.
    const QString heading = QStringLiteral("Mark 6: lightgoldenrodyellow!, #FF00FF");
    QCOMPARE(Heading(contrast)->text(), heading);
    // Every column title fits where it stands.
    const QList<QLabel*> titles =
        contrast->findChild<QWidget*>(QStringLiteral("picContrastTitles"))->findChildren<QLabel*>();
    QCOMPARE(titles.size(), 9);
    // A title whose preferred width is greater than the width it was given would be cut off.
    for (QLabel* title : titles)
        QVERIFY2(title->sizeHint().width() <= title->width(), qPrintable(title->text()));
    // A name read from a file may be longer: the window keeps its size and the reader hears it all.
    const QSize size = contrast->size();
    const std::string longName(60, 'W');
    f.core().SetName(6, longName);
    // Gives a pending layout the chance to run, so that a window that grew with the name would
    // show it in the size check.
    QCoreApplication::processEvents();
    QCOMPARE(contrast->size(), size);
    // The painted heading ends in an ellipsis, while the accessible name below keeps all sixty
    // letters.
    QVERIFY(Heading(contrast)->text().endsWith(QChar(0x2026)));
    QCOMPARE(Spoken(Heading(contrast)),
             QStringLiteral("Mark 6: %1, #FF00FF").arg(QString::fromStdString(longName)));
}

namespace {

// Row and column count from 1: the six marks, then white as 7 and black as 8. The row gives the
// colour in front and the column the one behind, as in "Mark 2 on Mark 5". Numbers outside the
// grid give null.
QWidget* PairCell(QWidget* contrast, int row, int column) {
    return contrast->findChild<QWidget*>(
        QStringLiteral("picContrastPair%1_%2").arg(row).arg(column));
}

// `name` is the object name of one of the two view buttons, optContrastAllPairs or
// optContrastSelected.
void SwitchTo(QWidget* contrast, const char* name) {
    QTest::mouseClick(contrast->findChild<QRadioButton*>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace

void TestContrastWindow::allPairsShowsEveryPair() {
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    ContrastWindow* contrast = f.PressF6();
    QVERIFY(contrast);
    QVERIFY(QTest::qWaitForWindowExposed(contrast));
    QWidget* selectedView =
        contrast->findChild<QWidget*>(QStringLiteral("picContrastSelectedMark"));
    QWidget* pairsView = contrast->findChild<QWidget*>(QStringLiteral("picContrastAllPairs"));
    QVERIFY(selectedView->isVisible() && !pairsView->isVisible());
    SwitchTo(contrast, "optContrastAllPairs");
    QVERIFY(!selectedView->isVisible() && pairsView->isVisible());

    // Names and colours are parallel lists in the order of the grid, so row r and column c use the
    // entries r - 1 and c - 1.
    const QStringList names{"Mark 1", "Mark 2", "Mark 3", "Mark 4",
                            "Mark 5", "Mark 6", "White",  "Black"};
    const QList<ColorRGB> colors{MakeRGB(255, 0, 0),     MakeRGB(255, 255, 0), MakeRGB(0, 255, 0),
                                 MakeRGB(0, 255, 255),   MakeRGB(0, 0, 255),   MakeRGB(255, 0, 255),
                                 MakeRGB(255, 255, 255), MakeRGB(0, 0, 0)};
    int empty = 0;
    int filled = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            QWidget* cell = PairCell(contrast, row, column);
            QVERIFY(cell && cell->isVisible());
            const QString spoken = Spoken(cell);
            // A colour is not compared with itself. The cells on the diagonal are there and
            // visible, but have nothing to say.
            if (row == column) {
                QVERIFY2(spoken.isEmpty(), qPrintable(spoken));
                ++empty;
                continue;
            }
            ++filled;
            // From the contrast arithmetic, the level judged from the exact ratio.
            const double ratio = ContrastRatio(colors[row - 1], colors[column - 1]);
            // The highest level comes first, and the first one reached is taken: 5.25 gives AA,
            // 3.99 gives AA Large and Graphics, and 2.14 fails every level.
            const QString level = ratio >= 7     ? "AAA"
                                  : ratio >= 4.5 ? "AA"
                                  : ratio >= 3   ? "AA Large and Graphics"
                                                 : "fails every level";
            QCOMPARE(spoken, QStringLiteral("%1 on %2: %3, %4.")
                                 .arg(names[row - 1], names[column - 1],
                                      QString::fromStdString(ContrastRatioSpeech(ratio)), level));
            // The separator before AA keeps a sentence ending in AAA from matching.
            if (spoken.endsWith(QLatin1String(": AA.")) || spoken.endsWith(QLatin1String(", AA.")))
                QVERIFY(ratio >= 4.5);
        }
    }
    // Of the 64 cells, 8 lie on the diagonal and 56 hold a pair.
    QCOMPARE(filled, 56);
    QCOMPARE(empty, 8);
    QVERIFY(!PairCell(contrast, 9, 1));
    // Yellow on blue is 0.9778 / 0.1222 = 8.00, above the 7 that AAA needs.
    QCOMPARE(Spoken(PairCell(contrast, 2, 5)), QStringLiteral("Mark 2 on Mark 5: 8.00 to 1, AAA."));
    QCOMPARE(Spoken(PairCell(contrast, 5, 1)),
             QStringLiteral("Mark 5 on Mark 1: 2.14 to 1, fails every level."));
    // The painted level carries its sign: never a colour alone.
    ContrastPairCell pass;
    // A level that passes starts with a check mark, and this long one is split before "and" into
    // two lines. One that fails starts with a cross.
    pass.passes = true;
    pass.level = "AA Large and Graphics";
    QCOMPARE(ContrastLevelLines(pass), QStringList({"\u2713 AA Large", "and Graphics"}));
    ContrastPairCell fail;
    fail.level = "\u2013";
    QCOMPARE(ContrastLevelLines(fail), QStringList{"\u2717 \u2013"});
    // Titles name the rows and columns, heard with their colours.
    QCOMPARE(Spoken(contrast->findChild<QLabel*>(QStringLiteral("lblContrastPairRow7"))),
             QStringLiteral("White, #FFFFFF"));
    QCOMPARE(contrast->findChild<QLabel*>(QStringLiteral("lblContrastPairColumn3"))->text(),
             QStringLiteral("Mark 3"));
}

void TestContrastWindow::allPairsFollowsThePaletteAndTheViewIsRemembered() {
    ContrastFixture f;
    QVERIFY(f.LoadAndShow());
    // The first window is destroyed before the second is opened, so the chosen view has to be
    // remembered outside the window.
    const QPointer<ContrastWindow> first = f.PressF6();
    QVERIFY(first);
    SwitchTo(first, "optContrastAllPairs");
    // Mark 1 becomes yellow like mark 2, so the cell must drop to 1.00 while the grid is showing.
    f.ui().hsbGreen->setValue(255);
    QCOMPARE(Spoken(PairCell(first, 1, 2)),
             QStringLiteral("Mark 1 on Mark 2: 1.00 to 1, fails every level."));
    QTest::keyClick(PairCell(first, 1, 2), Qt::Key_Escape);
    DeleteClosedWindows();
    QVERIFY(!first);

    // The next window of the run opens in the view chosen last.
    ContrastWindow* second = f.PressF6();
    QVERIFY(second);
    QVERIFY(second->findChild<QRadioButton*>(QStringLiteral("optContrastAllPairs"))->isChecked());
    QVERIFY(
        second->findChild<QWidget*>(QStringLiteral("picContrastAllPairs"))->isVisibleTo(second));
    // The same pair the other way round, in a window opened after the change: swapping the two
    // colours leaves the ratio at 1.00.
    QCOMPARE(Spoken(PairCell(second, 2, 1)),
             QStringLiteral("Mark 2 on Mark 1: 1.00 to 1, fails every level."));
    // Going back to the first view has to be remembered as well, which the third window shows.
    SwitchTo(second, "optContrastSelected");
    QVERIFY(second->findChild<QWidget*>(QStringLiteral("picContrastSelectedMark"))->isVisible());
    QTest::keyClick(second, Qt::Key_Escape);
    DeleteClosedWindows();
    ContrastWindow* third = f.PressF6();
    QVERIFY(third->findChild<QRadioButton*>(QStringLiteral("optContrastSelected"))->isChecked());

    // A new program run starts in the selected mark's view.
    ContrastWindowHost fresh(f.core());
    fresh.Show();
    QVERIFY(fresh.Window()
                ->findChild<QRadioButton*>(QStringLiteral("optContrastSelected"))
                ->isChecked());
}

// Provides main with a QApplication and runs the private slots. The moc file is included after it
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestContrastWindow)
#include "test_contrast_window.moc"
