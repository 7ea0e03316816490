// The click pick on a main window, with the screen, the grab and the desktop's picker scripted on
// the fake platform.

#include "shell/main_window/main_window_controls.h"
#include "shell/pick/click_pick.h"
#include "shell/pick/pick_loupe.h"
#include "tests/main_window/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using namespace kromvi;

namespace {

constexpr PackedColor Fill = Pack(51, 102, 153);
constexpr PackedColor Column = Pack(255, 128, 0);
// The colour of mark 1 when the window opens, and so what a cancelled or refused pick must leave
// behind.
const ColorRGB Red = MakeRGB(255, 0, 0);

// The screen: a field of `Fill` with a column of `Column` one pixel wide at x 1001, and a
// checkerboard of black and white from x 1500 on.
PackedColor Screen(const QPoint& at) {
    // An even sum of x and y is white: (1600, 600) gives 2200 and (1919, 1079) gives 2998, so both
    // places used below are white.
    if (at.x() >= 1500)
        return (at.x() + at.y()) % 2 == 0 ? Pack(255, 255, 255) : Pack(0, 0, 0);
    return at.x() == 1001 ? Column : Fill;
}

struct ClickFixture : WindowFixture {
    ClickFixture() {
        // QVERIFY would merely return from the constructor and let the test go on without a
        // window, so a failure here ends the program.
        if (!LoadAndShow())
            qFatal("the window did not show");
        platform.pixel = Screen;
        platform.nativePointer = QPoint(900, 500);
        for (QScrollBar* slider : {ui().hsbRed, ui().hsbGreen, ui().hsbBlue})
            QObject::connect(slider, &QScrollBar::valueChanged, window.get(),
                             [this] { ++sliderMoves; });
    }

    void Start() {
        // Each Start adds one entry to results when its pick ends: the colour, or nullopt when
        // none was taken.
        pick.Start([this](const std::optional<ColorRGB>& result) { results.append(result); });
    }
    // Null until a pick has made its magnifier, so the pointer helpers below need a started pick
    // that does not go through the desktop.
    QWidget* Target() { return pick.loupe(); }
    void MoveTo(QPoint native) {
        // The place is set on the platform; the event says (3, 3) each time. The pick can
        // therefore follow the pointer only by asking the platform for its native position.
        platform.nativePointer = native;
        QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Target(), &event);
    }
    void Click(Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(Target(), &event);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // Keys go to the widget with the focus, or to the window when there is none, and not to
        // the magnifier, which takes the grab but is not activated.
        QApplication::sendEvent(
            QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), &event);
    }
    void Wheel(int delta) {
        QWheelEvent event(QPointF(3, 3), QPointF(3, 3), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Target(), &event);
    }
    ColorRGB Mark() { return core().CurrentColors[1]; }
    // Nothing of the pick is left: the grab given back, the magnifier gone.
    bool Idle() const {
        return !pick.Picking() && !platform.inputTakenBy &&
               (!pick.loupe() || pick.loupe()->isHidden());
    }

    ClickPick pick{platform, core_, window.get()};
    QList<std::optional<ColorRGB>> results;
    int sliderMoves = 0;
};

} // namespace

class TestClickPick : public QObject {
    Q_OBJECT

  private slots:
    void endings_data();
    void endings();
    void followsThePointer();
    void arrowsSteerByDevicePixels();
    void areaChangesAndStartsAtOne();
    void magnifierNeverCoversTheRead();
    void refusedGrabChangesNothing();
    void shortcutsWaitDuringAPick();
    void secondStartJoinsThePick();
    void throughTheDesktopPicker_data();
    void throughTheDesktopPicker();
};

void TestClickPick::endings_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("taken");
    QTest::newRow("left click") << "click" << true;
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Space") << "Space" << true;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("right click") << "right" << false;
}

void TestClickPick::endings() {
    QFETCH(QString, end);
    QFETCH(bool, taken);
    ClickFixture f;
    // Lets the copy due after loading happen and then empties the clipboard, so whatever is there
    // at the end came from this pick.
    f.Tick(3);
    f.platform.clipboard.reset();
    f.menus().mnuEditPickFromScreen->trigger();
    QVERIFY(!f.pick.Picking()); // nobody gave the window the command here
    f.Start();
    QVERIFY(f.pick.Picking());
    QCOMPARE(f.platform.inputTakenBy, f.pick.loupe());
    QVERIFY(f.pick.loupe()->isVisible());
    QVERIFY(!f.pick.loupe()->isActiveWindow());
    f.MoveTo(QPoint(1001, 40));
    // The preview goes straight to the mark. The sliders keep the old colour until the pick is
    // taken, which is what a cancel returns to.
    QCOMPARE(f.Mark(), Unpack(Column));
    QCOMPARE(f.sliderMoves, 0);
    if (end == "click")
        f.Click(Qt::LeftButton);
    else if (end == "right")
        f.Click(Qt::RightButton);
    else
        f.Key(end == "Return"  ? Qt::Key_Return
              : end == "Enter" ? Qt::Key_Enter
              : end == "Space" ? Qt::Key_Space
                               : Qt::Key_Escape);
    QVERIFY(f.Idle());
    QCOMPARE(f.results.size(), 1);
    const ColorRGB expected = taken ? Unpack(Column) : Red;
    QCOMPARE(f.Mark(), expected);
    QCOMPARE(f.Sliders(), expected);
    QCOMPARE(f.results.first().has_value(), taken);
    f.Tick(3);
    // The autocopy follows the sliders, as after a drag pick's release; a cancel copies nothing.
    if (taken)
        QCOMPARE(f.platform.clipboard, std::optional(QStringLiteral("#FF8000")));
    else
        QVERIFY(!f.platform.clipboard);
}

void TestClickPick::followsThePointer() {
    ClickFixture f;
    f.Start();
    // The first colour is the one under the pointer at the start, before any move.
    QCOMPARE(f.Mark(), Unpack(Fill));
    f.MoveTo(QPoint(1001, 7));
    QCOMPARE(f.Mark(), Unpack(Column));
    // A jump onto the magnifier comes as its entry alone, with no move: the pick follows it too,
    // and the magnifier steps aside.
    f.MoveTo(QPoint(850, 500));
    QCOMPARE(f.Mark(), Unpack(Fill));
    // Qt's geometry is in logical pixels and the pointer in native ones, so the rectangle is
    // scaled by the device pixel ratio. Called afresh each time, because the magnifier moves
    // between the checks.
    const auto loupeNative = [&f] {
        const QRect logical = f.pick.loupe()->geometry();
        const qreal ratio = f.pick.loupe()->devicePixelRatioF();
        return QRect((QPointF(logical.topLeft()) * ratio).toPoint(),
                     (QSizeF(logical.size()) * ratio).toSize());
    };
    const QPoint onLoupe = loupeNative().center();
    // One pixel alone has the other colour, so reading Column proves that the pick read exactly
    // this place.
    f.platform.pixel = [onLoupe](const QPoint& at) { return at == onLoupe ? Column : Fill; };
    QVERIFY2(loupeNative().contains(onLoupe), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(loupeNative().x())
                                                             .arg(loupeNative().y())
                                                             .arg(loupeNative().width())
                                                             .arg(loupeNative().height())));
    // The pointer is moved without MoveTo, which would send a move event; the entry alone has to
    // bring the new place.
    f.platform.nativePointer = onLoupe;
    QEnterEvent entered(QPointF(3, 3), QPointF(3, 3), QPointF(onLoupe));
    QApplication::sendEvent(f.Target(), &entered);
    QCOMPARE(f.Mark(), Unpack(Column));
    QVERIFY(!loupeNative().contains(onLoupe));
    // A pixel that cannot be read is passed over: the last good colour stays.
    f.platform.pixel = [](const QPoint&) { return -1; };
    f.MoveTo(QPoint(1002, 7));
    QCOMPARE(f.Mark(), Unpack(Column));
    f.platform.pixel = Screen;
    f.MoveTo(QPoint(1002, 7));
    QCOMPARE(f.Mark(), Unpack(Fill));
    QCOMPARE(f.sliderMoves, 0);
    f.Click(Qt::LeftButton);
    // value(0) gives nullopt for an empty list, so a missing result fails the comparison and does
    // not stop the program.
    QCOMPARE(f.results.value(0), std::optional(Unpack(Fill)));
}

void TestClickPick::arrowsSteerByDevicePixels() {
    ClickFixture f;
    f.platform.nativePointer = QPoint(1011, 300);
    f.Start();
    // Shift makes a step of ten pixels, 1011 - 10 = 1001, onto the column; a plain arrow makes a
    // step of one and leaves it again at 1002.
    f.Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(f.platform.nativePointer, QPoint(1001, 300));
    QCOMPARE(f.Mark(), Unpack(Column));
    f.Key(Qt::Key_Right);
    QCOMPARE(f.platform.nativePointer, QPoint(1002, 300));
    QCOMPARE(f.Mark(), Unpack(Fill));
    f.Key(Qt::Key_Down, Qt::ShiftModifier);
    f.Key(Qt::Key_Up);
    f.Key(Qt::Key_Left);
    QCOMPARE(f.platform.nativePointer, QPoint(1001, 309));
    f.Key(Qt::Key_Return);
    QCOMPARE(f.results.value(0), std::optional(Unpack(Column)));
}

void TestClickPick::areaChangesAndStartsAtOne() {
    ClickFixture f;
    f.platform.nativePointer = QPoint(1600, 600); // white, on the checkerboard
    f.Start();
    QCOMPARE(f.pick.AreaSide(), 1);
    QCOMPARE(f.Mark(), MakeRGB(255, 255, 255));
    // Half a notch (a touchpad) does nothing yet; the other half makes one step.
    f.Wheel(60);
    QCOMPARE(f.pick.AreaSide(), 1);
    f.Wheel(60);
    QCOMPARE(f.pick.AreaSide(), 3);
    // 3 x 3 around a white pixel: 5 white, 4 black; 255 * 5 / 9 = 141.67.
    QCOMPARE(f.Mark(), MakeRGB(142, 142, 142));
    QCOMPARE(f.pick.loupe()->areaHalf(), 1);
    f.Key(Qt::Key_Plus);
    QCOMPARE(f.pick.AreaSide(), 5);
    // 13 white of 25: 132.6.
    QCOMPARE(f.Mark(), MakeRGB(133, 133, 133));
    // Nine notches from 5 reach 11 after three steps and stop there. The three Minus keys then
    // give 9, 7 and 5, which shows that the six surplus notches were not saved up.
    f.Wheel(120 * 9);
    QCOMPARE(f.pick.AreaSide(), 11);
    f.Key(Qt::Key_Minus);
    f.Key(Qt::Key_Minus);
    f.Key(Qt::Key_Minus);
    QCOMPARE(f.pick.AreaSide(), 5);
    // Off the checkerboard's left edge half the square is the field.
    f.MoveTo(QPoint(1500, 600));
    // 10 of the field, 8 white, 7 black: 2550 / 25 = 102, 3060 / 25 = 122.4, 3570 / 25 = 142.8.
    QCOMPARE(f.Mark(), MakeRGB(102, 122, 143));
    f.Click(Qt::LeftButton);
    QCOMPARE(f.Sliders(), f.Mark());
    // The next pick starts at 1 x 1 again; at the screen's corner the pixels off it are left out.
    f.Wheel(-120 * 5);
    f.platform.nativePointer = QPoint(1919, 1079); // white
    f.Start();
    QCOMPARE(f.pick.AreaSide(), 1);
    f.Wheel(120 * 5);
    // The square reaches x 1914 to 1924 and y 1074 to 1084, of which 1914 to 1919 and 1074 to 1079
    // are on the screen. 18 of those 36 pixels are white: 255 / 2 = 127.5, rounded up to 128.
    QCOMPARE(f.pick.AreaSide(), 11);
    // 6 x 6 on the screen, half of them white.
    QCOMPARE(f.Mark(), MakeRGB(128, 128, 128));
    f.Key(Qt::Key_Escape);
    QCOMPARE(f.Mark(), f.Sliders());
}

void TestClickPick::magnifierNeverCoversTheRead() {
    ClickFixture f;
    f.Start();
    const int clear = ClickPick::LoupeRadius;
    for (const QPoint at : {QPoint(0, 0), QPoint(900, 500), QPoint(1919, 0), QPoint(0, 1079),
                            QPoint(1919, 1079), QPoint(1800, 1000)}) {
        f.MoveTo(at);
        // The square the magnifier must stay clear of: LoupeRadius pixels to each side and the
        // pointer's own, 2 * clear + 1 across.
        const QRect read(at - QPoint(clear, clear), QSize(2 * clear + 1, 2 * clear + 1));
        const QRect loupe = f.pick.loupe()->nativeGeometry();
        QVERIFY2(!loupe.intersects(read),
                 qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        QVERIFY(QRect(0, 0, 1920, 1080).contains(loupe));
    }
    // The picture frames the sampled square on the pixels outside it.
    f.Key(Qt::Key_Plus);
    // Plain field around the pointer, so any other colour in the picture belongs to the frame.
    f.MoveTo(QPoint(900, 500));
    const QImage picture = f.pick.loupe()->Picture();
    const int middle = picture.width() / 2;
    // Each screen pixel is z wide in the picture. Half the pointer's pixel and one whole pixel lie
    // left of the middle in a 3 x 3 square, so its left edge is at middle - z - z / 2; one white
    // and one black line follow outwards.
    const int z = PickLoupe::Zoom;
    // The square's own pixels show the field; the frame lies just outside them.
    QCOMPARE(QColor(picture.pixel(middle - z - z / 2, middle)), QColor(51, 102, 153));
    QCOMPARE(QColor(picture.pixel(middle - z - z / 2 - 1, middle)), QColor(Qt::white));
    QCOMPARE(QColor(picture.pixel(middle - z - z / 2 - 2, middle)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(middle - z - z / 2 - 3, middle)), QColor(51, 102, 153));
    f.Key(Qt::Key_Escape);
}

void TestClickPick::refusedGrabChangesNothing() {
    ClickFixture f;
    f.platform.inputTakeSucceeds = false;
    f.platform.AnswerNextMessage(ResultOK,
                                 QStringLiteral("Kromvi could not take the pointer for a pick."));
    f.Start();
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.Idle());
    // The caller still gets its answer, so code waiting for the result is not left hanging, and no
    // act stays open in the core.
    QCOMPARE(f.results, QList<std::optional<ColorRGB>>{std::nullopt});
    QCOMPARE(f.Mark(), Red);
    QVERIFY(!f.core().InAct());
    // Keys go on working as before.
    f.Tick(3);
    f.platform.clipboard.reset();
    f.menus().mnuEditCopyColor->trigger();
    QVERIFY(f.core().CopiedColor.has_value());
}

void TestClickPick::shortcutsWaitDuringAPick() {
    ClickFixture f;
    f.Start();
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key arrive
    // as an ordinary press, so F3 does not trigger its command; the pick then ignores the press
    // and goes on.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &override);
    QVERIFY(override.isAccepted());
    f.Key(Qt::Key_F3);
    QVERIFY(!f.core().CopiedColor.has_value());
    QVERIFY(f.pick.Picking());
    f.Key(Qt::Key_Escape);
    QVERIFY(f.Idle());
}

void TestClickPick::secondStartJoinsThePick() {
    ClickFixture f;
    f.Start();
    f.Start();
    // The second Start takes no second grab; its callback is added to the running pick, so the one
    // click below answers both.
    QCOMPARE(f.platform.Calls(FakePlatform::Op::TakeInputForPick), 1);
    f.MoveTo(QPoint(1001, 1));
    f.Click(Qt::LeftButton);
    // The outer parentheses keep the comma between the braces from being read as another macro
    // argument.
    QCOMPARE(f.results, (QList<std::optional<ColorRGB>>{Unpack(Column), Unpack(Column)}));
}

void TestClickPick::throughTheDesktopPicker_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("picked") << int(DesktopPick::Status::Picked) << QString();
    QTest::newRow("cancelled") << int(DesktopPick::Status::Cancelled) << QString();
    QTest::newRow("failed") << int(DesktopPick::Status::Failed)
                            << QStringLiteral("The colour could not be picked from the screen.");
    QTest::newRow("no picker") << int(DesktopPick::Status::Unavailable)
                               << QStringLiteral(
                                      "Colours cannot be picked from the screen on this desktop.");
}

void TestClickPick::throughTheDesktopPicker() {
    QFETCH(int, status);
    QFETCH(QString, message);
    ClickFixture f;
    // The pick now waits for the desktop's answer instead of taking the pointer, so it ends in
    // AnswerDesktopPick and not through an event.
    f.platform.pickThroughDesktop = true;
    f.Start();
    QVERIFY(f.pick.Picking());
    QCOMPARE(f.platform.Calls(FakePlatform::Op::TakeInputForPick), 0);
    QVERIFY(!f.pick.loupe()); // no magnifier of its own: the desktop shows its picker
    if (!message.isEmpty())
        f.platform.AnswerNextMessage(ResultOK, message);
    const bool picked = status == int(DesktopPick::Status::Picked);
    // Each row hands over a colour, even the cancelled and failed ones, so the checks below show
    // that it counts for Picked alone.
    f.platform.AnswerDesktopPick({static_cast<DesktopPick::Status>(status), Column});
    QVERIFY(!f.pick.Picking());
    QCOMPARE(f.platform.messages.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(f.results.size(), 1);
    QCOMPARE(f.results.first().has_value(), picked);
    QCOMPARE(f.Sliders(), picked ? Unpack(Column) : Red);
    QCOMPARE(f.Mark(), f.Sliders());
}

QTEST_MAIN(TestClickPick)
#include "test_click_pick.moc"
