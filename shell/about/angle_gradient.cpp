#include "angle_gradient.h"

#include "shell/platform/platform.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace kromvi {
namespace {

// Rounds to the nearest integer, halves to the even one.
std::int32_t RoundEven(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Reduces degrees to 0 <= result < 360. fmod is exact, so huge values keep their true remainder;
// a tiny negative value, whose remainder rounds up to 360 in single precision, becomes 0.
float ReduceDegrees(double degrees) {
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    const auto stored = static_cast<float>(reduced);
    return stored >= 360.0f || stored == 0.0f ? 0.0f : stored;
}

QColor PenColor(std::int32_t packed) {
    // A system colour reference that was stored unchanged is drawn as its low 24 bits.
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

} // namespace

AngleGradient::AngleGradient(Platform& platform) : platform_(platform) {}

std::int32_t AngleGradient::StoredColor(std::int32_t lData) const {
    const std::int32_t number = lData & 0x7FFFFFFF;
    if (lData < 0 && number <= 24)
        return platform_.SystemColor(number);
    return lData;
}

void AngleGradient::SetAngle(float fData) {
    // NaN or an infinity would make the sweep run without end.
    if (!std::isfinite(fData))
        return;
    angle_ = ReduceDegrees(fData);
}

bool AngleGradient::Draw(QWidget* picObj) {
    platform_.LockWindowUpdate(picObj);
    bool drawn = false;
    const std::int32_t W = picObj->width();
    const std::int32_t H = picObj->height();
    if (W > 1 && H > 1) {
        const QImage image = Render(W, H, picObj->devicePixelRatioF());
        drawn = !image.isNull();
        if (drawn) {
            // The window's background from now on: it survives every repaint.
            QPalette palette = picObj->palette();
            palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(image)));
            picObj->setPalette(palette);
            picObj->setAutoFillBackground(true);
        }
    }
    platform_.LockWindowUpdate(nullptr);
    return drawn;
}

QImage AngleGradient::Render(std::int32_t W, std::int32_t H, qreal ratio) const {
    QImage image(static_cast<int>(std::ceil(W * ratio)), static_cast<int>(std::ceil(H * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (PaintGradientLines(painter, W, H) <= 0)
        return {};
    return image;
}

std::int32_t AngleGradient::PaintGradientLines(QPainter& dc, std::int32_t W, std::int32_t H) const {
    // The sweep line, long enough to cross the area at any angle, through the centre.
    const PointF C{static_cast<float>(W / 2), static_cast<float>(H / 2)};
    const double M = W > H ? W : H; // in double: M * M passes 32 bits on a very large area
    const auto R = static_cast<float>((std::sqrt(M * M + M * M) + 2) / 2);
    PointF P0{C.x - R, C.y};
    PointF P1{C.x + R, C.y};
    const float T = ReduceDegrees(static_cast<double>(angle_) + 90);
    RotatePoint(C, P0, T);
    RotatePoint(C, P1, T);

    // The step from one line to the next, and the offset that moves the first line to the edge
    // where the sweep starts.
    const float DX = std::fabs(P0.x - P1.x);
    const float DY = std::fabs(P0.y - P1.y);
    const bool steep = DY >= DX;
    const int quarter = angle_ <= 90 ? 0 : angle_ <= 180 ? 1 : angle_ <= 270 ? 2 : 3;
    QPoint S;
    PointF O{0, 0};
    if (steep) {
        S = QPoint(quarter == 0 || quarter == 3 ? 1 : -1, 0);
        O.x = S.x() > 0 ? -std::max(P0.x, P1.x) : W - std::min(P0.x, P1.x);
    } else {
        S = QPoint(0, quarter <= 1 ? -1 : 1);
        O.y = S.y() < 0 ? H - std::min(P0.y, P1.y) : -std::max(P0.y, P1.y);
    }

    // Sweep: each line is the one before moved by S, until a whole line lies beyond the far edge.
    const auto beyond = [&](const QPoint& p) {
        return S.x() > 0 ? p.x() > W : S.x() < 0 ? p.x() < 0 : S.y() > 0 ? p.y() > H : p.y() < 0;
    };
    std::vector<QPoint> L;
    L.reserve(1000);
    L.emplace_back(RoundEven(O.x + P0.x), RoundEven(O.y + P0.y));
    L.emplace_back(RoundEven(O.x + P1.x), RoundEven(O.y + P1.y));
    for (std::size_t i = 2;; ++i) {
        L.push_back(L[i - 2] + S);
        if (beyond(L[i]) && beyond(L[i - 1]))
            break;
    }
    const auto N = static_cast<std::int32_t>(L.size());

    // Line j takes colour j.
    std::vector<std::int32_t> table;
    BlendColors(color1_, color2_, RoundEven(N / 2.0), table);
    // Each line is painted as its band: the pixels whose centres lie within half a step of it
    // across the sweep. The lines are exact shifts of each other, so the bands meet without gap
    // or overlap, where long one-pixel lines drawn by the painter are rounded (and clipped) each
    // on its own and leave pixels between neighbours unpainted.
    const QPointF centre(0.5, 0.5);
    const QPointF half(S.x() / 2.0, S.y() / 2.0);
    dc.setPen(Qt::NoPen);
    std::int32_t k = 0;
    for (; k <= N - 2; k += 2) {
        dc.setBrush(PenColor(table[k / 2]));
        const QPointF a = QPointF(L[k]) + centre;
        const QPointF b = QPointF(L[k + 1]) + centre;
        const QPointF band[] = {a - half, b - half, b + half, a + half};
        dc.drawPolygon(band, 4);
    }
    return k;
}

void AngleGradient::RotatePoint(const PointF& centre, PointF& point, float degrees) {
    const float t = degrees * 0.017453292519943278f;
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float c = std::cos(t);
    const float s = std::sin(t);
    point.x = centre.x + dx * c + dy * s;
    point.y = centre.y - dx * s + dy * c;
}

std::int32_t AngleGradient::BlendColors(std::int32_t lColor1, std::int32_t lColor2,
                                        std::int32_t lSteps,
                                        std::vector<std::int32_t>& laRetColors) {
    if (lSteps < 2)
        lSteps = 2;
    const std::int32_t r1 = lColor1 & 255;
    const std::int32_t g1 = (lColor1 & 0xFF00) / 256;
    const std::int32_t b1 = (lColor1 & 0xFF0000) / 65536;
    const std::int32_t r2 = lColor2 & 255;
    const std::int32_t g2 = (lColor2 & 0xFF00) / 256;
    const std::int32_t b2 = (lColor2 & 0xFF0000) / 65536;
    // One step is a lSteps-th of the way, not a (lSteps - 1)-th: the last but one entry stops
    // short of lColor2 by one step.
    const auto dr = static_cast<float>(SafeDivide(r2 - r1, lSteps));
    const auto dg = static_cast<float>(SafeDivide(g2 - g1, lSteps));
    const auto db = static_cast<float>(SafeDivide(b2 - b1, lSteps));

    laRetColors.assign(static_cast<std::size_t>(lSteps), 0);
    laRetColors[0] = lColor1;
    laRetColors[static_cast<std::size_t>(lSteps) - 1] = lColor2;
    for (std::int32_t i = 1; i <= lSteps - 2; ++i) {
        laRetColors[static_cast<std::size_t>(i)] =
            RoundEven(i * static_cast<double>(dr) + r1) +
            256 * RoundEven(i * static_cast<double>(dg) + g1) +
            65536 * RoundEven(i * static_cast<double>(db) + b1);
    }
    return lSteps;
}

double AngleGradient::SafeDivide(double a, double b) {
    return b == 0 ? 0 : a / b;
}

} // namespace kromvi
