#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace kromvi {
namespace {

double LinearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Built from integers only: a locale's decimal comma can never reach the text.
std::string HundredthsText(long hundredths) {
    const long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

} // namespace

double RelativeLuminance(const ColorRGB& color) {
    return 0.2126 * LinearChannel(color.Red) + 0.7152 * LinearChannel(color.Green) +
           0.0722 * LinearChannel(color.Blue);
}

double ContrastRatio(const ColorRGB& a, const ColorRGB& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

long ContrastHundredths(double ratio) {
    auto hundredths = static_cast<long>(std::floor(ratio * 100.0));
    // The product is rounded: a ratio a hair below 4.5 can come out as 450. The fused
    // multiply-add tells the sign of ratio * 100 - hundredths without that rounding.
    if (std::fma(ratio, 100.0, -static_cast<double>(hundredths)) < 0.0)
        --hundredths;
    return hundredths;
}

std::string ContrastRatioText(double ratio) {
    return HundredthsText(ContrastHundredths(ratio)) + ":1";
}

std::string ContrastRatioSpeech(double ratio) {
    return HundredthsText(ContrastHundredths(ratio)) + " to 1";
}

} // namespace kromvi
