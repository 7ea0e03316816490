#include "color_patch.h"

#include <QPaintEvent>
#include <QPainter>

namespace kromvi {

QColor ToQColor(PackedColor color) {
    const ColorRGB c = Unpack(color);
    return QColor(c.Red, c.Green, c.Blue);
}

ColorPatch::ColorPatch(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorPatch::SetColor(PackedColor color) {
    const QColor next = ToQColor(color);
    if (next == color_)
        return;
    color_ = next;
    update();
}

void ColorPatch::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), color_);
}

} // namespace kromvi
