#include "readable_style.h"

#include "core/contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace kromvi {
namespace {

// Well above the 3 to 1 asked: the style paints the troughs and fields in gradients a little off
// the palette's colours, and a mark's antialiased edge blends with them.
constexpr double MarkRatio = 4.0;

ColorRGB Rgb(const QColor& color) {
    return MakeRGB(color.red(), color.green(), color.blue());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

void ReadableStyle::Install() {
    QApplication::setStyle(new ReadableStyle(QApplication::style()->name()));
}

QColor ReadableStyle::Tone(const QColor& background, const QColor& foreground, double ratio) {
    for (int step = 1; step <= 20; ++step) {
        const QColor tone = Mix(background, foreground, step / 20.0);
        if (ContrastRatio(Rgb(tone), Rgb(background)) >= ratio)
            return tone;
    }
    return foreground;
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        DrawFocusFrame(option, painter);
        return;
    }
    if (element != PE_IndicatorRadioButton || !(option->state & State_Enabled)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The circle against the window around it, the dot against the circle's field.
    const QPalette& palette = option->palette;
    const QColor field = palette.color(QPalette::Base);
    const QColor ring =
        Tone(palette.color(QPalette::Window), palette.color(QPalette::WindowText), MarkRatio);
    // The theme's text on its field: a pair that is readable as text already.
    const QColor dot = palette.color(QPalette::Text);
    const qreal side = qMin(option->rect.width(), option->rect.height());
    QRectF circle(0, 0, side, side);
    circle.moveCenter(QRectF(option->rect).center());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(ring, 1.2));
    painter->setBrush((option->state & State_Sunken) ? Mix(field, ring, 0.15) : field);
    painter->drawEllipse(circle.adjusted(0.6, 0.6, -0.6, -0.6));
    if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(dot);
        const qreal inset = side * 0.3;
        painter->drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

void ReadableStyle::DrawFocusFrame(const QStyleOption* option, QPainter* painter) {
    // Shown once the keyboard has moved the focus, as the desktop's style does.
    if (!(option->state & State_KeyboardFocusChange) || option->rect.width() < 4 ||
        option->rect.height() < 4)
        return;
    // Black round white: one of the two stands out from any colour it is drawn on, a colour
    // sample's as well as the window's.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(Qt::black, 1));
    painter->drawRect(outer);
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(outer.adjusted(1, 1, -1, -1));
    painter->restore();
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_Enabled))
        return;
    // A frame round the handle that stands out from the trough, whatever shade the handle is.
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;
    const QColor frame = Tone(option->palette.color(QPalette::Button),
                              option->palette.color(QPalette::WindowText), MarkRatio);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(frame, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

} // namespace kromvi
