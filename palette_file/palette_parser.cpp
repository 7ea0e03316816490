#include "palette_parser.h"

#include "core/channel_parse.h"
#include "palette_layout.h"

#include <cstdint>
#include <string>

namespace kromvi {
namespace {

// The part of an RGB line before the values: "VB code: =RGB(" in a written file. Whatever it
// holds is skipped unread.
constexpr qsizetype RgbPrefixLength = 14;

const PaletteLayout* LayoutOf(const QStringList& lines) {
    if (lines.isEmpty())
        return nullptr;
    for (const PaletteLayout& layout : ReadableLayouts) {
        if (lines.front() == QStringView(layout.Header))
            return &layout;
    }
    return nullptr;
}

const QString* LineAt(const QStringList& lines, int number) {
    if (number < 1 || number > lines.size())
        return nullptr;
    return &lines[number - 1];
}

// A decimal integer with blanks allowed around it and an optional minus sign; nothing else (no
// plus sign, fraction, exponent or separators). Out of the 16-bit range is no value either.
std::optional<std::int16_t> ToInt16(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    bool negative = false;
    if (!text.isEmpty() && text.front() == u'-') {
        negative = true;
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    int magnitude = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (ch.unicode() - u'0');
        if (magnitude > 32768)
            return std::nullopt;
    }
    const int value = negative ? -magnitude : magnitude;
    if (value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// Red is the first part after the prefix, green the second without its first character, blue the
// third without its first and last character; parts after the third are ignored.
std::optional<ColorRGB> RgbFromLine(QStringView line) {
    if (line.size() <= RgbPrefixLength)
        return std::nullopt;
    const QStringView rest = line.sliced(RgbPrefixLength);
    const qsizetype comma1 = rest.indexOf(u',');
    if (comma1 < 0)
        return std::nullopt;
    const qsizetype comma2 = rest.indexOf(u',', comma1 + 1);
    if (comma2 < 0)
        return std::nullopt;
    qsizetype end3 = rest.indexOf(u',', comma2 + 1);
    if (end3 < 0)
        end3 = rest.size();

    const QStringView part1 = rest.first(comma1);
    const QStringView part2 = rest.sliced(comma1 + 1, comma2 - comma1 - 1);
    const QStringView part3 = rest.sliced(comma2 + 1, end3 - comma2 - 1);
    if (part2.size() < 1 || part3.size() < 2)
        return std::nullopt;

    const auto red = ToInt16(part1);
    const auto green = ToInt16(part2.sliced(1));
    const auto blue = ToInt16(part3.sliced(1, part3.size() - 2));
    if (!red || !green || !blue)
        return std::nullopt;
    return MakeRGB(*red, *green, *blue);
}

bool IsChannelValue(std::int16_t value) {
    return ParseDecimalByte(std::to_string(value)) != -1;
}

} // namespace

std::optional<ParsedPalette> ParsePaletteLines(const QStringList& lines) {
    const PaletteLayout* layout = LayoutOf(lines);
    if (!layout)
        return std::nullopt;

    ParsedPalette palette;
    for (int k = 1; k <= MarkCount; ++k) {
        const QString* line = LineAt(lines, RgbLine(*layout, k));
        if (!line)
            return std::nullopt;
        const auto color = RgbFromLine(*line);
        if (!color)
            return std::nullopt;
        palette.Colors[k] = *color;
    }
    for (int k = 1; k <= MarkCount; ++k) {
        const ColorRGB& c = palette.Colors[k];
        for (std::int16_t value : {c.Red, c.Green, c.Blue}) {
            if (!IsChannelValue(value))
                return std::nullopt;
        }
    }
    for (int k = 1; k <= MarkCount; ++k) {
        const QString* line = LineAt(lines, NameLine(*layout, k));
        if (!line || line->size() < 2)
            return std::nullopt;
        palette.Names[k] = line->sliced(1, line->size() - 2).toStdString();
    }
    return palette;
}

} // namespace kromvi
