#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace kromvi {

// On a scaled screen a logical pixel spans one and a half or two device pixels, and Qt hands a
// widget its mouse positions rounded to whole logical pixels: a hit test on them is a device pixel
// off the picture at about every border. So cells are painted as rectangles of whole device
// pixels and hit-tested with the device pixel under the pointer, both from these helpers. Painted
// edges go to the nearest device pixel edge; a pointer position lies in the device pixel that
// holds it, which flooring finds (rounding would take the next pixel from its middle on).

// A logical coordinate on the device: the nearest device pixel edge.
inline int DeviceEdge(qreal logical, qreal ratio) {
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

// The first device pixel of a logical pixel.
inline QPoint DevicePoint(QPointF logical, qreal ratio) {
    return QPoint(DeviceEdge(logical.x(), ratio), DeviceEdge(logical.y(), ratio));
}

// The device pixel that holds a pointer position: X11 gives whole device pixels, native Wayland
// fractions of one (x = 10.5 at 1.5 is device 15.75, in pixel 15). The small tolerance keeps a
// whole device position that came back through the division by the ratio in its own pixel.
inline QPoint DevicePixel(QPointF logical, qreal ratio) {
    const auto floor = [ratio](qreal v) { return static_cast<int>(std::floor(v * ratio + 0.001)); };
    return QPoint(floor(logical.x()), floor(logical.y()));
}

// A rectangle of logical pixels as whole device pixels: each edge to its nearest device edge, so
// that neighbours that touch in logical pixels still touch, with no gap and no overlap.
inline QRect DeviceRect(const QRect& logical, qreal ratio) {
    const int left = DeviceEdge(logical.left(), ratio);
    const int top = DeviceEdge(logical.top(), ratio);
    const int right = DeviceEdge(logical.left() + logical.width(), ratio);
    const int bottom = DeviceEdge(logical.top() + logical.height(), ratio);
    return QRect(left, top, right - left, bottom - top);
}

// Where a widget's device pixels begin inside its window.
inline QPoint DeviceOrigin(const QWidget& widget) {
    return DevicePoint(widget.mapTo(widget.window(), QPointF(0, 0)), widget.devicePixelRatioF());
}

// The device pixels a widget covers on the screen, counted from its device origin: its edges in
// the window, each on the nearest device pixel edge.
inline QRect DeviceArea(const QWidget& widget) {
    const QRect inWindow(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    return DeviceRect(inWindow, widget.devicePixelRatioF()).translated(-DeviceOrigin(widget));
}

// The device pixel under a mouse event, counted from the widget's device origin. Qt keeps the
// event's position in its window unrounded (the window system's device position divided by the
// ratio), while the widget's own position is rounded. An event made by the program itself may
// carry no window position of its own; its widget position, a whole logical pixel, is taken then,
// as the first device pixel of that logical pixel.
inline QPoint DevicePosition(const QMouseEvent& event, const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    const QPointF inWindow = event.scenePosition();
    const QPoint expected = widget.mapTo(widget.window(), event.position().toPoint());
    const QPointF off = inWindow - QPointF(expected);
    if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
        return DevicePoint(event.position(), ratio);
    return DevicePixel(inWindow, ratio) - DeviceOrigin(widget);
}

// From here on one unit of the painter is one device pixel, counted from the widget's device
// origin (rounded as DeviceOrigin rounds it), whatever the painter's device and its scale; the
// painting is held to the widget's DeviceArea, which is returned.
inline QRect PaintInDevicePixels(QPainter& painter, QSize logicalSize) {
    painter.resetTransform();
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const QPoint rounded(static_cast<int>(std::floor(origin.x() + 0.5)),
                         static_cast<int>(std::floor(origin.y() + 0.5)));
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio) *
                              QTransform::fromTranslate((rounded.x() - origin.x()) / ratio,
                                                        (rounded.y() - origin.y()) / ratio));
    const QPointF end = origin + QPointF(logicalSize.width(), logicalSize.height()) * ratio;
    const QRect area(QPoint(0, 0), QPoint(static_cast<int>(std::floor(end.x() + 0.5)) - 1,
                                          static_cast<int>(std::floor(end.y() + 0.5)) - 1) -
                                       rounded);
    painter.setClipRect(area);
    return area;
}

} // namespace kromvi
