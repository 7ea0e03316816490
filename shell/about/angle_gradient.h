#pragma once

#include "core/color.h"

#include <QImage>
#include <cstdint>
#include <vector>

class QPainter;
class QWidget;

namespace kromvi {

class Platform;

// Fills a window's client area with a linear gradient of two colours at any angle, by sweeping
// lines one pixel apart across it. The colours are PackedColor values or system colour references
// (the top bit set and the number 0..24 in the low bits); the angle runs anticlockwise from 0,
// Color1 at the left, in degrees.
class AngleGradient {
  public:
    explicit AngleGradient(Platform& platform);

    // Paints the gradient over the whole client area of `picObj` and keeps it as the window's
    // background. False when nothing was drawn (a client area of at most 1 pixel across).
    bool Draw(QWidget* picObj);
    // Fills `laRetColors` with `lSteps` colours (at least 2) from `lColor1` to `lColor2` and
    // returns how many.
    static std::int32_t BlendColors(std::int32_t lColor1, std::int32_t lColor2, std::int32_t lSteps,
                                    std::vector<std::int32_t>& laRetColors);

    void SetColor1(std::int32_t lData) { color1_ = StoredColor(lData); }
    std::int32_t Color1() const { return color1_; }
    void SetColor2(std::int32_t lData) { color2_ = StoredColor(lData); }
    std::int32_t Color2() const { return color2_; }
    // Kept in 0 <= Angle < 360; a value that is not finite leaves the angle as it was.
    void SetAngle(float fData);
    float Angle() const { return angle_; }

    // The gradient as Draw paints it, W x H logical pixels at a device pixel ratio.
    QImage Render(std::int32_t W, std::int32_t H, qreal ratio) const;
    // Draw's painting on any painter, W x H logical pixels: each line as its band one logical pixel
    // wide, in its colour. Returns the number of sweep points drawn through, two per line.
    std::int32_t PaintGradientLines(QPainter& dc, std::int32_t W, std::int32_t H) const;

  private:
    struct PointF {
        float x;
        float y;
    };

    std::int32_t StoredColor(std::int32_t lData) const;
    static void RotatePoint(const PointF& centre, PointF& point, float degrees);
    static double SafeDivide(double a, double b);

    Platform& platform_;
    std::int32_t color1_ = 13408614; // red 102, green 153, blue 204
    std::int32_t color2_ = 16777215; // white
    float angle_ = 90;
};

} // namespace kromvi
