#include "area_mean.h"

namespace kromvi {
namespace {

// sum / count rounded half up, in integers: no half is lost to a binary fraction.
int MeanHalfUp(long sum, long count) {
    return static_cast<int>((2 * sum + count) / (2 * count));
}

} // namespace

std::optional<ColorRGB> AreaMean(const QImage& around, int half) {
    if (around.isNull() || half < 0 || around.width() != around.height() || around.width() % 2 == 0)
        return std::nullopt;
    const int middle = around.width() / 2;
    if (half > middle)
        return std::nullopt;
    long red = 0;
    long green = 0;
    long blue = 0;
    long count = 0;
    for (int y = middle - half; y <= middle + half; ++y) {
        for (int x = middle - half; x <= middle + half; ++x) {
            const QRgb pixel = around.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return MakeRGB(MeanHalfUp(red, count), MeanHalfUp(green, count), MeanHalfUp(blue, count));
}

} // namespace kromvi
