// One palette window on its own, with a core whose hooks record the colour each cell gives: where
// the cells stand, what they show and say, and what a click, a key or a screen reader does with
// them. Run by CTest at scale 1 and again on screens scaled by 1.25, 1.5, 1.75 and 2, where cell
// edges fall between logical pixels.

#include "core/color_core.h"
#include "shell/palette_windows/palette_window.h"
#include "shell/shared/device_pixels.h"
#include "tests/support/device_events.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHelpEvent>
#include <QImage>
#include <QMultiHash>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::PaletteKind)
Q_DECLARE_METATYPE(kromvi::ColorRGB)

namespace kromvi {
inline char* toString(const ColorRGB& c) {
    return qstrdup(QStringLiteral("(%1, %2, %3)").arg(c.Red).arg(c.Green).arg(c.Blue).toLatin1());
}
} // namespace kromvi

namespace {

// The main window as far as a palette window reaches it: the colours given to the sliders, and
// the fatal error's message and close.
struct RecordingHooks : MainWindowHooks {
    QList<ColorRGB> given;
    bool slidersFail = false;
    int fatalMessages = 0;
    int unloadAllCalls = 0;

    void SetSliders(const ColorRGB& color) override {
        if (slidersFail)
            throw std::runtime_error("slider");
        given.append(color);
    }
    void ShowFatalErrorMessage() override { ++fatalMessages; }
    void UnloadAllWindows() override { ++unloadAllCalls; }
};

struct Palette {
    RecordingHooks hooks;
    ColorCore core{hooks};
    std::unique_ptr<PaletteWindow> window;

    explicit Palette(PaletteKind kind)
        : window(std::make_unique<PaletteWindow>(core, LayoutOf(kind))) {}

    bool ShowActive() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    QPoint Middle(int cell) const { return VisibleCellRect(window->layout(), cell).center(); }
    void Click(QPoint at) { QTest::mouseClick(window.get(), Qt::LeftButton, {}, at); }
};

QColor ToQColor(const ColorRGB& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

QString ShownTip() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Asks the window for its tooltip at a point, as Qt does when the pointer rests there; returns
// the text shown, "" when none is.
QString TipAt(PaletteWindow& window, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, window.mapToGlobal(at));
    QCoreApplication::sendEvent(&window, &help);
    return ShownTip();
}

} // namespace

class TestPaletteWindow : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QToolTip::hideText(); }

    void windowLook_data();
    void windowLook();
    void cells_data();
    void cells();
    void cellRectRejectsOtherNumbers();
    void overlaps_data();
    void overlaps();
    void paintedCellsAgreeWithTheHitTest_data();
    void paintedCellsAgreeWithTheHitTest();
    void everyDevicePixelTakesItsPaintedCell_data();
    void everyDevicePixelTakesItsPaintedCell();
    void tooltipNamesThePaintedCell_data();
    void tooltipNamesThePaintedCell();
    void fractionalPositionsTakeThePaintedCell_data();
    void fractionalPositionsTakeThePaintedCell();
    void clickNeedsPressAndReleaseOnOneCell_data();
    void clickNeedsPressAndReleaseOnOneCell();
    void tooltipFollowsThePointer();
    void keyboard_data();
    void keyboard();
    void focusFrameShows();
    void escapeCloses();
    void accessibleCells_data();
    void accessibleCells();
    void accessibleCellAtAPointIsThePaintedCell_data();
    void accessibleCellAtAPointIsThePaintedCell();
    void errorInAClickEndsTheProgram_data();
    void errorInAClickEndsTheProgram();
};

void TestPaletteWindow::windowLook_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    // Twips / 15: 11340 x 1890, 11340 x 705, 2190 x 6060.
    QTest::newRow("websafe") << PaletteKind::Websafe << "frmWebsafe"
                             << "Websafe" << QSize(756, 126);
    QTest::newRow("failsafe") << PaletteKind::Failsafe << "frmFailsafe"
                              << "Failsafe" << QSize(756, 47);
    QTest::newRow("javascript") << PaletteKind::JavaScript << "frmJavaScript"
                                << "JavaScript" << QSize(146, 404);
}

void TestPaletteWindow::windowLook() {
    QFETCH(PaletteKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    Palette p(kind);
    PaletteWindow& w = *p.window;
    QCOMPARE(w.objectName(), name);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.accessibleName(), caption);
    QVERIFY(w.isWindow());
    QCOMPARE(w.parentWidget(), nullptr);
    QCOMPARE(w.size(), client);
    QCOMPARE(w.minimumSize(), client);
    QCOMPARE(w.maximumSize(), client);
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // One widget paints every cell.
    QVERIFY(w.findChildren<QWidget*>().isEmpty());
}

void TestPaletteWindow::cells_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("rect"); // logical pixels
    QTest::addColumn<QString>("tip");
    QTest::addColumn<ColorRGB>("color");
    const auto ws = PaletteKind::Websafe;
    const auto fs = PaletteKind::Failsafe;
    const auto js = PaletteKind::JavaScript;
    QTest::newRow("websafe 6 at the top left")
        << ws << 6 << QRect(0, 0, 21, 21) << "#0000FF" << MakeRGB(0, 0, 255);
    QTest::newRow("websafe 1, black, at the bottom left")
        << ws << 1 << QRect(0, 105, 21, 21) << "#000000" << MakeRGB(0, 0, 0);
    QTest::newRow("websafe 31 at 9450, 1575 twips: bottom left of the sixth block")
        << ws << 31 << QRect(630, 105, 21, 21) << "#00FF00" << MakeRGB(0, 255, 0);
    QTest::newRow("websafe 37: red grows to the right")
        << ws << 37 << QRect(21, 105, 21, 21) << "#330000" << MakeRGB(51, 0, 0);
    QTest::newRow("websafe 216, white, at the top right")
        << ws << 216 << QRect(735, 0, 21, 21) << "#FFFFFF" << MakeRGB(255, 255, 255);
    QTest::newRow("failsafe 1") << fs << 1 << QRect(0, 0, 48, 47) << "#000000" << MakeRGB(0, 0, 0);
    QTest::newRow("failsafe 3 at 1416 twips")
        << fs << 3 << QRect(94, 0, 48, 47) << "#000080" << MakeRGB(0, 0, 128);
    QTest::newRow("failsafe 16 ends at the client edge")
        << fs << 16 << QRect(708, 0, 48, 47) << "#FFFFFF" << MakeRGB(255, 255, 255);
    QTest::newRow("javascript 1: 320 twips round to 21 like 315")
        << js << 1 << QRect(0, 0, 21, 21) << "aliceblue #F0F8FF" << MakeRGB(240, 248, 255);
    QTest::newRow("javascript 3, aqua")
        << js << 3 << QRect(42, 0, 21, 21) << "aqua #00FFFF" << MakeRGB(0, 255, 255);
    QTest::newRow("javascript 21, cyan: aqua's colour")
        << js << 21 << QRect(126, 40, 21, 21) << "cyan #00FFFF" << MakeRGB(0, 255, 255);
    QTest::newRow("javascript 57 at 2400 twips, 15 above its row")
        << js << 57 << QRect(0, 160, 21, 21) << "indigo #4B0082" << MakeRGB(75, 0, 130);
    QTest::newRow("javascript 58 in row 8 at 2415")
        << js << 58 << QRect(21, 161, 21, 21) << "ivory #FFFFF0" << MakeRGB(255, 255, 240);
    QTest::newRow("javascript 99 at 4215")
        << js << 99 << QRect(0, 281, 21, 21) << "olivedrab #6B8E23" << MakeRGB(107, 142, 35);
    QTest::newRow("javascript 120 at 5130")
        << js << 120 << QRect(0, 342, 21, 21) << "seagreen #2E8B57" << MakeRGB(46, 139, 87);
    QTest::newRow("javascript 140: the last row, cut at the client edge")
        << js << 140 << QRect(126, 383, 21, 21) << "yellowgreen #9ACD32" << MakeRGB(154, 205, 50);
}

// Each cell where it stands, its tooltip, and the colour a click on it gives the selected mark.
void TestPaletteWindow::cells() {
    QFETCH(PaletteKind, kind);
    QFETCH(int, cell);
    QFETCH(QRect, rect);
    QFETCH(QString, tip);
    QFETCH(ColorRGB, color);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    QCOMPARE(p.window->CellRect(cell), rect);
    QCOMPARE(p.window->CellTip(cell), tip);
    QCOMPARE(TipAt(*p.window, p.Middle(cell)), tip);
    p.Click(p.Middle(cell));
    QCOMPARE(p.hooks.given, QList<ColorRGB>{color});
    QVERIFY(p.window->isVisible());
}

void TestPaletteWindow::cellRectRejectsOtherNumbers() {
    for (PaletteKind kind :
         {PaletteKind::Websafe, PaletteKind::Failsafe, PaletteKind::JavaScript}) {
        const PaletteLayout& layout = LayoutOf(kind);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, CellRect(layout, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, CellRect(layout, layout.cellCount + 1));
    }
}

void TestPaletteWindow::overlaps_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell"); // 0: no cell there
    const auto fs = PaletteKind::Failsafe;
    const auto js = PaletteKind::JavaScript;
    QTest::newRow("failsafe: cell 1 alone") << fs << QPoint(46, 20) << 1;
    QTest::newRow("failsafe: seam of 1 and 2, 2 on top") << fs << QPoint(47, 20) << 2;
    QTest::newRow("failsafe: seam of 2 and 3, 3 on top") << fs << QPoint(94, 46) << 3;
    QTest::newRow("failsafe: 3 and 4 touch") << fs << QPoint(141, 0) << 3;
    QTest::newRow("failsafe: right of 3") << fs << QPoint(142, 0) << 4;
    QTest::newRow("failsafe: last pixel") << fs << QPoint(755, 46) << 16;
    QTest::newRow("javascript: cell 1 above row 1") << js << QPoint(0, 19) << 1;
    QTest::newRow("javascript: rows 0 and 1 overlap, 8 on top") << js << QPoint(20, 20) << 8;
    QTest::newRow("javascript: 50 over 43") << js << QPoint(0, 140) << 50;
    QTest::newRow("javascript: 57 raised over 50") << js << QPoint(0, 160) << 57;
    QTest::newRow("javascript: 57's right column over 50") << js << QPoint(20, 160) << 57;
    QTest::newRow("javascript: row 8 beside 57 is not raised") << js << QPoint(21, 160) << 51;
    QTest::newRow("javascript: top of 58") << js << QPoint(21, 161) << 58;
    QTest::newRow("javascript: 99 raised over 92") << js << QPoint(10, 281) << 99;
    QTest::newRow("javascript: 120 raised over 113") << js << QPoint(10, 342) << 120;
    QTest::newRow("javascript: seventh column up to the edge") << js << QPoint(145, 0) << 7;
    QTest::newRow("javascript: its cut-off part") << js << QPoint(146, 0) << 0;
    QTest::newRow("javascript: below the last row") << js << QPoint(10, 404) << 0;
}

// The hit test where cells overlap; a click there gives the colour of the cell it names. The click
// is on the first device pixel of the logical pixel: on a scaled screen the logical point itself
// may lie in a device pixel that the cell before paints.
void TestPaletteWindow::overlaps() {
    QFETCH(PaletteKind, kind);
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    QCOMPARE(p.window->CellAt(point), cell);
    if (cell == 0)
        return;
    ClickDevice(p.window.get(), DevicePoint(point, p.window->devicePixelRatioF()));
    QCOMPARE(p.hooks.given, QList<ColorRGB>{LayoutOf(kind).color(cell)});
}

void TestPaletteWindow::paintedCellsAgreeWithTheHitTest_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::newRow("websafe") << PaletteKind::Websafe;
    QTest::newRow("failsafe") << PaletteKind::Failsafe;
    QTest::newRow("javascript") << PaletteKind::JavaScript;
}

// Every device pixel of the window, at the screen's scale, shows the colour of the cell that the
// hit test finds there: the higher number on top wherever cells overlap, and no background
// anywhere.
void TestPaletteWindow::paintedCellsAgreeWithTheHitTest() {
    QFETCH(PaletteKind, kind);
    Palette p(kind);
    const QImage image = p.window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(image.size(), (QSizeF(p.window->size()) * ratio).toSize());
    const PaletteLayout& layout = LayoutOf(kind);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int cell = CellAtDevice(layout, QPoint(x, y), ratio);
            // QVERIFY2 would format its message for every pixel.
            if (cell == 0)
                QFAIL(qPrintable(QStringLiteral("no cell at %1,%2").arg(x).arg(y)));
            if (image.pixelColor(x, y) != ToQColor(layout.color(cell)))
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 is not cell %3").arg(x).arg(y).arg(cell)));
        }
    }
}

void TestPaletteWindow::everyDevicePixelTakesItsPaintedCell_data() {
    paintedCellsAgreeWithTheHitTest_data();
}

// A click on any device pixel, with the positions Qt makes from the window system's, gives the
// colour painted on that pixel: also on the last device pixel of a cell, which a position rounded
// to a logical pixel places in the next cell.
void TestPaletteWindow::everyDevicePixelTakesItsPaintedCell() {
    QFETCH(PaletteKind, kind);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    const QImage image = p.window->grab().toImage();
#ifdef KROMVI_SLOW_BUILD
    // Under the sanitizers every pixel takes a minute at scale 2: every third pixel of each row,
    // shifted by one on the next row, still visits every row and every column.
    constexpr int stride = 3;
#else
    constexpr int stride = 1;
#endif
    for (int y = 0; y < image.height(); ++y) {
        for (int x = y % stride; x < image.width(); x += stride) {
            p.hooks.given.clear();
            ClickDevice(p.window.get(), QPoint(x, y));
            const QColor painted = image.pixelColor(x, y);
            if (p.hooks.given.size() != 1 || ToQColor(p.hooks.given.first()) != painted)
                QFAIL(qPrintable(
                    QStringLiteral("device pixel %1,%2 painted %3 took %4")
                        .arg(x)
                        .arg(y)
                        .arg(painted.name(), p.hooks.given.isEmpty()
                                                 ? QStringLiteral("nothing")
                                                 : ToQColor(p.hooks.given.first()).name())));
        }
    }
}

void TestPaletteWindow::tooltipNamesThePaintedCell_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<bool>("alongRow"); // a row through the first cells, else a column
    QTest::newRow("websafe row") << PaletteKind::Websafe << true;
    QTest::newRow("websafe column") << PaletteKind::Websafe << false;
    QTest::newRow("failsafe row") << PaletteKind::Failsafe << true;
    QTest::newRow("javascript row") << PaletteKind::JavaScript << true;
    QTest::newRow("javascript column") << PaletteKind::JavaScript << false;
}

// The pointer moves device pixel by device pixel across the cells; wherever it rests, the tooltip
// names a cell of the colour painted under it.
void TestPaletteWindow::tooltipNamesThePaintedCell() {
    QFETCH(PaletteKind, kind);
    QFETCH(bool, alongRow);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    const QImage image = p.window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const PaletteLayout& layout = LayoutOf(kind);
    QMultiHash<QRgb, QString> tips;
    for (int cell = 1; cell <= layout.cellCount; ++cell)
        tips.insert(ToQColor(layout.color(cell)).rgb(), layout.tip(cell));
    const int across = qFloor(10 * ratio); // inside the first row or column of cells
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QPoint device = alongRow ? QPoint(i, across) : QPoint(across, i);
        SendDeviceMouse(p.window.get(), QEvent::MouseMove, device, Qt::NoButton, Qt::NoButton);
        const QPoint rounded = (QPointF(device) / ratio).toPoint();
        const QString shown = TipAt(*p.window, rounded);
        const QRgb painted = image.pixel(device);
        if (!tips.values(painted).contains(shown))
            QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 painted %3, tip \"%4\"")
                                 .arg(device.x())
                                 .arg(device.y())
                                 .arg(QColor(painted).name(), shown)));
    }
}

void TestPaletteWindow::fractionalPositionsTakeThePaintedCell_data() {
    tooltipNamesThePaintedCell_data();
}

// Native Wayland gives the pointer's position in fractions of a pixel: anywhere inside a device
// pixel, up to its far edge, the click takes and the tooltip names the cell painted on that
// pixel, never its neighbour.
void TestPaletteWindow::fractionalPositionsTakeThePaintedCell() {
    QFETCH(PaletteKind, kind);
    QFETCH(bool, alongRow);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    const QImage image = p.window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const PaletteLayout& layout = LayoutOf(kind);
    QMultiHash<QRgb, QString> tips;
    for (int cell = 1; cell <= layout.cellCount; ++cell)
        tips.insert(ToQColor(layout.color(cell)).rgb(), layout.tip(cell));
    const int across = qFloor(10 * ratio);
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QPoint device = alongRow ? QPoint(i, across) : QPoint(across, i);
        const QRgb painted = image.pixel(device);
        // From the half on, rounding took the next pixel; 0.99 is the far edge.
        for (const qreal fraction : {0.5, 0.99}) {
            const QPointF at = QPointF(device) + QPointF(fraction, fraction);
            p.hooks.given.clear();
            ClickDevice(p.window.get(), at);
            SendDeviceMouse(p.window.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            const QString shown = TipAt(*p.window, (at / ratio).toPoint());
            const QString taken =
                p.hooks.given.size() == 1 ? ToQColor(p.hooks.given.first()).name() : "nothing";
            if (taken != QColor(painted).name() || !tips.values(painted).contains(shown))
                QFAIL(qPrintable(QStringLiteral("%1,%2 on painted %3 took %4, tip \"%5\"")
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(QColor(painted).name(), taken, shown)));
        }
    }
}

void TestPaletteWindow::clickNeedsPressAndReleaseOnOneCell_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("cell"); // 0: nothing is given
    QTest::newRow("moved within cell 1") << Qt::LeftButton << QPoint(2, 2) << QPoint(18, 17) << 1;
    QTest::newRow("released on cell 2") << Qt::LeftButton << QPoint(2, 2) << QPoint(30, 2) << 0;
    QTest::newRow("released outside") << Qt::LeftButton << QPoint(2, 2) << QPoint(200, 2) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(2, 2) << QPoint(2, 2) << 0;
}

void TestPaletteWindow::clickNeedsPressAndReleaseOnOneCell() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, cell);
    Palette p(PaletteKind::JavaScript);
    QVERIFY(p.ShowActive());
    QTest::mousePress(p.window.get(), button, {}, press);
    QTest::mouseMove(p.window.get(), release);
    QTest::mouseRelease(p.window.get(), button, {}, release);
    const QList<ColorRGB> expected =
        cell == 0 ? QList<ColorRGB>{}
                  : QList<ColorRGB>{LayoutOf(PaletteKind::JavaScript).color(cell)};
    QCOMPARE(p.hooks.given, expected);
}

// The pointer moves as a person's would; Qt's own tooltip timer asks the window for the text.
void TestPaletteWindow::tooltipFollowsThePointer() {
    Palette p(PaletteKind::JavaScript);
    QVERIFY(p.ShowActive());
    QTest::mouseMove(p.window.get(), p.Middle(1));
    QTRY_COMPARE(ShownTip(), QStringLiteral("aliceblue #F0F8FF"));
    QTest::mouseMove(p.window.get(), p.Middle(2));
    QTRY_COMPARE(ShownTip(), QStringLiteral("antiquewhite #FAEBD7"));
    // Where 57 stands over 50, the tip names 57.
    QTest::mouseMove(p.window.get(), QPoint(0, 160));
    QTRY_COMPARE(ShownTip(), QStringLiteral("indigo #4B0082"));
    // Asked where no cell is, the window takes the tip away.
    TipAt(*p.window, QPoint(146, 10));
    QTRY_COMPARE(ShownTip(), QString());
}

void TestPaletteWindow::keyboard_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QString>("keys"); // L R U D for the arrows, E Enter, S Space
    QTest::addColumn<int>("focus");
    QTest::addColumn<QList<ColorRGB>>("given");
    const auto ws = PaletteKind::Websafe;
    const auto fs = PaletteKind::Failsafe;
    const auto js = PaletteKind::JavaScript;
    const QList<ColorRGB> none;
    QTest::newRow("websafe: the first key shows the top left cell") << ws << "R" << 6 << none;
    QTest::newRow("websafe: Enter before any frame only shows it") << ws << "E" << 6 << none;
    QTest::newRow("websafe: Enter takes the framed cell")
        << ws << "EE" << 6 << QList<ColorRGB>{MakeRGB(0, 0, 255)};
    QTest::newRow("websafe: right is more red") << ws << "RR" << 42 << none;
    QTest::newRow("websafe: down is less blue") << ws << "RD" << 5 << none;
    QTest::newRow("websafe: edges hold") << ws << "RULLUU" << 6 << none;
    QTest::newRow("websafe: into the next block and Space")
        << ws << "RRRRRRRDDDDDS" << 7 << QList<ColorRGB>{MakeRGB(0, 51, 0)};
    QTest::newRow("failsafe: along the row") << fs << "RRR" << 3 << none;
    QTest::newRow("failsafe: no rows above or below") << fs << "RRRUD" << 3 << none;
    QTest::newRow("failsafe: Enter") << fs << "RRRE" << 3 << QList<ColorRGB>{MakeRGB(0, 0, 128)};
    QTest::newRow("javascript: down eight rows to the raised cell")
        << js << "DDDDDDDDD" << 57 << none;
    QTest::newRow("javascript: up from the raised cell") << js << "DDDDDDDDDU" << 50 << none;
    QTest::newRow("javascript: right of the raised cell") << js << "DDDDDDDDDR" << 58 << none;
    QTest::newRow("javascript: down from beside it") << js << "DDDDDDDDRD" << 58 << none;
    QTest::newRow("javascript: the cut-off seventh column is the last")
        << js << "RRRRRRRR" << 7 << none;
    QTest::newRow("javascript: the last row holds")
        << js << QString(25, QLatin1Char('D')) << 134 << none;
    QTest::newRow("javascript: Space on the first cell")
        << js << "DS" << 1 << QList<ColorRGB>{MakeRGB(240, 248, 255)};
}

void TestPaletteWindow::keyboard() {
    QFETCH(PaletteKind, kind);
    QFETCH(QString, keys);
    QFETCH(int, focus);
    QFETCH(QList<ColorRGB>, given);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    for (QChar key : keys) {
        const Qt::Key qtKey = key == 'L'   ? Qt::Key_Left
                              : key == 'R' ? Qt::Key_Right
                              : key == 'U' ? Qt::Key_Up
                              : key == 'D' ? Qt::Key_Down
                              : key == 'E' ? Qt::Key_Return
                                           : Qt::Key_Space;
        QTest::keyClick(p.window.get(), qtKey);
    }
    QCOMPARE(p.window->FocusCell(), focus);
    QVERIFY(p.window->FocusFrameShown());
    QCOMPARE(p.hooks.given, given);
}

// The frame shows on the keyboard's cell as black and white rings around the cell's colour, and
// goes when the mouse takes over.
void TestPaletteWindow::focusFrameShows() {
    Palette p(PaletteKind::JavaScript);
    QVERIFY(p.ShowActive());
    const auto shown = [&p](QPoint at) {
        const QImage image = p.window->grab().toImage();
        // The first device pixel of the logical pixel, where the window paints its cells.
        return image.pixelColor(DevicePoint(at, image.devicePixelRatio()));
    };
    const QRect cell9 = p.window->CellRect(9); // 21, 20 .. 41, 40
    QTest::keyClick(p.window.get(), Qt::Key_Down);
    QTest::keyClick(p.window.get(), Qt::Key_Down);
    QTest::keyClick(p.window.get(), Qt::Key_Right);
    QCOMPARE(p.window->FocusCell(), 9);
    QCOMPARE(shown(cell9.topLeft()), QColor(Qt::black));
    QCOMPARE(shown(cell9.bottomRight()), QColor(Qt::black));
    QCOMPARE(shown(cell9.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    QCOMPARE(shown(cell9.center()), QColor(0xFF, 0xEB, 0xCD)); // blanchedalmond, as before

    p.Click(p.Middle(10));
    QCOMPARE(p.window->FocusCell(), 10);
    QVERIFY(!p.window->FocusFrameShown());
    QCOMPARE(shown(cell9.topLeft()), QColor(0xFF, 0xEB, 0xCD));
    // The next key shows the frame where the click was, and moves from there.
    QTest::keyClick(p.window.get(), Qt::Key_Right);
    QCOMPARE(p.window->FocusCell(), 10);
    QVERIFY(p.window->FocusFrameShown());
    QTest::keyClick(p.window.get(), Qt::Key_Right);
    QCOMPARE(p.window->FocusCell(), 11);
}

void TestPaletteWindow::escapeCloses() {
    Palette p(PaletteKind::Failsafe);
    QVERIFY(p.ShowActive());
    QVERIFY(!p.window->IsClosing());
    QTest::keyClick(p.window.get(), Qt::Key_Escape);
    QVERIFY(!p.window->isVisible());
    QVERIFY(p.window->IsClosing());
    QVERIFY(p.hooks.given.isEmpty());
}

void TestPaletteWindow::accessibleCells_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("websafe 6") << PaletteKind::Websafe << 6 << "#0000FF";
    QTest::newRow("failsafe 3") << PaletteKind::Failsafe << 3 << "#000080";
    QTest::newRow("javascript 1") << PaletteKind::JavaScript << 1 << "aliceblue #F0F8FF";
    QTest::newRow("javascript 57, raised") << PaletteKind::JavaScript << 57 << "indigo #4B0082";
}

// A screen reader sees every cell as a button named by its tooltip, where it shows on the screen;
// pressing it takes the colour, and the keyboard's cell is the focused one.
void TestPaletteWindow::accessibleCells() {
    QFETCH(PaletteKind, kind);
    QFETCH(int, cell);
    QFETCH(QString, name);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(p.window.get());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), LayoutOf(kind).caption);
    QCOMPARE(window->childCount(), LayoutOf(kind).cellCount);

    QAccessibleInterface* child = window->child(cell - 1);
    QVERIFY(child && child->isValid());
    QCOMPARE(child->text(QAccessible::Name), name);
    QCOMPARE(child->text(QAccessible::Description), name);
    QCOMPARE(child->role(), QAccessible::Button);
    QCOMPARE(child->parent(), window);
    QCOMPARE(window->indexOfChild(child), cell - 1);
    QCOMPARE(window->child(cell - 1), child); // the same object each time
    const QRect onScreen = child->rect();
    QCOMPARE(onScreen.size(), VisibleCellRect(LayoutOf(kind), cell).size());
    QCOMPARE(window->childAt(onScreen.center().x(), onScreen.center().y()), child);

    QVERIFY(!child->state().focused);
    // Walk the keyboard there: the first key shows the top left cell, then by arrows.
    QTest::keyClick(p.window.get(), Qt::Key_Right);
    while (p.window->FocusCell() != cell) {
        const QRect at = p.window->CellRect(p.window->FocusCell());
        const QRect to = p.window->CellRect(cell);
        const Qt::Key key = to.left() > at.left()   ? Qt::Key_Right
                            : to.left() < at.left() ? Qt::Key_Left
                            : to.top() > at.top()   ? Qt::Key_Down
                                                    : Qt::Key_Up;
        const int before = p.window->FocusCell();
        QTest::keyClick(p.window.get(), key);
        QVERIFY(p.window->FocusCell() != before);
    }
    QVERIFY(child->state().focused);
    QCOMPARE(window->focusChild(), child);

    QAccessibleActionInterface* actions = child->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(p.hooks.given, QList<ColorRGB>{LayoutOf(kind).color(cell)});
}

void TestPaletteWindow::accessibleCellAtAPointIsThePaintedCell_data() {
    paintedCellsAgreeWithTheHitTest_data();
}

// A screen reader asks for the cell at a point of the screen in logical pixels: it gets the cell
// painted on the device pixel that holds the point, as a click there would.
void TestPaletteWindow::accessibleCellAtAPointIsThePaintedCell() {
    QFETCH(PaletteKind, kind);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    const QImage image = p.window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(p.window.get());
    QVERIFY(window);
    const QPoint origin = p.window->mapToGlobal(QPoint(0, 0));
    // What is wrong at a point, or nothing.
    const auto wrongAt = [&](QPoint logical) -> QString {
        const QPoint device(qFloor(logical.x() * ratio + 0.001),
                            qFloor(logical.y() * ratio + 0.001));
        const QColor painted = image.pixelColor(device);
        const QAccessibleInterface* child =
            window->childAt(origin.x() + logical.x(), origin.y() + logical.y());
        const QString name = child ? child->text(QAccessible::Name) : QStringLiteral("nothing");
        if (child && name.endsWith(painted.name(), Qt::CaseInsensitive))
            return {};
        return QStringLiteral("logical %1,%2 on painted %3 is \"%4\"")
            .arg(logical.x())
            .arg(logical.y())
            .arg(painted.name(), name);
    };
    const QSize size = p.window->size();
    for (int x = 0; x < size.width(); ++x) {
        if (const QString wrong = wrongAt(QPoint(x, 10)); !wrong.isEmpty())
            QFAIL(qPrintable(wrong));
    }
    for (int y = 0; y < size.height(); ++y) {
        if (const QString wrong = wrongAt(QPoint(10, y)); !wrong.isEmpty())
            QFAIL(qPrintable(wrong));
    }
    QCOMPARE(window->childAt(origin.x() + size.width(), origin.y()), nullptr);
}

void TestPaletteWindow::errorInAClickEndsTheProgram_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::newRow("websafe") << PaletteKind::Websafe;
    QTest::newRow("failsafe, guarded like the others") << PaletteKind::Failsafe;
    QTest::newRow("javascript") << PaletteKind::JavaScript;
}

void TestPaletteWindow::errorInAClickEndsTheProgram() {
    QFETCH(PaletteKind, kind);
    Palette p(kind);
    QVERIFY(p.ShowActive());
    p.hooks.slidersFail = true;
    p.Click(p.Middle(3));
    QCOMPARE(p.hooks.fatalMessages, 1);
    QCOMPARE(p.hooks.unloadAllCalls, 1);
    QVERIFY(p.core.IsClosing);
    // The keyboard's way in is guarded too; the message shows once per run.
    QTest::keyClick(p.window.get(), Qt::Key_Return);
    QTest::keyClick(p.window.get(), Qt::Key_Return);
    QCOMPARE(p.hooks.fatalMessages, 1);
    QCOMPARE(p.hooks.unloadAllCalls, 2);
}

QTEST_MAIN(TestPaletteWindow)
#include "test_palette_window.moc"
