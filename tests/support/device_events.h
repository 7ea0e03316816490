#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kromvi {

// A mouse event at a device position of `widget`'s window, made as Qt makes one from the window
// system's: the position in the window is the device position divided by the scale, unrounded;
// the widget's own position is that, rounded to a whole logical pixel and mapped to the widget.
// X11 gives whole device pixels; native Wayland gives fractions of a pixel as well.
inline void SendDeviceMouse(QWidget* widget, QEvent::Type type, QPointF deviceInWindow,
                            Qt::MouseButton button, Qt::MouseButtons buttons) {
    const qreal ratio = widget->devicePixelRatioF();
    const QPointF scene = deviceInWindow / ratio;
    const QPointF local(widget->mapFrom(widget->window(), scene.toPoint()));
    const QPointF global = QPointF(widget->window()->mapToGlobal(QPoint(0, 0))) + scene;
    QMouseEvent event(type, local, scene, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left click (press and release) at a device position of the window.
inline void ClickDevice(QWidget* widget, QPointF deviceInWindow) {
    SendDeviceMouse(widget, QEvent::MouseButtonPress, deviceInWindow, Qt::LeftButton,
                    Qt::LeftButton);
    SendDeviceMouse(widget, QEvent::MouseButtonRelease, deviceInWindow, Qt::LeftButton,
                    Qt::NoButton);
}

} // namespace kromvi
