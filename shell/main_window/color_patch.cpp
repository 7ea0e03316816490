/*
 * Fills a widget with one stored colour and turns its mouse, disable and hide events into signals,
 * leaving their meaning to whoever is connected.
 */
#include "color_patch.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kromvi {

QColor ToQColor(PackedColor color) {
    const ColorRGB c = Unpack(color);
    return QColor(c.Red, c.Green, c.Blue);
}

ColorPatch::ColorPatch(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole exposed area with an opaque colour, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorPatch::SetColor(PackedColor color) {
    const QColor next = ToQColor(color);
    // Setting the same colour again causes no repaint.
    if (next == color_)
        return;
    color_ = next;
    update();
}

void ColorPatch::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), color_);
}

void ColorPatch::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button());
}

void ColorPatch::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons());
}

void ColorPatch::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button());
}

void ColorPatch::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Enabling raises the same event type, so the state is checked too.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        emit unusable();
}

void ColorPatch::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit unusable();
}

} // namespace kromvi
