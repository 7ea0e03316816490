#include "color_code_reader.h"

#include "ascii_text.h"
#include "css_functions.h"
#include "tables.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kromvi {
namespace {

using Code = std::optional<ColorRGB>;

// The value of a run of hexadecimal digits; nullopt when any character is not one.
std::optional<std::uint32_t> HexValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (char ch : digits) {
        const int digit = HexDigitValue(ch);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Six digits blue-green-red behind the given prefix, as the VB, C++ and Delphi forms write them.
Code BlueGreenRed(std::string_view text, std::string_view prefix, std::string_view suffix = {}) {
    // The exact length leaves six digits between prefix and suffix, so the value is at most
    // 0xffffff and fits PackedColor. The 00 of the top byte belongs to the prefix: &h00ff8000&
    // reads ff8000, which is blue 255, green 128, red 0.
    if (!text.starts_with(prefix) || !text.ends_with(suffix) ||
        text.size() != prefix.size() + 6 + suffix.size())
        return std::nullopt;
    const auto value = HexValue(text.substr(prefix.size(), 6));
    if (!value)
        return std::nullopt;
    return Unpack(static_cast<PackedColor>(*value));
}

// #rgb, #rgba, #rrggbb, #rrggbbaa.
Code HashCode(std::string_view digits) {
    const auto value = HexValue(digits);
    if (!value)
        return std::nullopt;
    switch (digits.size()) {
    case 3:
    case 4: {
        const auto single = [&](int i) { return 17 * HexDigitValue(digits[i]); };
        return MakeRGB(single(0), single(1), single(2));
    }
    case 6:
    case 8: {
        const auto pair = [&](int i) {
            return 16 * HexDigitValue(digits[i]) + HexDigitValue(digits[i + 1]);
        };
        return MakeRGB(pair(0), pair(2), pair(4));
    }
    default:
        return std::nullopt;
    }
}

// The Access code: the packed value in decimal digits.
Code AccessCode(std::string_view digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports digits too long for 64 bits as an error, and the limit is 0xffffff, the
    // largest packed colour. 255 reads as pure red, 65280 as pure green.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 16777215)
        return std::nullopt;
    return Unpack(static_cast<PackedColor>(value));
}

// The named colours of CSS that the JavaScript table leaves out: the seven alternative spellings
// and rebeccapurple. Read only; the table itself stays the palette window's.
struct ExtraName {
    std::string_view name;
    ColorRGB color;
};
constexpr ExtraName CssOnlyNames[] = {
    {"darkgrey", MakeRGB(169, 169, 169)},  {"darkslategrey", MakeRGB(47, 79, 79)},
    {"dimgrey", MakeRGB(105, 105, 105)},   {"grey", MakeRGB(128, 128, 128)},
    {"lightgray", MakeRGB(211, 211, 211)}, {"lightslategrey", MakeRGB(119, 136, 153)},
    {"slategrey", MakeRGB(112, 128, 144)}, {"rebeccapurple", MakeRGB(102, 51, 153)},
};

Code NamedColor(std::string_view text) {
    for (int k = 1; k <= JavaScriptCount; ++k) {
        if (JavaScriptNames(k) == text)
            return Unpack(JavaScriptColors(k));
    }
    for (const ExtraName& extra : CssOnlyNames) {
        if (extra.name == text)
            return extra.color;
    }
    return std::nullopt;
}

} // namespace

std::optional<ColorRGB> ReadColorCode(std::string_view text) {
    text = Trim(text, WhiteSpace);
    if (text.ends_with(';'))
        text = Trim(text.substr(0, text.size() - 1), WhiteSpace);
    // In lower case; on the stack where it fits, as every code does.
    char small[128];
    std::string large;
    char* lower = small;
    if (text.size() > sizeof small) {
        large.resize(text.size());
        lower = large.data();
    }
    std::transform(text.begin(), text.end(), lower, [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    const std::string_view code(lower, text.size());
    if (code.empty())
        return std::nullopt;
    if (code.front() == '#')
        return HashCode(code.substr(1));
    if (code.starts_with("&h"))
        return BlueGreenRed(code, "&h00", "&");
    if (code.starts_with("0x"))
        return BlueGreenRed(code, "0x00");
    if (code.starts_with("$"))
        return BlueGreenRed(code, "$00");
    if (IsDigit(code.front()))
        return AccessCode(code);
    if (code.front() == '=') {
        // The VB code: "= RGB(r, g, b)", also without the blank.
        const std::string_view call = Trim(code.substr(1), WhiteSpace);
        return call.starts_with("rgb(") ? ReadCssFunction(call) : std::nullopt;
    }
    if (code.find('(') != std::string_view::npos)
        return ReadCssFunction(code);
    return NamedColor(code);
}

} // namespace kromvi
