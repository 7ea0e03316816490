// The colour bar on the main window: what the refresh paints into it, and what a mouse click on a
// cell does to the sliders, the selected mark and the clipboard. The cell geometry and the scale
// itself are tested with the bar alone and in the core.

#include "shell/main_window/color_bar.h"
#include "window_fixture.h"

#include <QImage>
#include <QRadioButton>
#include <QtTest>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::ColorRGB)

namespace {

// The colour shown in a cell, read from the widget as painted. The cell's left column is its own:
// the cell before it ends there at the latest and is painted underneath, the next one starts at
// least two pixels further right.
QColor Shown(const QImage& image, int cell) {
    const QRect rect = ColorBarView::CellRect(cell);
    return image.pixelColor(rect.left(), rect.center().y());
}

QPoint CellPoint(int cell) {
    const QRect rect = ColorBarView::CellRect(cell);
    return QPoint(rect.left(), rect.center().y());
}

void MoveSliders(WindowFixture& f, const ColorRGB& c) {
    f.ui().hsbRed->setValue(c.Red);
    f.ui().hsbGreen->setValue(c.Green);
    f.ui().hsbBlue->setValue(c.Blue);
}

QColor ToQColor(const ColorRGB& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

} // namespace

class TestFrmMainColorBar : public QObject {
    Q_OBJECT

  private slots:
    void barReplacesThePlaceholder();
    void paintedScale_data();
    void paintedScale();
    void clickOnACell_data();
    void clickOnACell();
};

void TestFrmMainColorBar::barReplacesThePlaceholder() {
    WindowFixture f;
    QVERIFY(f.Load());
    const auto bars = f.window->findChildren<QWidget*>(QStringLiteral("lblColorBar"));
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars.first(), f.ui().lblColorBar);
    QCOMPARE(f.ui().lblColorBar->parentWidget(), f.ui().client);
    QCOMPARE(f.ui().lblColorBar->geometry(), ColorBarView::BarGeometry());
    // One widget paints all the cells.
    QVERIFY(f.ui().lblColorBar->findChildren<QWidget*>().isEmpty());
}

void TestFrmMainColorBar::paintedScale_data() {
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<int>("cell");
    QTest::addColumn<ColorRGB>("painted");
    const ColorRGB red = MakeRGB(255, 0, 0);
    QTest::newRow("red, cell 1: red itself") << red << 1 << red;
    QTest::newRow("red, cell 100") << red << 100 << MakeRGB(255, 99, 99);
    QTest::newRow("red, cell 256: white") << red << 256 << MakeRGB(255, 255, 255);
    const ColorRGB c = MakeRGB(100, 150, 200);
    QTest::newRow("100,150,200, cell 1") << c << 1 << MakeRGB(0, 50, 100);
    QTest::newRow("100,150,200, cell 101: the colour") << c << 101 << c;
    QTest::newRow("100,150,200, cell 156: blue full") << c << 156 << MakeRGB(155, 205, 255);
    QTest::newRow("100,150,200, cell 200") << c << 200 << MakeRGB(199, 249, 255);
    QTest::newRow("100,150,200, cell 256") << c << 256 << MakeRGB(255, 255, 255);
    const ColorRGB grey = MakeRGB(90, 90, 90);
    QTest::newRow("grey, cell 1: black") << grey << 1 << MakeRGB(0, 0, 0);
    QTest::newRow("grey, cell 129") << grey << 129 << MakeRGB(128, 128, 128);
    QTest::newRow("grey, cell 256") << grey << 256 << MakeRGB(255, 255, 255);
}

// The colour arrives through the sliders, as the user's does; the bar as painted is read back.
void TestFrmMainColorBar::paintedScale() {
    QFETCH(ColorRGB, color);
    QFETCH(int, cell);
    QFETCH(ColorRGB, painted);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    // Start away from the colour, so that the bar must be repainted to show it.
    f.ui().optColor[4]->click();
    MoveSliders(f, color);

    const QImage image = f.ui().lblColorBar->grab().toImage();
    QCOMPARE(Shown(image, cell), ToQColor(painted));
    QCOMPARE(f.core().ColorBarLevels[cell], painted);
}

void TestFrmMainColorBar::clickOnACell_data() {
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<int>("cell");
    QTest::addColumn<ColorRGB>("after");
    QTest::addColumn<QString>("copied"); // empty: nothing moves and nothing is copied
    const ColorRGB c = MakeRGB(100, 150, 200);
    // All three from the bar of 100,150,200, though the red slider's refresh repaints the bar
    // with 0,150,200 before green moves.
    QTest::newRow("cell 1 of 100,150,200") << c << 1 << MakeRGB(0, 50, 100) << "#003264";
    QTest::newRow("cell m + 1: the colour itself") << c << 101 << c << "";
    QTest::newRow("cell 156 of 100,150,200") << c << 156 << MakeRGB(155, 205, 255) << "#9BCDFF";
    QTest::newRow("cell 2 of red") << MakeRGB(255, 0, 0) << 2 << MakeRGB(255, 1, 1) << "#FF0101";
    QTest::newRow("cell 5 of red: its left column lies over cell 4's last")
        << MakeRGB(255, 0, 0) << 5 << MakeRGB(255, 4, 4) << "#FF0404";
    QTest::newRow("cell 256: white")
        << MakeRGB(255, 0, 0) << 256 << MakeRGB(255, 255, 255) << "#FFFFFF";
}

void TestFrmMainColorBar::clickOnACell() {
    QFETCH(ColorRGB, color);
    QFETCH(int, cell);
    QFETCH(ColorRGB, after);
    QFETCH(QString, copied);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.ui().optColor[2]->click();
    MoveSliders(f, color);
    f.Tick(3);
    const QStringList copiesBefore = f.platform.clipboardHistory;

    QTest::mouseClick(f.ui().lblColorBar, Qt::LeftButton, {}, CellPoint(cell));

    QCOMPARE(f.Sliders(), after);
    QCOMPARE(f.core().CurrentColors[2], after);
    QCOMPARE(f.core().CurrentColors[1], DefaultPalette()[1]);
    QCOMPARE(f.ui().picSample[2]->color(), ToQColor(after));
    // The bar now shows the new colour's scale.
    QCOMPARE(f.core().ColorBarLevels, ColorBarScale(after.Red, after.Green, after.Blue));

    // The autocopy follows at the third tick, as after any slider move.
    f.Tick(2);
    QCOMPARE(f.platform.clipboardHistory, copiesBefore);
    f.Tick();
    if (copied.isEmpty()) {
        QCOMPARE(f.platform.clipboardHistory, copiesBefore);
    } else {
        QCOMPARE(f.platform.clipboardHistory, copiesBefore + QStringList{copied});
        QCOMPARE(f.platform.clipboard, std::optional<QString>(copied));
    }
}

QTEST_MAIN(TestFrmMainColorBar)
#include "test_frm_main_color_bar.moc"
