// The screen colour picker on the main window: press on the selected mark's sample, drag, release,
// with the screen and the desktop's picker scripted on the fake platform.

#include "core/notation.h"
#include "shell/main_window/screen_pick.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

Q_DECLARE_METATYPE(kromvi::ColorRGB)
Q_DECLARE_METATYPE(kromvi::DesktopPick)

using namespace kromvi;

namespace {

constexpr PackedColor Blueish = 13408614; // 102, 153, 204
constexpr PackedColor Olive = Pack(128, 128, 0);
const ColorRGB Red = MakeRGB(255, 0, 0);

// A window on the fake platform with the mouse on the samples sent as the desktop would send it.
struct PickFixture : WindowFixture {
    PickFixture() {
        if (!LoadAndShow())
            qFatal("the window did not show");
        // Every slider event leaves the mark's colour here, in order.
        for (QScrollBar* slider : {ui().hsbRed, ui().hsbGreen, ui().hsbBlue})
            QObject::connect(slider, &QScrollBar::valueChanged, window.get(), [this] {
                sliderSteps.append(core().CurrentColors[core().SelectedMark]);
            });
    }

    ScreenPick& pick() { return window->screenPick(); }
    ColorPatch* sample(int mark) const { return ui().picSample[mark]; }

    void Mouse(int mark, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(5, 5), sample(mark)->mapToGlobal(QPointF(5, 5)), button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(sample(mark), &event);
    }
    void Press(int mark = 1, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(mark, QEvent::MouseButtonPress, button, button);
    }
    // The pointer moves onto a pixel of `color` (-1: a pixel that cannot be read).
    void MoveOver(PackedColor color, Qt::MouseButtons buttons = Qt::LeftButton, int mark = 1) {
        platform.pixel = [color](const QPoint&) { return color; };
        Mouse(mark, QEvent::MouseMove, Qt::NoButton, buttons);
    }
    void Release(int mark = 1, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(mark, QEvent::MouseButtonRelease, button, Qt::NoButton);
    }

    ColorRGB Mark(int mark = 1) { return core().CurrentColors[mark]; }

    // Idle: the sliders and chips shown, picPick hidden, the pointer and the mouse given back.
    bool Idle() const {
        return !window->screenPick().Picking() && ui().hsbRed->isVisible() &&
               ui().hsbGreen->isVisible() && ui().hsbBlue->isVisible() &&
               ui().txtRed->isVisible() && ui().txtGreen->isVisible() &&
               ui().txtBlue->isVisible() && ui().picPick->isHidden() &&
               window->cursor().shape() == Qt::ArrowCursor && !platform.capturedWidget;
    }

    QList<ColorRGB> sliderSteps;
};

ColorRGB Rgb(const QColor& c) {
    return MakeRGB(c.red(), c.green(), c.blue());
}

} // namespace

class TestScreenPick : public QObject {
    Q_OBJECT

  private slots:
    void decode_data();
    void decode();
    void dragThenRelease();
    void otherButtons_data();
    void otherButtons();
    void disabledSamplesStartNothing();
    void releaseOnThePressColourRaisesNoSliderEvent();
    void clickWithoutMove_data();
    void clickWithoutMove();
    void failedReadKeepsTheLastGoodSample_data();
    void failedReadKeepsTheLastGoodSample();
    void magnifierShowsTheScreenAround();
    void lostRelease_data();
    void lostRelease();
    void fatalCloseMidPickMovesNoSlider();
    void escapeRestoresThePressColour();
    void clipboardHoldsTheMarksCodeAfterAMidPickAutocopy_data();
    void clipboardHoldsTheMarksCodeAfterAMidPickAutocopy();
    void keysDoNothingMidPick();
    void arrowKeysSteerThePick_data();
    void arrowKeysSteerThePick();
    void focusReturnsAfterThePick();
    void markChangeMidPickWritesNothingIntoTheNewMark();
    void desktopPick_data();
    void desktopPick();
    void aPressWhileAskingTheDesktopStartsAnew();
    void noDesktopPickerSaysSoOncePerRun();
    void failedDesktopPickSaysSoEachTime();
};

void TestScreenPick::decode_data() {
    QTest::addColumn<PackedColor>("value");
    QTest::addColumn<ColorRGB>("expected");
    QTest::newRow("13408614") << PackedColor(13408614) << MakeRGB(102, 153, 204);
    QTest::newRow("black") << PackedColor(0) << MakeRGB(0, 0, 0);
    QTest::newRow("white") << PackedColor(0xFFFFFF) << MakeRGB(255, 255, 255);
    QTest::newRow("high byte ignored") << PackedColor(0x7F0080FF) << MakeRGB(255, 128, 0);
    // A failed read decodes to red; the pick itself never decodes one.
    QTest::newRow("-1") << PackedColor(-1) << MakeRGB(255, 0, 0);
}

void TestScreenPick::decode() {
    QFETCH(PackedColor, value);
    QFETCH(ColorRGB, expected);
    QCOMPARE(DecodePickedPixel(value), expected);
}

// Press, two moves, release: the mark follows the pointer at once, the sliders only at the
// release, through the mixtures, and one copy follows.
void TestScreenPick::dragThenRelease() {
    PickFixture f;
    const QColor designColor = f.ui().picPick->color();
    f.Press();
    QVERIFY(f.pick().Picking());
    QCOMPARE(f.window->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(f.platform.capturedWidget, f.sample(1));
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.ui().hsbRed, f.ui().hsbGreen, f.ui().hsbBlue,
                                         f.ui().txtRed, f.ui().txtGreen, f.ui().txtBlue})
        QVERIFY(w->isHidden());
    QVERIFY(f.ui().picPick->isVisible());
    QCOMPARE(f.ui().picPick->color(), designColor);

    f.core().ClipTicks = 5; // the moves leave the autocopy count alone
    f.MoveOver(Olive);
    f.MoveOver(Blueish);
    const ColorRGB blueish = MakeRGB(102, 153, 204);
    QCOMPARE(f.Mark(), blueish);
    QCOMPARE(Rgb(f.sample(1)->color()), blueish);
    QCOMPARE(Rgb(f.ui().picPick->color()), blueish);
    QCOMPARE(f.ui().lblCode[HTMLHex]->text(), QStringLiteral("#6699CC"));
    QCOMPARE(f.Sliders(), Red);
    QVERIFY(f.sliderSteps.isEmpty());
    QCOMPARE(f.core().ClipTicks, 5);
    QCOMPARE((QList<int>{f.pick().PickRed, f.pick().PickGreen, f.pick().PickBlue}),
             (QList<int>{102, 153, 204}));

    f.Release();
    QVERIFY(f.Idle());
    QCOMPARE(f.Sliders(), blueish);
    QCOMPARE(f.sliderSteps, (QList<ColorRGB>{MakeRGB(102, 0, 0), MakeRGB(102, 153, 0), blueish}));
    const qsizetype copies = f.platform.clipboardHistory.size();
    f.Tick(3);
    QCOMPARE(f.platform.clipboardHistory.mid(copies), QStringList{QStringLiteral("#6699CC")});

    // The next pick first shows the colour of this one.
    f.Press();
    QCOMPARE(Rgb(f.ui().picPick->color()), blueish);
    f.Release();
}

void TestScreenPick::otherButtons_data() {
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::newRow("right button press") << Qt::RightButton << Qt::MouseButtons(Qt::RightButton);
    QTest::newRow("left with right held")
        << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton);
}

// Only the left button picks, and a move samples only while the left button alone is held.
void TestScreenPick::otherButtons() {
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(Qt::MouseButtons, held);
    PickFixture f;
    f.Press(1, pressed);
    f.MoveOver(Blueish, held);
    QCOMPARE(f.Mark(), Red);
    QCOMPARE(f.platform.Calls(FakePlatform::Op::ReadScreenAroundPointer), 0);
    f.Release(1, Qt::RightButton);
    QCOMPARE(f.pick().Picking(), pressed == Qt::LeftButton);
    f.Release();
    QVERIFY(f.Idle());
    QCOMPARE(f.Mark(), Red);
    QCOMPARE(f.Sliders(), Red);
    QVERIFY(f.sliderSteps.isEmpty());
}

// The samples of the other marks, and every sample while the strip is disabled (during Open
// Palette and until the autocopy after it), take no mouse input.
void TestScreenPick::disabledSamplesStartNothing() {
    PickFixture f;
    f.Press(2);
    f.MoveOver(Blueish, Qt::LeftButton, 2);
    f.Release(2);
    f.ui().picSampleContainer->setEnabled(false);
    f.Press(1);
    f.MoveOver(Blueish);
    QVERIFY(!f.pick().Picking());
    f.Release(1);
    QVERIFY(f.Idle());
    QCOMPARE(f.platform.Calls(FakePlatform::Op::SetCapture), 0);
    QCOMPARE(f.core().CurrentColors, DefaultPalette());
}

void TestScreenPick::releaseOnThePressColourRaisesNoSliderEvent() {
    PickFixture f;
    f.core().ClipTicks = 7;
    f.Press();
    f.MoveOver(Blueish);
    f.MoveOver(Pack(Red));
    f.Release();
    QVERIFY(f.Idle());
    QVERIFY(f.sliderSteps.isEmpty());
    QCOMPARE(f.core().ClipTicks, 7);
    QCOMPARE(f.Mark(), Red);
}

void TestScreenPick::clickWithoutMove_data() {
    QTest::addColumn<bool>("pickedBefore");
    QTest::newRow("nothing sampled since start-up") << false;
    QTest::newRow("after a pick") << true;
}

// A click re-applies the colour picked last, here to mark 2; before anything was sampled it has
// nothing to give and must not turn the mark black.
void TestScreenPick::clickWithoutMove() {
    QFETCH(bool, pickedBefore);
    PickFixture f;
    if (pickedBefore) {
        f.Press();
        f.MoveOver(Blueish);
        f.Release();
    }
    QTest::mouseClick(f.ui().optColor[2], Qt::LeftButton);
    const ColorRGB yellow = f.Mark(2);
    f.sliderSteps.clear();

    f.Press(2);
    f.Release(2);
    QVERIFY(f.Idle());
    const ColorRGB expected = pickedBefore ? MakeRGB(102, 153, 204) : yellow;
    QCOMPARE(f.Mark(2), expected);
    QCOMPARE(f.Sliders(), expected);
    QCOMPARE(f.sliderSteps.isEmpty(), !pickedBefore);
}

void TestScreenPick::failedReadKeepsTheLastGoodSample_data() {
    QTest::addColumn<bool>("throws");
    QTest::newRow("read gives -1") << false;
    QTest::newRow("read throws") << true;
}

void TestScreenPick::failedReadKeepsTheLastGoodSample() {
    QFETCH(bool, throws);
    PickFixture f;
    f.Press();
    // A failure before the first good sample leaves the mark as it was.
    if (throws)
        f.platform.Fail(FakePlatform::Op::ReadScreenAroundPointer, 0, 1);
    f.MoveOver(throws ? Olive : -1);
    QCOMPARE(f.Mark(), Red);
    f.MoveOver(Blueish);
    if (throws)
        f.platform.Fail(FakePlatform::Op::ReadScreenAroundPointer, 0, 1);
    f.MoveOver(throws ? Olive : -1);
    QCOMPARE(f.Mark(), MakeRGB(102, 153, 204));
    QCOMPARE(Rgb(f.ui().picPick->color()), MakeRGB(102, 153, 204));
    f.Release();
    QVERIFY(!f.core().IsClosing);
    QCOMPARE(f.Sliders(), MakeRGB(102, 153, 204));
}

// The magnified square holds the device pixels around the pointer's, off-screen ones left empty.
void TestScreenPick::magnifierShowsTheScreenAround() {
    PickFixture f;
    constexpr int r = ScreenPick::MagnifierRadius;
    f.platform.nativePointer = QPoint(0, 40); // at the screen's left edge
    f.Press();
    f.platform.pixel = [](const QPoint& p) { return p.x() == 1 ? Olive : Blueish; };
    f.Mouse(1, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    const QImage& around = f.ui().picPick->pixels();
    QCOMPARE(around.size(), QSize(2 * r + 1, 2 * r + 1));
    QCOMPARE(QColor(around.pixel(r, r)), QColor(102, 153, 204));
    QCOMPARE(QColor(around.pixel(r + 1, 0)), QColor(128, 128, 0));
    QCOMPARE(qAlpha(around.pixel(r - 1, r)), 0);
    QCOMPARE(f.Mark(), MakeRGB(102, 153, 204));

    // Painted in device pixels: each screen pixel a square of `factor` pixels with hard edges, the
    // picked one framed from outside, the picked colour round the square.
    const PickMagnifier::Zoom zoom = f.ui().picPick->ZoomFor(around.width());
    QVERIFY(zoom.factor >= 2);
    QCOMPARE(zoom.area.width(), zoom.factor * around.width());
    const QImage shown = f.ui().picPick->grab().toImage();
    const auto at = [&](int column, int row, int dx, int dy) {
        return QColor(shown.pixel(zoom.area.left() + column * zoom.factor + dx,
                                  zoom.area.top() + row * zoom.factor + dy));
    };
    const int last = zoom.factor - 1;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        QCOMPARE(at(r, r, dx, dy), QColor(102, 153, 204));
    QCOMPARE(at(r + 1, 0, 0, 0), QColor(128, 128, 0));
    QCOMPARE(at(r + 1, 0, last, last), QColor(128, 128, 0));
    QCOMPARE(at(r + 2, 0, 0, 0), QColor(102, 153, 204));
    QCOMPARE(at(r, r, -1, 0), QColor(Qt::black));
    QCOMPARE(at(r, r, zoom.factor, last), QColor(Qt::black));
    QCOMPARE(QColor(shown.pixel(1, 1)), QColor(102, 153, 204));
    // Off the screen: neither the picked colour nor the pixels next to it.
    const QColor off = at(0, r, zoom.factor / 2, zoom.factor / 2);
    QCOMPARE(off.red(), off.blue());
    f.Release();
    // A new pick starts without the old pixels.
    f.Press();
    QVERIFY(f.ui().picPick->pixels().isNull());
    f.Release();
}

void TestScreenPick::lostRelease_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("another window activated") << QStringLiteral("deactivate");
    QTest::newRow("a move with no button held") << QStringLiteral("buttonless move");
    QTest::newRow("the window hidden") << QStringLiteral("hide");
    QTest::newRow("the samples disabled") << QStringLiteral("disable");
    QTest::newRow("the sample hidden") << QStringLiteral("hide sample");
}

// The release never comes: the pick ends as at a release, with the colour sampled last.
void TestScreenPick::lostRelease() {
    QFETCH(QString, how);
    PickFixture f;
    QWidget other;
    f.Press();
    f.MoveOver(Blueish);
    if (how == QLatin1String("deactivate")) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (how == QLatin1String("buttonless move")) {
        f.MoveOver(Olive, Qt::NoButton);
    } else if (how == QLatin1String("hide")) {
        f.window->hide();
    } else if (how == QLatin1String("disable")) {
        f.ui().picSampleContainer->setEnabled(false);
    } else {
        f.sample(1)->hide();
    }
    QVERIFY(!f.pick().Picking());
    QCOMPARE(f.Sliders(), MakeRGB(102, 153, 204));
    QCOMPARE(f.Mark(), MakeRGB(102, 153, 204));
    QVERIFY(f.ui().picPick->isHidden());
    QVERIFY(!f.ui().hsbRed->isHidden() && !f.ui().txtBlue->isHidden());
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!f.platform.capturedWidget);
    // The release that comes late changes nothing.
    f.MoveOver(Olive);
    f.Release();
    QCOMPARE(f.Mark(), MakeRGB(102, 153, 204));
}

void TestScreenPick::fatalCloseMidPickMovesNoSlider() {
    PickFixture f;
    f.Press();
    f.MoveOver(Blueish);
    f.platform.AnswerNextMessage(ResultOK, QString::fromStdString(FatalErrorText));
    f.core().FatalError();
    QVERIFY(!f.pick().Picking());
    QVERIFY(f.sliderSteps.isEmpty());
    QCOMPARE(f.Sliders(), Red);
    QVERIFY(!f.platform.capturedWidget);
}

// Escape gives the mark back the colour it had at the press; nothing is copied.
void TestScreenPick::escapeRestoresThePressColour() {
    PickFixture f;
    f.core().ClipTicks = 10;
    const qsizetype copies = f.platform.clipboardHistory.size();
    f.Press();
    f.MoveOver(Blueish);
    QTest::keyClick(f.window.get(), Qt::Key_Right); // steered, and still cancelled
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(f.Idle());
    QCOMPARE(f.Mark(), Red);
    QCOMPARE(Rgb(f.sample(1)->color()), Red);
    QCOMPARE(f.ui().lblCode[HTMLHex]->text(), QStringLiteral("#FF0000"));
    QCOMPARE(f.Sliders(), Red);
    QVERIFY(f.sliderSteps.isEmpty());
    f.Tick(5);
    QCOMPARE(f.platform.clipboardHistory.size(), copies);
    QVERIFY(!f.core().PaletteChanged());
}

void TestScreenPick::clipboardHoldsTheMarksCodeAfterAMidPickAutocopy_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<ColorRGB>("mark");
    QTest::addColumn<QString>("atOnce");     // the clipboard right after the end
    QTest::addColumn<QString>("afterTicks"); // and once the autocopy has had its ticks
    const QString red = QStringLiteral("#FF0000");
    const QString blueish = QStringLiteral("#6699CC");
    QTest::newRow("escape") << QStringLiteral("escape") << Red << red << red;
    QTest::newRow("release on the press colour") << QStringLiteral("release") << Red << red << red;
    QTest::newRow("lost release on the press colour")
        << QStringLiteral("lost release") << Red << red << red;
    // The sliders move: the usual autocopy brings the code.
    QTest::newRow("release on a new colour")
        << QStringLiteral("release blueish") << MakeRGB(102, 153, 204) << blueish << blueish;
}

// A pick begun right after a change: the autocopy's tick comes mid-pick and copies the colour under
// the pointer. Once the pick has ended, the clipboard holds the code of the colour the mark has.
void TestScreenPick::clipboardHoldsTheMarksCodeAfterAMidPickAutocopy() {
    QFETCH(QString, end);
    QFETCH(ColorRGB, mark);
    QFETCH(QString, atOnce);
    QFETCH(QString, afterTicks);
    PickFixture f;
    f.core().ClipTicks = 0;
    f.Press();
    f.MoveOver(Blueish);
    f.Tick(3);
    QCOMPARE(f.platform.clipboard.value_or(QString()), QStringLiteral("#6699CC"));
    f.MoveOver(end == QLatin1String("release blueish") ? Blueish : Pack(Red));
    if (end == QLatin1String("escape"))
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
    else if (end == QLatin1String("lost release"))
        f.MoveOver(Olive, Qt::NoButton);
    else
        f.Release();
    QVERIFY(f.Idle());
    QCOMPARE(f.Mark(), mark);
    QCOMPARE(f.platform.clipboard.value_or(QString()), atOnce);
    f.Tick(5);
    QCOMPARE(f.platform.clipboard.value_or(QString()), afterTicks);
}

// Keys and shortcuts run nothing during a pick: not the mark selection (Right on a mark's button
// steers the pointer instead), not a menu command. No tooltip shows either: it would be picked
// with the screen under it.
void TestScreenPick::keysDoNothingMidPick() {
    PickFixture f;
    bool newPaletteRan = false;
    f.window->commands().Bind(f.menus().mnuFileNew, [&] { newPaletteRan = true; });
    QSignalSpy copyColor(f.menus().mnuEditCopyColor, &QAction::triggered);
    f.ui().optColor[1]->setFocus();
    f.Press();
    f.MoveOver(Blueish);

    QTest::keyClick(f.ui().optColor[1], Qt::Key_Right);
    QTest::keySequence(f.window.get(), QKeySequence(Qt::Key_F3));
    QTest::keySequence(f.window.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QVERIFY(f.pick().Picking());
    QCOMPARE(f.core().SelectedMark, 1);
    QVERIFY(f.ui().optColor[1]->isChecked());
    QCOMPARE(copyColor.size(), 0);
    QVERIFY(!newPaletteRan);
    QWidget* named = f.ui().txtName[2];
    const auto askTooltip = [named] {
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), named->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(named, &help);
    };
    askTooltip();
    QVERIFY(!QToolTip::isVisible());

    f.Release();
    QCOMPARE(f.Sliders(), MakeRGB(102, 153, 204));
    // Keys and tooltips work again after the pick.
    QTest::keySequence(f.window.get(), QKeySequence(Qt::Key_F3));
    QCOMPARE(copyColor.size(), 1);
    askTooltip();
    QVERIFY(QToolTip::isVisible());
    QToolTip::hideText();
}

void TestScreenPick::arrowKeysSteerThePick_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<int>>("keys"); // Qt key codes, with Qt::SHIFT where Shift is held
    QTest::addColumn<QPoint>("end");
    const int shift = Qt::SHIFT;
    QTest::newRow("right") << QPoint(100, 100) << QList<int>{Qt::Key_Right} << QPoint(101, 100);
    QTest::newRow("each way once")
        << QPoint(100, 100) << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}
        << QPoint(99, 99);
    QTest::newRow("shift moves ten")
        << QPoint(100, 100) << QList<int>{shift | Qt::Key_Right, shift | Qt::Key_Down, Qt::Key_Left}
        << QPoint(109, 110);
    QTest::newRow("held at the top left")
        << QPoint(3, 0) << QList<int>{shift | Qt::Key_Left, Qt::Key_Up} << QPoint(0, 0);
    QTest::newRow("held at the bottom right")
        << QPoint(1915, 1079) << QList<int>{shift | Qt::Key_Right, Qt::Key_Down}
        << QPoint(1919, 1079);
}

// While the button is held the arrow keys move the pointer by device pixels; the mark and the
// magnifier follow, and the release picks where the pointer stands.
void TestScreenPick::arrowKeysSteerThePick() {
    QFETCH(QPoint, start);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, end);
    PickFixture f;
    // Every pixel its own colour: red its x, green its y (up to 255).
    f.platform.pixel = [](const QPoint& p) { return Pack(p.x() & 255, p.y() & 255, 7); };
    f.platform.nativePointer = start;
    f.Press();
    f.Mouse(1, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    for (const int key : keys) {
        const auto modifiers = Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask);
        QTest::keyClick(f.window.get(), Qt::Key(key & ~Qt::KeyboardModifierMask), modifiers);
        QVERIFY(f.pick().Picking());
    }
    QCOMPARE(f.platform.nativePointer, end);
    const ColorRGB there = MakeRGB(end.x() & 255, end.y() & 255, 7);
    QCOMPARE(f.Mark(), there);
    QCOMPARE(Rgb(f.ui().picPick->color()), there);
    const QImage& shown = f.ui().picPick->pixels();
    const int middle = shown.width() / 2;
    QCOMPARE(QColor(shown.pixel(middle, middle)), QColor(there.Red, there.Green, there.Blue));
    QCOMPARE(f.Sliders(), Red); // only the release moves them
    f.Release();
    QCOMPARE(f.Sliders(), there);
}

// A slider that had the focus loses it when the sliders hide; the pick gives it back.
void TestScreenPick::focusReturnsAfterThePick() {
    PickFixture f;
    f.ui().hsbGreen->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.ui().hsbGreen);
    f.Press();
    QVERIFY(QApplication::focusWidget() != f.ui().hsbGreen);
    f.MoveOver(Blueish);
    f.Release();
    QCOMPARE(QApplication::focusWidget(), f.ui().hsbGreen);
}

void TestScreenPick::markChangeMidPickWritesNothingIntoTheNewMark() {
    PickFixture f;
    f.Press();
    f.MoveOver(Blueish);
    f.core().SelectMark(2);
    const ColorRGB yellow = DefaultPalette()[2];
    f.MoveOver(Olive);
    f.Release();
    QVERIFY(f.Idle());
    QCOMPARE(f.Mark(2), yellow);
    QCOMPARE(f.Sliders(), yellow);
}

void TestScreenPick::desktopPick_data() {
    QTest::addColumn<DesktopPick>("answer");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<ColorRGB>("expected");
    const DesktopPick picked{DesktopPick::Status::Picked, Blueish};
    const ColorRGB blueish = MakeRGB(102, 153, 204);
    QTest::newRow("picked") << picked << QString() << blueish;
    QTest::newRow("picked after the mark changed") << picked << QStringLiteral("mark") << Red;
    QTest::newRow("picked after the window closed") << picked << QStringLiteral("close") << Red;
    QTest::newRow("cancelled") << DesktopPick{DesktopPick::Status::Cancelled} << QString() << Red;
    QTest::newRow("failed") << DesktopPick{DesktopPick::Status::Failed} << QString() << Red;
}

// Under Wayland the press asks the desktop; nothing hides and nothing is grabbed meanwhile.
void TestScreenPick::desktopPick() {
    QFETCH(DesktopPick, answer);
    QFETCH(QString, meanwhile);
    QFETCH(ColorRGB, expected);
    PickFixture f;
    f.platform.pickThroughDesktop = true;
    if (answer.status == DesktopPick::Status::Failed)
        f.platform.AnswerNextMessage(
            ResultOK, QStringLiteral("The colour could not be picked from the screen."));
    f.Press();
    QVERIFY(f.pick().AskingDesktop());
    QVERIFY(f.Idle());
    if (meanwhile == QLatin1String("mark"))
        QTest::mouseClick(f.ui().optColor[2], Qt::LeftButton);
    else if (meanwhile == QLatin1String("close"))
        f.window->close();
    f.platform.AnswerDesktopPick(answer);
    QVERIFY(!f.pick().AskingDesktop());
    QCOMPARE(f.Mark(1), expected);
    if (meanwhile.isEmpty())
        QCOMPARE(f.Sliders(), expected);
    if (answer.status == DesktopPick::Status::Picked) {
        QCOMPARE((QList<int>{f.pick().PickRed, f.pick().PickGreen, f.pick().PickBlue}),
                 (QList<int>{102, 153, 204}));
        QCOMPARE(Rgb(f.ui().picPick->color()), MakeRGB(102, 153, 204));
    }
    QCOMPARE(f.platform.Calls(FakePlatform::Op::ReadScreenAroundPointer), 0);
    // A cancel by the user says nothing; a failure says so.
    QCOMPARE(f.platform.messages.size(), answer.status == DesktopPick::Status::Failed ? 1 : 0);
}

// The desktop may never answer: a new press closes the waiting request and asks anew.
void TestScreenPick::aPressWhileAskingTheDesktopStartsAnew() {
    PickFixture f;
    f.platform.pickThroughDesktop = true;
    f.Press();
    f.Release();
    f.Press();
    QCOMPARE(f.platform.Calls(FakePlatform::Op::PickColorOnDesktop), 2);
    QCOMPARE(f.platform.desktopPicksClosed, 1);
    QVERIFY(f.pick().AskingDesktop());
    f.platform.AnswerDesktopPick({DesktopPick::Status::Picked, Blueish});
    QVERIFY(!f.pick().AskingDesktop());
    QCOMPARE(f.Mark(), MakeRGB(102, 153, 204));
}

void TestScreenPick::noDesktopPickerSaysSoOncePerRun() {
    PickFixture f;
    f.platform.pickThroughDesktop = true;
    f.platform.AnswerNextMessage(ResultOK);
    for (int i = 0; i < 2; ++i) {
        f.Press();
        f.platform.AnswerDesktopPick({DesktopPick::Status::Unavailable});
    }
    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message& m = f.platform.messages.first();
    QCOMPARE(m.text, QStringLiteral("Colours cannot be picked from the screen on this desktop."));
    QCOMPARE(m.icon, MessageIcon::Warning);
    QCOMPARE(m.buttons, MessageButtons::OK);
    QCOMPARE(m.title, QStringLiteral("Kromvi"));
    QCOMPARE(f.Mark(), Red);
}

// Every failure of the desktop's picker is told, not only the first; the mark keeps its colour.
void TestScreenPick::failedDesktopPickSaysSoEachTime() {
    PickFixture f;
    f.platform.pickThroughDesktop = true;
    for (int i = 0; i < 2; ++i) {
        f.platform.AnswerNextMessage(ResultOK);
        f.Press();
        f.platform.AnswerDesktopPick({DesktopPick::Status::Failed});
    }
    QCOMPARE(f.platform.messages.size(), 2);
    for (const FakePlatform::Message& m : f.platform.messages) {
        QCOMPARE(m.text, QStringLiteral("The colour could not be picked from the screen."));
        QCOMPARE(m.icon, MessageIcon::Warning);
        QCOMPARE(m.buttons, MessageButtons::OK);
        QCOMPARE(m.title, QStringLiteral("Kromvi"));
    }
    QCOMPARE(f.Mark(), Red);
}

QTEST_MAIN(TestScreenPick)
#include "test_screen_pick.moc"
