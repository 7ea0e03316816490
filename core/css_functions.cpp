#include "css_functions.h"

#include "ascii_text.h"
#include "oklab.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace kromvi {
namespace {

using Code = std::optional<ColorRGB>;

bool IsLetter(char ch) {
    return ch >= 'a' && ch <= 'z';
}

// A level 0..255 from a channel on the scale 0..255: clipped, nearest, halves upwards.
int Level(double channel) {
    if (channel <= 0)
        return 0;
    if (channel >= 255)
        return 255;
    return static_cast<int>(std::floor(channel + 0.5));
}

Code FromUnit(double red, double green, double blue) {
    if (!std::isfinite(red) || !std::isfinite(green) || !std::isfinite(blue))
        return std::nullopt;
    return MakeRGB(Level(red * 255), Level(green * 255), Level(blue * 255));
}

// One argument: a number and its unit ("", "%", "deg", "turn", ...).
struct Value {
    double number = 0;
    std::string_view unit;
};

// The arguments between the parentheses: three values and an optional alpha, separated by commas
// throughout or by white space with "/" before the alpha.
struct Arguments {
    Value items[3];
};

// A CSS number at the start of `text`: sign, digits, fraction, exponent. Its length, or 0.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    bool digits = i > integerStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == fractionStart)
            return 0;
        digits = true;
    }
    if (!digits)
        return 0;
    if (i < text.size() && text[i] == 'e') {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j > exponentStart)
            i = j;
    }
    return i;
}

// A number checked by NumberLength, to the nearest double. Short decimals, as codes write them,
// are exact integers divided by an exact power of ten, which rounds correctly; the rest goes
// through the library.
bool ParseNumber(std::string_view number, double& value) {
    static constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    bool negative = false;
    std::size_t i = 0;
    if (number[0] == '+' || number[0] == '-') {
        negative = number[0] == '-';
        i = 1;
    }
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = -1;
    for (; i < number.size() && count < 16; ++i) {
        const char ch = number[i];
        if (ch == '.') {
            decimals = 0;
        } else if (IsDigit(ch)) {
            digits = digits * 10 + static_cast<std::uint64_t>(ch - '0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else {
            break;
        }
    }
    if (i == number.size() && decimals <= 10) {
        const double magnitude = static_cast<double>(digits) / Tens[std::max(decimals, 0)];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    // from_chars takes no plus sign.
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

enum class TokenKind { Value, Comma, Slash };
struct Token {
    TokenKind kind;
    Value value;
};

// The most a well-formed argument list has: three values, three commas and an alpha.
constexpr std::size_t MostTokens = 7;
struct TokenList {
    Token items[MostTokens];
    std::size_t size = 0;
    const Token& operator[](std::size_t i) const { return items[i]; }
};

std::optional<TokenList> Tokens(std::string_view text) {
    TokenList tokens;
    std::size_t i = 0;
    const auto add = [&](const Token& token) {
        if (tokens.size == MostTokens)
            return false;
        tokens.items[tokens.size++] = token;
        return true;
    };
    while (i < text.size()) {
        const char ch = text[i];
        if (IsOneOf(ch, WhiteSpace)) {
            ++i;
        } else if (ch == ',' || ch == '/') {
            if (!add({ch == ',' ? TokenKind::Comma : TokenKind::Slash, {}}))
                return std::nullopt;
            ++i;
        } else {
            const std::size_t length = NumberLength(text.substr(i));
            if (length == 0)
                return std::nullopt;
            Value value;
            if (!ParseNumber(text.substr(i, length), value.number))
                return std::nullopt;
            i += length;
            std::size_t unitEnd = i;
            if (unitEnd < text.size() && text[unitEnd] == '%')
                ++unitEnd;
            else
                while (unitEnd < text.size() && IsLetter(text[unitEnd]))
                    ++unitEnd;
            value.unit = text.substr(i, unitEnd - i);
            i = unitEnd;
            if (!add({TokenKind::Value, value}))
                return std::nullopt;
        }
    }
    return tokens;
}

bool IsAlpha(const Value& value) {
    return value.unit.empty() || value.unit == "%";
}

std::optional<Arguments> ParseArguments(std::string_view text) {
    const auto tokens = Tokens(text);
    if (!tokens)
        return std::nullopt;
    const auto& t = *tokens;
    const auto isValue = [&](std::size_t i) { return t[i].kind == TokenKind::Value; };
    const bool commas = std::any_of(t.items, t.items + t.size, [](const Token& token) {
        return token.kind == TokenKind::Comma;
    });
    bool well = false;
    if (commas) {
        // v , v , v  or  v , v , v , alpha
        well =
            (t.size == 5 || t.size == 7) && isValue(0) && isValue(2) && isValue(4) &&
            t[1].kind == TokenKind::Comma && t[3].kind == TokenKind::Comma &&
            (t.size == 5 || (t[5].kind == TokenKind::Comma && isValue(6) && IsAlpha(t[6].value)));
    } else {
        // v v v  or  v v v / alpha
        well =
            (t.size == 3 || t.size == 5) && isValue(0) && isValue(1) && isValue(2) &&
            (t.size == 3 || (t[3].kind == TokenKind::Slash && isValue(4) && IsAlpha(t[4].value)));
    }
    if (!well)
        return std::nullopt;
    Arguments arguments;
    const std::size_t step = commas ? 2 : 1;
    for (std::size_t k = 0; k < 3; ++k)
        arguments.items[k] = t[k * step].value;
    return arguments;
}

// A hue in degrees, 0 to under 360: a number, degrees or turns.
std::optional<double> Hue(const Value& value) {
    double degrees = 0;
    if (value.unit.empty() || value.unit == "deg")
        degrees = value.number;
    else if (value.unit == "turn")
        degrees = value.number * 360;
    else
        return std::nullopt;
    degrees = std::fmod(degrees, 360);
    return degrees < 0 ? degrees + 360 : degrees;
}

// A share 0..1 given in percent (or as a plain number of percent).
std::optional<double> Percentage(const Value& value) {
    if (!value.unit.empty() && value.unit != "%")
        return std::nullopt;
    return std::clamp(value.number / 100, 0.0, 1.0);
}

// A number, or a percentage of `full`.
std::optional<double> NumberOrPercentage(const Value& value, double full) {
    if (value.unit.empty())
        return value.number;
    if (value.unit == "%")
        return value.number / 100 * full;
    return std::nullopt;
}

// The fully saturated colour of a hue at half lightness, blended to the given saturation and
// lightness.
Code FromHsl(double hue, double saturation, double lightness) {
    const double a = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return FromUnit(channel(0), channel(8), channel(4));
}

Code Rgb(const Arguments& args) {
    double channels[3];
    for (int k = 0; k < 3; ++k) {
        const auto channel = NumberOrPercentage(args.items[k], 255);
        if (!channel)
            return std::nullopt;
        channels[k] = *channel;
    }
    return FromUnit(channels[0] / 255, channels[1] / 255, channels[2] / 255);
}

Code Hsl(const Arguments& args) {
    const auto hue = Hue(args.items[0]);
    const auto saturation = Percentage(args.items[1]);
    const auto lightness = Percentage(args.items[2]);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    return FromHsl(*hue, *saturation, *lightness);
}

Code Hwb(const Arguments& args) {
    const auto hue = Hue(args.items[0]);
    const auto white = Percentage(args.items[1]);
    const auto black = Percentage(args.items[2]);
    if (!hue || !white || !black)
        return std::nullopt;
    if (*white + *black >= 1) {
        const double grey = *white / (*white + *black);
        return FromUnit(grey, grey, grey);
    }
    const double pure[3] = {0, 8, 4};
    double channels[3];
    for (int k = 0; k < 3; ++k) {
        const double n = std::fmod(pure[k] + *hue / 30, 12);
        const double full = 0.5 - 0.5 * std::max(-1.0, std::min({n - 3, 9 - n, 1.0}));
        channels[k] = full * (1 - *white - *black) + *white;
    }
    return FromUnit(channels[0], channels[1], channels[2]);
}

// OKLab lightness: a number 0..1 or a percentage.
std::optional<double> OkLightness(const Value& value) {
    const auto lightness = NumberOrPercentage(value, 1);
    if (!lightness)
        return std::nullopt;
    return std::clamp(*lightness, 0.0, 1.0);
}

// 100% of an OKLab axis or of the chroma.
constexpr double OkFull = 0.4;

Code FromOkLab(const OkLab& lab) {
    const UnitRGB rgb = RGBFromOkLab(lab);
    return FromUnit(rgb.red, rgb.green, rgb.blue);
}

Code Oklab(const Arguments& args) {
    const auto lightness = OkLightness(args.items[0]);
    const auto a = NumberOrPercentage(args.items[1], OkFull);
    const auto b = NumberOrPercentage(args.items[2], OkFull);
    if (!lightness || !a || !b)
        return std::nullopt;
    return FromOkLab({*lightness, *a, *b});
}

Code Oklch(const Arguments& args) {
    const auto lightness = OkLightness(args.items[0]);
    const auto chroma = NumberOrPercentage(args.items[1], OkFull);
    const auto hue = Hue(args.items[2]);
    if (!lightness || !chroma || !hue)
        return std::nullopt;
    const double c = std::max(*chroma, 0.0);
    const double radians = *hue * std::numbers::pi / 180;
    return FromOkLab({*lightness, c * std::cos(radians), c * std::sin(radians)});
}

} // namespace

std::optional<ColorRGB> ReadCssFunction(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')'))
        return std::nullopt;
    const std::string_view name = text.substr(0, open);
    const auto args = ParseArguments(text.substr(open + 1, text.size() - open - 2));
    if (!args)
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return Rgb(*args);
    if (name == "hsl" || name == "hsla")
        return Hsl(*args);
    if (name == "hwb")
        return Hwb(*args);
    if (name == "oklab")
        return Oklab(*args);
    if (name == "oklch")
        return Oklch(*args);
    return std::nullopt;
}

} // namespace kromvi
