#include "css_codes.h"

#include "oklab.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace kromvi {
namespace {

// The text of one code, put together in place: every code fits, and the whole round trip of all
// colours writes millions of them.
class CodeText {
  public:
    CodeText& operator<<(std::string_view piece) {
        Room(piece.size());
        end_ = std::copy(piece.begin(), piece.end(), end_);
        return *this;
    }
    CodeText& operator<<(int value) {
        end_ = std::to_chars(end_, Last(), value).ptr;
        return *this;
    }
    // `value` with `decimals` digits after a full stop (std::to_chars ignores the locale),
    // trailing zeros and then a trailing full stop dropped; a hue that rounds up to a full turn
    // is 0. The value's digits are rounded from the double, which for OKLab's irrational values
    // is as near as a double gets to the exact one.
    std::string_view Number(double value, int decimals, bool hue = false) {
        char* start = end_;
        const auto [end, error] =
            std::to_chars(start, Last(), value, std::chars_format::fixed, decimals);
        if (error != std::errc())
            throw std::range_error("number too long");
        end_ = end;
        if (decimals > 0) {
            while (end_[-1] == '0')
                --end_;
            if (end_[-1] == '.')
                --end_;
        }
        const std::string_view written(start, static_cast<std::size_t>(end_ - start));
        if (written == "-0" || (hue && written == "360")) {
            end_ = start;
            *this << "0";
        }
        return std::string_view(start, static_cast<std::size_t>(end_ - start));
    }
    std::string str() const {
        return std::string(buffer_, static_cast<std::size_t>(end_ - buffer_));
    }

  private:
    char* Last() { return buffer_ + sizeof buffer_; }
    void Room(std::size_t size) {
        if (static_cast<std::size_t>(Last() - end_) < size)
            throw std::range_error("code too long");
    }

    char buffer_[128];
    char* end_ = buffer_;
};

std::string RgbText(const ColorRGB& c) {
    CodeText text;
    text << "rgb(" << c.Red << ", " << c.Green << ", " << c.Blue << ")";
    return text.str();
}

// numerator / denominator in tenths, to the nearest tenth, halves upwards; both positive.
int Tenths(int numerator, int denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// A number of tenths as the CSS forms write it: "25", "6.3".
void WriteTenths(CodeText& text, int tenths) {
    text << tenths / 10;
    if (tenths % 10 != 0)
        text << "." << tenths % 10;
}

// Every value in exact integer arithmetic: the saturation of #110F0F is exactly 6.25 %, which a
// double holds as 6.2499... and a formatter rounds to even.
std::string HslText(const ColorRGB& c) {
    const int high = std::max({c.Red, c.Green, c.Blue});
    const int low = std::min({c.Red, c.Green, c.Blue});
    // Lightness (high + low) / 510 in percent, in tenths: (high + low) * 1000 / 510.
    const int lightness = Tenths((high + low) * 100, 51);
    int hue = 0;
    int saturation = 0;
    if (high != low) {
        const int span = high - low;
        // Saturation relative to the largest span this lightness allows.
        saturation = Tenths(span * 1000, 255 - std::abs(high + low - 255));
        // The hue in sixths of a turn, times the span, then in tenths of a degree.
        int sixths = 0;
        if (high == c.Red)
            sixths = c.Green - c.Blue;
        else if (high == c.Green)
            sixths = c.Blue - c.Red + 2 * span;
        else
            sixths = c.Red - c.Green + 4 * span;
        if (sixths < 0)
            sixths += 6 * span;
        hue = Tenths(sixths * 600, span) % 3600;
    }
    CodeText text;
    text << "hsl(";
    WriteTenths(text, hue);
    text << ", ";
    WriteTenths(text, saturation);
    text << "%, ";
    WriteTenths(text, lightness);
    text << "%)";
    return text.str();
}

std::string OklchText(const ColorRGB& c) {
    const OkLab lab = OkLabFromRGB(c.Red, c.Green, c.Blue);
    CodeText text;
    text << "oklch(";
    text.Number(lab.L, 4);
    text << " ";
    // A chroma that shows as 0 has no hue to show.
    double hue = 0;
    if (text.Number(std::hypot(lab.a, lab.b), 5) != "0") {
        hue = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
        if (hue < 0)
            hue += 360;
    }
    text << " ";
    text.Number(hue, 2, true);
    text << ")";
    return text.str();
}

} // namespace

std::string CssCodeText(CssForm form, const ColorRGB& color) {
    switch (form) {
    case CssForm::Rgb:
        return RgbText(color);
    case CssForm::Hsl:
        return HslText(color);
    case CssForm::Oklch:
        return OklchText(color);
    }
    throw std::out_of_range("unknown form");
}

} // namespace kromvi
