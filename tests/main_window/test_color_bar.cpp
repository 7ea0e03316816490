#include "core/color_core.h"
#include "shell/main_window/color_bar.h"
#include "shell/shared/device_pixels.h"
#include "tests/support/device_events.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace kromvi;

namespace {

constexpr int CellWidth = 3;
constexpr int CellHeight = 13;

QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

class EventCounter : public QObject {
  public:
    EventCounter(QEvent::Type type, int& count) : type_(type), count_(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == type_;
        return false;
    }

  private:
    QEvent::Type type_;
    int& count_;
};

} // namespace

class TestColorBar : public QObject {
    Q_OBJECT

  private slots:
    void barGeometry();
    void cellRect_data();
    void cellRect();
    void cellsAdvanceOnTheTwipGrid();
    void cellRectRejectsOtherNumbers();
    void cellAt_data();
    void cellAt();
    void cellAtAgreesWithPaintingOrder();

    void click_data();
    void click();
    void doubleClickIsOneClick();

    void paintedColors_data();
    void paintedColors();
    void widgetCoversItsImage();
    void noGapsWhenScaled_data();
    void noGapsWhenScaled();
    void everyDevicePixelTakesItsPaintedCell();
    void descriptionNamesThePaintedCell();
    void fractionalPositionsTakeThePaintedCell();
};

void TestColorBar::barGeometry() {
    // 150, 1980 twips; the last cell's left edge at 11115 twips plus its 45-twip width.
    QCOMPARE(ColorBarView::BarGeometry(), QRect(QPoint(10, 132), QPoint(743, 144)));
    ColorBarView bar;
    QCOMPARE(bar.objectName(), QStringLiteral("lblColorBar"));
    QCOMPARE(bar.size(), ColorBarView::BarGeometry().size());
}

void TestColorBar::cellRect_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("left");
    QTest::newRow("first") << 1 << 0;
    QTest::newRow("second, a 45-twip step") << 2 << 3;
    QTest::newRow("fourth") << 4 << 9;
    QTest::newRow("fifth, a 30-twip step: overlaps the fourth") << 5 << 11;
    QTest::newRow("sixteenth, 43 * 15 / 15 exactly") << 16 << 43;
    QTest::newRow("128th, 364.07 rounds down") << 128 << 364;
    QTest::newRow("129th, 366.93 rounds up") << 129 << 367;
    QTest::newRow("last") << 256 << 731;
}

void TestColorBar::cellRect() {
    QFETCH(int, cell);
    QFETCH(int, left);
    QCOMPARE(ColorBarView::CellRect(cell), QRect(left, 0, CellWidth, CellHeight));
}

void TestColorBar::cellsAdvanceOnTheTwipGrid() {
    // In the window's own terms: lefts from 150 to 11115 twips, neighbours 30 or 45 twips apart,
    // so the cells touch or overlap and never leave a gap.
    const int barLeftTwips = 15 * ColorBarView::BarGeometry().left();
    QCOMPARE(barLeftTwips + 15 * ColorBarView::CellRect(1).left(), 150);
    QCOMPARE(barLeftTwips + 15 * ColorBarView::CellRect(256).left(), 11115);
    int thirties = 0;
    for (int cell = 2; cell <= 256; ++cell) {
        const int stepTwips =
            15 * (ColorBarView::CellRect(cell).left() - ColorBarView::CellRect(cell - 1).left());
        QVERIFY2(stepTwips == 30 || stepTwips == 45, qPrintable(QString::number(cell)));
        thirties += stepTwips == 30;
    }
    // 255 steps covering 731 pixels: 731 = 3 * 255 - 34, so 34 steps of two pixels.
    QCOMPARE(thirties, 34);
}

void TestColorBar::cellRectRejectsOtherNumbers() {
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ColorBarView::CellRect(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ColorBarView::CellRect(257));
}

void TestColorBar::cellAt_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");
    QTest::newRow("top left corner") << QPoint(0, 0) << 1;
    QTest::newRow("right column of cell 1") << QPoint(2, 12) << 1;
    QTest::newRow("left column of cell 2") << QPoint(3, 6) << 2;
    QTest::newRow("cell 4 where only it lies") << QPoint(10, 6) << 4;
    QTest::newRow("overlap of cells 4 and 5: the later wins") << QPoint(11, 6) << 5;
    QTest::newRow("cell 5 past the overlap") << QPoint(12, 6) << 5;
    QTest::newRow("last column") << QPoint(733, 12) << 256;
    QTest::newRow("right of the bar") << QPoint(734, 6) << 0;
    QTest::newRow("left of the bar") << QPoint(-1, 6) << 0;
    QTest::newRow("above") << QPoint(20, -1) << 0;
    QTest::newRow("below") << QPoint(20, 13) << 0;
}

void TestColorBar::cellAt() {
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QCOMPARE(ColorBarView::CellAt(point), cell);
}

void TestColorBar::cellAtAgreesWithPaintingOrder() {
    // Paint each cell in a colour of its own, later over earlier, and read back which one shows:
    // the hit test must name that cell at every pixel of the bar.
    QImage image(ColorBarView::BarGeometry().size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        for (int cell = 1; cell <= 256; ++cell)
            painter.fillRect(ColorBarView::CellRect(cell), QColor(cell % 256, cell / 256, 77));
    }
    for (int y = 0; y < image.height(); y += 6) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QCOMPARE_NE(c.blue(), 0); // no gap
            QCOMPARE(ColorBarView::CellAt(QPoint(x, y)), c.red() + 256 * c.green());
        }
    }
}

void TestColorBar::click_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("cell"); // 0: no click
    QTest::newRow("left click on cell 1") << Qt::LeftButton << QPoint(1, 6) << QPoint(1, 6) << 1;
    QTest::newRow("left click on an overlap")
        << Qt::LeftButton << QPoint(11, 2) << QPoint(11, 2) << 5;
    QTest::newRow("left click on cell 256")
        << Qt::LeftButton << QPoint(733, 12) << QPoint(733, 12) << 256;
    QTest::newRow("moved within the cell")
        << Qt::LeftButton << QPoint(12, 0) << QPoint(13, 12) << 5;
    QTest::newRow("released on another cell")
        << Qt::LeftButton << QPoint(12, 6) << QPoint(300, 6) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(12, 6) << QPoint(12, 6) << 0;
}

void TestColorBar::click() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, cell);
    ColorBarView bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &ColorBarView::cellClicked);
    // On the first device pixel of each logical pixel: on a scaled screen the logical point itself
    // may lie in a device pixel that the cell before paints.
    const qreal ratio = bar.devicePixelRatioF();
    SendDeviceMouse(&bar, QEvent::MouseButtonPress, DevicePoint(press, ratio), button, button);
    SendDeviceMouse(&bar, QEvent::MouseMove, DevicePoint(release, ratio), Qt::NoButton, button);
    SendDeviceMouse(&bar, QEvent::MouseButtonRelease, DevicePoint(release, ratio), button,
                    Qt::NoButton);
    if (cell == 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), cell);
    }
}

void TestColorBar::doubleClickIsOneClick() {
    // Through the window, so that the application turns the second press into a double click as it
    // does for a real mouse.
    ColorBarView bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    int doubleClicks = 0;
    EventCounter counter(QEvent::MouseButtonDblClick, doubleClicks);
    bar.installEventFilter(&counter);
    QSignalSpy spy(&bar, &ColorBarView::cellClicked);
    QTest::mouseDClick(bar.windowHandle(), Qt::LeftButton, {}, QPoint(600, 6));
    QCOMPARE(doubleClicks, 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), ColorBarView::CellAt(QPoint(600, 6)));
}

void TestColorBar::paintedColors_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("shown");
    const auto at = [](int cell) { return ColorBarView::CellRect(cell).left(); };
    const QColor red = Rgb(255, 0, 0);
    QTest::newRow("red: cell 1 is red") << red << at(1) << red;
    QTest::newRow("red: cell 100") << red << at(100) << Rgb(255, 99, 99);
    QTest::newRow("red: cell 4 beside the overlap") << red << 10 << Rgb(255, 3, 3);
    QTest::newRow("red: the overlap shows cell 5") << red << 11 << Rgb(255, 4, 4);
    QTest::newRow("red: cell 256 white") << red << 733 << Rgb(255, 255, 255);
    const QColor mixed = Rgb(100, 150, 200);
    QTest::newRow("100,150,200: cell 1") << mixed << at(1) << Rgb(0, 50, 100);
    QTest::newRow("100,150,200: cell 101 is the colour") << mixed << at(101) << mixed;
    QTest::newRow("100,150,200: cell 156") << mixed << at(156) << Rgb(155, 205, 255);
    QTest::newRow("100,150,200: cell 200") << mixed << at(200) << Rgb(199, 249, 255);
    QTest::newRow("100,150,200: cell 256 white") << mixed << at(256) << Rgb(255, 255, 255);
    const QColor grey = Rgb(77, 77, 77);
    QTest::newRow("grey: cell 1 black") << grey << at(1) << Rgb(0, 0, 0);
    QTest::newRow("grey: cell 78 is the grey") << grey << at(78) << grey;
    QTest::newRow("grey: cell 129") << grey << at(129) << Rgb(128, 128, 128);
    QTest::newRow("grey: cell 256 white") << grey << at(256) << Rgb(255, 255, 255);
}

void TestColorBar::paintedColors() {
    QFETCH(QColor, color);
    QFETCH(int, x);
    QFETCH(QColor, shown);
    ColorBarView bar;
    bar.PaintColorBar(ColorBarScale(color.red(), color.green(), color.blue()));
    const QImage image = bar.grab().toImage();
    // Also run on a scaled screen: read the device pixel nearest the logical pixel's centre.
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(image.size(), (QSizeF(ColorBarView::BarGeometry().size()) * ratio).toSize());
    const auto device = [ratio](int logical) { return qRound((logical + 0.5) * ratio - 0.5); };
    for (int y : {0, 6, 12})
        QCOMPARE(image.pixelColor(device(x), device(y)), shown);
}

void TestColorBar::widgetCoversItsImage() {
    // Every pixel of the widget belongs to some cell, at whatever scale the screen has.
    ColorBarView bar;
    QPalette behind = bar.palette();
    behind.setColor(QPalette::Window, Qt::red); // what an uncovered pixel would show
    bar.setPalette(behind);
    bar.PaintColorBar(ColorBarScale(0, 0, 0));
    const QImage image = bar.grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // QVERIFY2 would format its message for every pixel.
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                QFAIL(qPrintable(QStringLiteral("not grey at %1,%2").arg(x).arg(y)));
            seen.insert(pixel);
        }
    }
    QCOMPARE(seen.size(), 256);
}

void TestColorBar::noGapsWhenScaled_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("1.25x") << qreal(1.25);
    QTest::newRow("1.5x") << qreal(1.5);
    QTest::newRow("1.75x") << qreal(1.75);
    QTest::newRow("2x") << qreal(2);
    QTest::newRow("3x") << qreal(3);
}

void TestColorBar::noGapsWhenScaled() {
    // The grey scale gives every cell a colour of its own: every cell must show, and nothing of
    // what lay under the bar (red, which no cell has) may shine through.
    QFETCH(qreal, ratio);
    const QSize logical = ColorBarView::BarGeometry().size();
    QImage image(qFloor(logical.width() * ratio), qFloor(logical.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        ColorBarView::PaintCells(painter, ColorBarScale(0, 0, 0));
    }
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // QVERIFY2 would format its message for every pixel.
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                QFAIL(qPrintable(QStringLiteral("not grey at %1,%2").arg(x).arg(y)));
            seen.insert(pixel);
        }
    }
    QCOMPARE(seen.size(), 256);
}

namespace {

// The bar at an odd place of a window, as in the main window: on a 1.5x screen its edge falls
// inside a device pixel. The grey scale gives every cell a colour of its own, and the window's red
// (which no cell has) shows wherever no cell is painted.
struct BarInWindow {
    QWidget window;
    ColorBarView* bar = new ColorBarView(&window);

    BarInWindow() {
        QPalette behind = window.palette();
        behind.setColor(QPalette::Window, Qt::red);
        window.setPalette(behind);
        window.setAutoFillBackground(true);
        window.resize(ColorBarView::BarGeometry().width() + 20, 40);
        bar->move(11, 13);
        bar->PaintColorBar(ColorBarScale(0, 0, 0));
    }
    // The device pixels of the window around the bar.
    QRect Around() const {
        const qreal ratio = window.devicePixelRatioF();
        return DeviceRect(bar->geometry(), ratio).adjusted(-2, -2, 2, 2);
    }
};

} // namespace

// A click on any device pixel, with the positions Qt makes from the window system's, takes the
// cell painted on that pixel, and nothing where no cell is painted.
void TestColorBar::everyDevicePixelTakesItsPaintedCell() {
    BarInWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QImage image = w.window.grab().toImage();
    QSignalSpy spy(w.bar, &ColorBarView::cellClicked);
    const QRect around = w.Around();
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            spy.clear();
            ClickDevice(w.bar, QPoint(x, y));
            const QColor painted = image.pixelColor(x, y);
            const int taken = spy.isEmpty() ? 0 : spy.at(0).at(0).toInt();
            const QColor takenColor =
                taken == 0 ? QColor(Qt::red) : Rgb(taken - 1, taken - 1, taken - 1);
            if (spy.size() > 1 || takenColor != painted)
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 painted %3 took cell %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted.name())
                                     .arg(taken)));
        }
    }
}

// The bar's description, which a screen reader hears, names the cell painted under the pointer.
void TestColorBar::descriptionNamesThePaintedCell() {
    BarInWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QImage image = w.window.grab().toImage();
    const QRect around = w.Around();
    const int y = around.center().y();
    for (int x = around.left() + 2; x <= around.right() - 2; ++x) {
        SendDeviceMouse(w.bar, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton);
        const QString painted = image.pixelColor(x, y).name().toUpper();
        const QString described = w.bar->accessibleDescription();
        if (!described.endsWith(QStringLiteral(": ") + painted))
            QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 painted %3, described \"%4\"")
                                 .arg(x)
                                 .arg(y)
                                 .arg(painted, described)));
    }
}

// Native Wayland gives the pointer's position in fractions of a pixel: anywhere inside a device
// pixel, up to its far edge, a click takes and the description names the cell painted there.
void TestColorBar::fractionalPositionsTakeThePaintedCell() {
    BarInWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QImage image = w.window.grab().toImage();
    QSignalSpy spy(w.bar, &ColorBarView::cellClicked);
    const QRect around = w.Around();
    const int y = around.center().y();
    for (int x = around.left() + 2; x <= around.right() - 2; ++x) {
        const QColor painted = image.pixelColor(x, y);
        for (const qreal fraction : {0.25, 0.5, 0.75, 0.99}) {
            const QPointF at(x + fraction, y + fraction);
            spy.clear();
            ClickDevice(w.bar, at);
            SendDeviceMouse(w.bar, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            const int taken = spy.isEmpty() ? 0 : spy.at(0).at(0).toInt();
            const QColor takenColor =
                taken == 0 ? QColor(Qt::red) : Rgb(taken - 1, taken - 1, taken - 1);
            const QString described = w.bar->accessibleDescription();
            if (spy.size() > 1 || takenColor != painted ||
                !described.endsWith(QStringLiteral(": ") + painted.name().toUpper()))
                QFAIL(qPrintable(QStringLiteral("%1,%2 on painted %3 took cell %4, described "
                                                "\"%5\"")
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(painted.name())
                                     .arg(taken)
                                     .arg(described)));
        }
    }
}

QTEST_MAIN(TestColorBar)
#include "test_color_bar.moc"
