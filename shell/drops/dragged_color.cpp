#include "dragged_color.h"

#include "core/color_code_reader.h"

#include <QColor>
#include <QMimeData>
#include <cstring>

namespace kromvi {
namespace {

const QString ColorType = QStringLiteral("application/x-color");

// 0..65535 to 0..255: nearest, halves upwards.
int Level(quint16 channel) {
    return (channel * 255 * 2 + 65535) / (2 * 65535);
}

std::optional<ColorRGB> FromChannels(quint16 red, quint16 green, quint16 blue) {
    return MakeRGB(Level(red), Level(green), Level(blue));
}

std::optional<ColorRGB> CarriedColor(const QMimeData& data) {
    if (!data.hasFormat(ColorType))
        return std::nullopt;
    // Qt gives the colour as a QColor where it can convert the bytes itself.
    const QVariant variant = data.colorData();
    if (variant.metaType() == QMetaType::fromType<QColor>()) {
        const QColor color = variant.value<QColor>();
        if (color.isValid()) {
            const QRgba64 c = color.rgba64();
            return FromChannels(c.red(), c.green(), c.blue());
        }
    }
    // The raw form: red, green, blue, alpha as 16-bit numbers in the machine's byte order.
    const QByteArray bytes = data.data(ColorType);
    if (bytes.size() < 6)
        return std::nullopt;
    quint16 channels[3];
    std::memcpy(channels, bytes.constData(), sizeof channels);
    return FromChannels(channels[0], channels[1], channels[2]);
}

} // namespace

std::optional<ColorRGB> DraggedColor(const QMimeData& data) {
    if (const auto color = CarriedColor(data))
        return color;
    if (data.hasText())
        return ReadColorCode(data.text().toStdString());
    return std::nullopt;
}

} // namespace kromvi
