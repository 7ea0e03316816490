#pragma once

#include "core/color.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kromvi {

// picPick: during a screen pick, the colour sampled last fills it, and the screen around the
// pointer is shown magnified at its right, each screen pixel a square of whole device pixels with
// the picked one framed.
class PickMagnifier : public QWidget {
    Q_OBJECT

  public:
    explicit PickMagnifier(const QColor& designColor, QWidget* parent = nullptr);

    void SetColor(PackedColor color);
    QColor color() const { return color_; }
    // The screen around the pointer, an odd square with the picked pixel in the middle; a null
    // image shows none.
    void SetPixels(const QImage& around);
    const QImage& pixels() const { return around_; }

    // Where the magnified pixels go and how large each is, in device pixels of this widget.
    struct Zoom {
        QRect area;
        int factor = 0;
    };
    Zoom ZoomFor(int pixelsAcross) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The pixels scaled by `factor`, built once per set of pixels.
    const QImage& Magnified(int factor);

    QColor color_;
    QImage around_;
    QImage magnified_;
};

} // namespace kromvi
