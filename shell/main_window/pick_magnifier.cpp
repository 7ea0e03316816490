#include "pick_magnifier.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kromvi {
namespace {

constexpr int Margin = 6; // logical pixels around the magnified square

// What lies off the screen: grey with dark diagonal lines.
QRgb OffScreen(int x, int y) {
    return (x + y) % 6 == 0 ? qRgb(96, 96, 96) : qRgb(128, 128, 128);
}

// A ring `thickness` device pixels wide just outside `inside`.
void Frame(QPainter& painter, const QRect& inside, int thickness, const QColor& color) {
    const QRect outside = inside.adjusted(-thickness, -thickness, thickness, thickness);
    painter.fillRect(QRect(outside.left(), outside.top(), outside.width(), thickness), color);
    painter.fillRect(QRect(outside.left(), inside.bottom() + 1, outside.width(), thickness), color);
    painter.fillRect(QRect(outside.left(), inside.top(), thickness, inside.height()), color);
    painter.fillRect(QRect(inside.right() + 1, inside.top(), thickness, inside.height()), color);
}

} // namespace

PickMagnifier::PickMagnifier(const QColor& designColor, QWidget* parent)
    : QWidget(parent), color_(designColor) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PickMagnifier::SetColor(PackedColor color) {
    const ColorRGB c = Unpack(color);
    const QColor next(c.Red, c.Green, c.Blue);
    if (next == color_)
        return;
    color_ = next;
    update();
}

void PickMagnifier::SetPixels(const QImage& around) {
    if (around.isNull() && around_.isNull())
        return;
    around_ = around;
    magnified_ = QImage();
    update();
}

const QImage& PickMagnifier::Magnified(int factor) {
    const int side = around_.width() * factor;
    if (magnified_.width() == side)
        return magnified_;
    // Each screen pixel becomes a square of whole device pixels, nothing smoothed: each row of
    // the screen is widened once, then copied down.
    magnified_ = QImage(side, side, QImage::Format_RGB32);
    const QImage source = around_.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < source.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        const bool offScreen =
            std::any_of(in, in + source.width(), [](QRgb p) { return qAlpha(p) == 0; });
        for (int y = row * factor; y < (row + 1) * factor; ++y) {
            auto* out = reinterpret_cast<QRgb*>(magnified_.scanLine(y));
            if (y > row * factor && !offScreen) {
                const auto* above = reinterpret_cast<const QRgb*>(magnified_.constScanLine(y - 1));
                std::copy(above, above + side, out);
                continue;
            }
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = in[x / factor];
                out[x] = qAlpha(pixel) == 0 ? OffScreen(x, y) : (pixel | 0xFF000000u);
            }
        }
    }
    return magnified_;
}

PickMagnifier::Zoom PickMagnifier::ZoomFor(int pixelsAcross) const {
    if (pixelsAcross <= 0)
        return {};
    const qreal ratio = devicePixelRatioF();
    const int margin = static_cast<int>(std::ceil(Margin * ratio));
    const int height = static_cast<int>(std::floor(this->height() * ratio));
    const int width = static_cast<int>(std::floor(this->width() * ratio));
    const int room = std::min(height, width / 2) - 2 * margin;
    const int factor = room / pixelsAcross;
    if (factor < 1)
        return {};
    const int side = factor * pixelsAcross;
    return {QRect(width - margin - side, (height - side) / 2, side, side), factor};
}

void PickMagnifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    if (around_.isNull())
        return;
    const Zoom zoom = ZoomFor(around_.width());
    if (zoom.factor == 0)
        return;

    // Drawn in device pixels, so that every screen pixel is a whole square and no edge blurs.
    const qreal ratio = devicePixelRatioF();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    const QRect area = zoom.area;
    painter.drawImage(area.topLeft(), Magnified(zoom.factor));

    // Frames as thick as a logical pixel, outside what they frame: black round the square, and
    // black inside white round the picked pixel, visible on any colour.
    const int line = std::max(1, qRound(ratio));
    const int centre = around_.width() / 2;
    const QRect picked(area.left() + centre * zoom.factor, area.top() + centre * zoom.factor,
                       zoom.factor, zoom.factor);
    Frame(painter, area, line, Qt::black);
    Frame(painter, picked.adjusted(-line, -line, line, line), line, Qt::white);
    Frame(painter, picked, line, Qt::black);
}

} // namespace kromvi
