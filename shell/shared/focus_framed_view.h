#pragma once

#include <QWidget>

class QPainter;

namespace kromvi {

// A view that paints itself and that the keyboard can reach: it repaints as it gains or loses the
// focus and, while it has it, draws the style's focus frame in its paint.
class FocusFramedView : public QWidget {
    Q_OBJECT

  public:
    explicit FocusFramedView(QWidget* parent);

  protected:
    // Draws the style's focus frame around `frame`, on the window's colour, while the view has the
    // focus; nothing otherwise.
    void PaintFocusFrame(QPainter& painter, const QRect& frame);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kromvi
