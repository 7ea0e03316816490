/*
 * Focus changes only schedule a repaint here. By the time it runs, hasFocus() gives the new state,
 * and the frame is drawn or left out accordingly.
 */
#include "focus_framed_view.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kromvi {

FocusFramedView::FocusFramedView(QWidget* parent) : QWidget(parent) {}

void FocusFramedView::PaintFocusFrame(QPainter& painter, const QRect& frame) {
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Set after initFrom, which fills in the widget's whole rect.
    option.rect = frame;
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void FocusFramedView::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void FocusFramedView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kromvi
