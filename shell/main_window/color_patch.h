#pragma once

#include "core/color.h"

#include <QColor>
#include <QWidget>

namespace kromvi {

// A plain rectangle of one colour: a mark's sample. It shows its colour whether enabled or not
// (only the selected mark's sample is enabled), which a palette-coloured widget would not do in
// every style. It reports the mouse on it, for the screen colour picker that starts there.
class ColorPatch : public QWidget {
    Q_OBJECT

  public:
    explicit ColorPatch(QWidget* parent = nullptr);

    void SetColor(PackedColor color);
    QColor color() const { return color_; }

  signals:
    // The button pressed or released, or the buttons held during a move.
    void mousePressed(Qt::MouseButton button);
    void mouseMoved(Qt::MouseButtons buttons);
    void mouseReleased(Qt::MouseButton button);
    // Disabled or hidden: no release can come to it any more.
    void unusable();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QColor color_ = Qt::white;
};

QColor ToQColor(PackedColor color);

} // namespace kromvi
