#include "readable_style.h"

#include "core/contrast.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace kromvi {
namespace {

// Well above the 3 to 1 asked: the style paints the troughs and fields in gradients a little off
// the palette's colours, and a mark's antialiased edge blends with them.
constexpr double MarkRatio = 4.0;
// Selected text reads as any text.
constexpr double TextRatio = 4.5;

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

void ReadableStyle::polish(QPalette& palette) {
    QProxyStyle::polish(palette);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor selection = palette.color(group, QPalette::Highlight);
        if (ContrastRatio(Rgb(text), Rgb(selection)) >= TextRatio)
            continue;
        // Away from the text: a light text on a darker selection, a dark one on a lighter.
        const QColor away = RelativeLuminance(Rgb(text)) > 0.18 ? QColor(Qt::black) : Qt::white;
        for (int step = 1; step <= 40; ++step) {
            const QColor tone = Mix(selection, away, step / 40.0);
            if (ContrastRatio(Rgb(tone), Rgb(text)) >= TextRatio) {
                palette.setColor(group, QPalette::Highlight, tone);
                break;
            }
        }
    }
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

void ReadableStyle::DrawFocusFrame(const QStyleOption* option, QPainter* painter,
                                   const QColor& outer) {
    // Shown once the keyboard has moved the focus, as the desktop's style does.
    if (!(option->state & State_KeyboardFocusChange) || option->rect.width() < 4 ||
        option->rect.height() < 4)
        return;
    // Black round white: one of the two stands out from any colour it is drawn on, a colour
    // sample's as well as the window's.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor inner = outer == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    painter->setPen(QPen(outer, 1));
    painter->drawRect(ring);
    painter->setPen(QPen(inner, 1));
    painter->drawRect(ring.adjusted(1, 1, -1, -1));
    painter->restore();
}

void ReadableStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus) || !(option->state & State_Enabled))
        return;
    // A button's or a tab's focus inside its bevel, where its label leaves room.
    if (element == CE_PushButton || element == CE_TabBarTab) {
        QStyleOption inside(*option);
        inside.rect = option->rect.adjusted(3, 3, -3, -3);
        DrawFocusFrame(&inside, painter);
    }
    // A view's (the help page's) focus on its frame round it; where the frame is one pixel
    // wide only the outer tone shows, so that one is the tone that stands out from the window.
    if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget)) {
        const ColorRGB window = Rgb(option->palette.color(QPalette::Window));
        const bool light =
            ContrastRatio(window, Rgb(Qt::white)) > ContrastRatio(window, Rgb(Qt::black));
        DrawFocusFrame(option, painter, light ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_Enabled))
        return;
    // The desktop's style shows no focus on a scroll bar: the frame round the whole bar.
    if (option->state & State_HasFocus)
        DrawFocusFrame(option, painter);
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
