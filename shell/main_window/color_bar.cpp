#include "color_bar.h"

#include "core/notation.h"
#include "shell/shared/device_pixels.h"
#include "shell/shared/twips.h"

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace kromvi {
namespace {

constexpr int BarLeftTwips = 150;
constexpr int BarTopTwips = 1980;
constexpr int CellWidthTwips = 45;
constexpr int CellHeightTwips = 195;

constexpr int CellWidth = CellWidthTwips / TwipsPerPixel;
constexpr int CellHeight = CellHeightTwips / TwipsPerPixel;

// Left edge of a cell in pixels from the bar's left edge: the integer nearest to 43 * d / 15.
// 43 * d / 15 never lies exactly halfway between two integers, so rounding half up is exact.
constexpr int CellOffset(int cell) {
    const int d = cell - 1;
    return (2 * 43 * d + 15) / 30;
}

static_assert(CellOffset(1) == 0);
static_assert(BarLeftTwips + TwipsPerPixel * CellOffset(ColorBarCells) == 11115);

constexpr int BarWidth = CellOffset(ColorBarCells) + CellWidth;

} // namespace

ColorBarView::ColorBarView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lblColorBar"));
    setFixedSize(BarGeometry().size());
    setMouseTracking(true);
}

QRect ColorBarView::BarGeometry() {
    return QRect(BarLeftTwips / TwipsPerPixel, BarTopTwips / TwipsPerPixel, BarWidth, CellHeight);
}

QRect ColorBarView::CellRect(int cell) {
    if (cell < 1 || cell > ColorBarCells)
        throw std::out_of_range("colour bar cell");
    return QRect(CellOffset(cell), 0, CellWidth, CellHeight);
}

int ColorBarView::CellAt(QPoint point) {
    if (point.y() < 0 || point.y() >= CellHeight)
        return 0;
    // From the last cell down: the first cell that holds the point is the one drawn on top.
    for (int cell = ColorBarCells; cell >= 1; --cell) {
        const int left = CellOffset(cell);
        if (point.x() >= left + CellWidth)
            return 0; // right of this cell, and every earlier cell ends no further right
        if (point.x() >= left)
            return cell;
    }
    return 0;
}

QRect ColorBarView::DeviceCellRect(int cell, qreal ratio) {
    return DeviceRect(CellRect(cell), ratio);
}

int ColorBarView::CellAtDevice(QPoint device, qreal ratio) {
    if (device.y() < 0 || device.y() >= DeviceEdge(CellHeight, ratio))
        return 0;
    // As CellAt, on the rectangles that are painted.
    for (int cell = ColorBarCells; cell >= 1; --cell) {
        const QRect r = DeviceCellRect(cell, ratio);
        if (device.x() > r.right())
            return 0;
        if (device.x() >= r.left())
            return cell;
    }
    return 0;
}

void ColorBarView::PaintCells(QPainter& painter, const ColorBar& levels) {
    // The cells are written into one image of device pixels and the image is drawn once: 256
    // fillRect calls cost about ten times as much, on every slider step. The cells go in one pixel
    // row, each on the device pixels the hit test gives it, later cells over earlier ones, and the
    // row is copied down the bar's height.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int width = DeviceEdge(BarWidth, ratio);
    const int height = DeviceEdge(CellHeight, ratio);
    QImage image(width, height, QImage::Format_RGB32);
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int cell = 1; cell <= ColorBarCells; ++cell) {
        const ColorRGB& c = levels[cell];
        const QRect r = DeviceCellRect(cell, ratio);
        std::fill(row + r.left(), row + r.left() + r.width(), qRgb(c.Red, c.Green, c.Blue));
    }
    for (int y = 1; y < height; ++y)
        std::copy(row, row + width, reinterpret_cast<QRgb*>(image.scanLine(y)));

    painter.save();
    PaintInDevicePixels(painter, QSize(BarWidth, CellHeight));
    painter.drawImage(QPoint(0, 0), image);
    painter.restore();
}

void ColorBarView::PaintColorBar(const ColorBar& levels) {
    levels_ = levels;
    update();
    if (hoveredCell_ != 0)
        DescribeCell(hoveredCell_);
}

void ColorBarView::DescribeCell(int cell) {
    hoveredCell_ = cell;
    QString description;
    if (cell != 0) {
        const ColorRGB& c = levels_[cell];
        description =
            QStringLiteral("Cell %1 of %2: %3")
                .arg(cell)
                .arg(ColorBarCells)
                .arg(QString::fromStdString(ColorCodeText(HTMLHex, c.Red, c.Green, c.Blue)));
    }
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void ColorBarView::mouseMoveEvent(QMouseEvent* event) {
    const int cell = CellUnder(*event);
    if (cell != hoveredCell_)
        DescribeCell(cell);
    QWidget::mouseMoveEvent(event);
}

void ColorBarView::leaveEvent(QEvent* event) {
    DescribeCell(0);
    QWidget::leaveEvent(event);
}

void ColorBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCells(painter, levels_);
}

int ColorBarView::CellUnder(const QMouseEvent& event) const {
    // Where the bar's edge falls inside a device pixel, that pixel is not the bar's.
    const QPoint device = DevicePosition(event, *this);
    return DeviceArea(*this).contains(device) ? CellAtDevice(device, devicePixelRatioF()) : 0;
}

void ColorBarView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressedCell_ = CellUnder(*event);
    event->accept();
}

void ColorBarView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = pressedCell_;
    pressedCell_ = 0;
    if (cell != 0 && CellUnder(*event) == cell)
        emit cellClicked(cell);
}

void ColorBarView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no second click: applying a cell twice is not the
    // same as applying it once when the cell's colour reaches 255 in some channel, because the
    // new colour's bar differs from the old one.
    pressedCell_ = 0;
    event->accept();
}

} // namespace kromvi
