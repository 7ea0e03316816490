#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kromvi {

// The click pick's magnifier: a small window of its own that floats beside the pointer on whatever
// screen it is, showing the screen around the pointer enlarged, each screen pixel a square of
// whole device pixels, with the sampled square framed. It is placed so that it never lies over
// what is read (PlaceLoupe).
class PickLoupe : public QWidget {
    Q_OBJECT

  public:
    // Device pixels per screen pixel.
    static constexpr int Zoom = 8;
    // No pixel within this many device pixels of the pointer is ever under the window.
    static constexpr int Clear = 20;

    // `radius`: how far the shown pixels reach to each side of the pointer's.
    explicit PickLoupe(int radius);

    // The screen around the pointer (a square of 2 * radius + 1 pixels, transparent off every
    // screen), the sampled square's reach from the pointer's pixel, and the pointer in native
    // coordinates of the desktop: the picture changes and the window moves beside the pointer.
    void Show(const QImage& around, int areaHalf, QPoint pointer);

    const QImage& pixels() const { return around_; }
    int areaHalf() const { return areaHalf_; }
    // Where the window was placed last, in native coordinates; null before the first Show.
    QRect nativeGeometry() const { return native_; }

    // The magnified pixels with the frame, as painted, in device pixels.
    QImage Picture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int radius_;
    QImage around_;
    int areaHalf_ = 0;
    QRect native_;
};

} // namespace kromvi
