/*
 * Splits the text between the brackets of a CSS colour function into three components and turns
 * hue components into degrees. ReadCssArguments has Tokens cut the text into at most eight tokens,
 * then checks their order against the comma form or the space-separated form before it copies any
 * component out. Text that fits neither form gives nullopt, never a partial result. ExactHue and
 * HueDegrees work afterwards on a single component and share the same rules for units, "none" and
 * numbers beyond range; the first answers with a fraction, the second with a double.
 */
#include "css_arguments.h"

#include "ascii_text.h"

#include <cmath>
#include <numbers>

namespace kromvi {
namespace {

// Only lower-case letters count, so the text must be in lower case already: "NONE" is neither a
// word nor a number here, and the whole list is refused.
bool IsLetter(char ch) {
    return ch >= 'a' && ch <= 'z';
}

bool IsNameCharacter(char ch) {
    return IsLetter(ch) || IsDigit(ch) || ch == '-';
}

// The length of a CSS number at the start of `text` (sign, digits, fraction, exponent), or 0.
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
    // An "e" belongs to the number only when digits follow it, with or without a sign. "1e3" is
    // taken whole, while "1em" ends after the 1 and leaves "em" to be read as the unit.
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

enum class TokenKind { Component, Comma, Slash, Name };
struct Token {
    TokenKind kind = TokenKind::Comma;
    CssComponent component;
    std::string_view name;
};

// The most a well-formed list has: a space, three components, three commas or a slash, an alpha.
constexpr std::size_t MostTokens = 8;
struct TokenList {
    Token items[MostTokens];
    std::size_t size = 0;
    const Token& operator[](std::size_t i) const { return items[i]; }
};

std::optional<TokenList> Tokens(std::string_view text) {
    TokenList tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (IsOneOf(ch, WhiteSpace)) {
            ++i;
            continue;
        }
        // Checked before the slot is taken, so a ninth token ends the reading instead of running
        // past the array. White space was skipped above and does not count.
        if (tokens.size == MostTokens)
            return std::nullopt;
        Token& token = tokens.items[tokens.size++];
        if (ch == ',' || ch == '/') {
            token.kind = ch == ',' ? TokenKind::Comma : TokenKind::Slash;
            ++i;
        } else if (IsLetter(ch)) {
            std::size_t end = i;
            while (end < text.size() && IsNameCharacter(text[end]))
                ++end;
            token.name = text.substr(i, end - i);
            token.kind = token.name == "none" ? TokenKind::Component : TokenKind::Name;
            // Set for every word, but it matters for "none" alone: a token of kind Name is never
            // accepted as a component.
            token.component.none = true;
            i = end;
        } else {
            const std::size_t length = NumberLength(text.substr(i));
            const auto number = length == 0 ? std::nullopt : Decimal::Parse(text.substr(i, length));
            if (!number)
                return std::nullopt;
            token.kind = TokenKind::Component;
            token.component.number = *number;
            i += length;
            std::size_t unitEnd = i;
            if (unitEnd < text.size() && text[unitEnd] == '%')
                ++unitEnd;
            else if (unitEnd < text.size() && IsLetter(text[unitEnd]))
                while (unitEnd < text.size() && IsNameCharacter(text[unitEnd]))
                    ++unitEnd;
            token.component.unit = text.substr(i, unitEnd - i);
            i = unitEnd;
        }
    }
    return tokens;
}

bool IsAlpha(const CssComponent& alpha) {
    return alpha.none || alpha.unit.empty() || alpha.unit == "%";
}

bool IsAngle(std::string_view unit) {
    return unit.empty() || unit == "deg" || unit == "turn" || unit == "grad" || unit == "rad";
}

} // namespace

std::optional<CssArguments> ReadCssArguments(std::string_view inside, CssSyntax syntax) {
    const auto tokens = Tokens(inside);
    if (!tokens)
        return std::nullopt;
    const TokenList& t = *tokens;
    CssArguments arguments;
    std::size_t first = 0;
    if (syntax == CssSyntax::ColorSpace) {
        if (t.size == 0 || t[0].kind != TokenKind::Name)
            return std::nullopt;
        arguments.space = t[0].name;
        first = 1;
    }
    const auto is = [&](std::size_t i, TokenKind kind) { return t[i].kind == kind; };
    // Cannot wrap below zero: first is 1 only after the token list was found not to be empty.
    const std::size_t count = t.size - first;
    arguments.commas = count > 1 && is(first + 1, TokenKind::Comma);
    if (arguments.commas) {
        // v , v , v  or  v , v , v , alpha; none belongs to the modern syntax only.
        if (syntax != CssSyntax::Any || (count != 5 && count != 7))
            return std::nullopt;
        // Components sit at even positions and commas at odd ones, so with seven tokens the alpha
        // is at position 6, its kind already checked by this loop.
        for (std::size_t i = 0; i < count; ++i) {
            const Token& token = t[first + i];
            const TokenKind kind = i % 2 == 0 ? TokenKind::Component : TokenKind::Comma;
            if (token.kind != kind || (kind == TokenKind::Component && token.component.none))
                return std::nullopt;
        }
        if (count == 7 && !IsAlpha(t[first + 6].component))
            return std::nullopt;
    } else {
        // v v v  or  v v v / alpha
        if (count != 3 && count != 5)
            return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) {
            if (!is(first + i, TokenKind::Component))
                return std::nullopt;
        }
        if (count == 5 &&
            (!is(first + 3, TokenKind::Slash) || !is(first + 4, TokenKind::Component) ||
             !IsAlpha(t[first + 4].component)))
            return std::nullopt;
    }
    // With commas the components are at offsets 0, 2 and 4, without them at 0, 1 and 2. The alpha
    // has been checked but is not passed on.
    const std::size_t step = arguments.commas ? 2 : 1;
    for (std::size_t k = 0; k < 3; ++k)
        arguments.items[k] = t[first + k * step].component;
    return arguments;
}

// Whole turns are dropped in the hue's own unit before scaling to degrees, so the result stays
// exact: 1.25turn leaves 1/4, then 90, and 500grad leaves 100, then 90. Only radians go through
// HueDegrees, whose result is sure to hold a value because IsAngle has accepted the unit by then.
std::optional<Fraction> ExactHue(const CssComponent& hue) {
    if (!hue.none && !IsAngle(hue.unit))
        return std::nullopt;
    if (hue.none || hue.number.IsBeyondRange())
        return Fraction(0);
    if (hue.unit.empty() || hue.unit == "deg")
        return hue.number.Modulo(360);
    if (hue.unit == "turn")
        return hue.number.Modulo(1) * 360;
    if (hue.unit == "grad")
        return hue.number.Modulo(400) * 9 / 10;
    // Radians: their degrees are irrational, rounded to a double.
    return Fraction::FromDouble(*HueDegrees(hue));
}

std::optional<double> HueDegrees(const CssComponent& hue) {
    if (!hue.none && !IsAngle(hue.unit))
        return std::nullopt;
    if (hue.none || hue.number.IsBeyondRange())
        return 0.0;
    double degrees = hue.number.Nearest();
    if (hue.unit == "turn")
        degrees *= 360;
    else if (hue.unit == "grad")
        degrees *= 0.9;
    else if (hue.unit == "rad")
        degrees *= 180 / std::numbers::pi;
    // The remainder keeps the sign of the dividend, so -30 stays -30 and needs a full turn added
    // to become 330.
    degrees = std::fmod(degrees, 360);
    if (degrees < 0)
        degrees += 360;
    // A tiny negative remainder such as -1e-20 rounds to exactly 360 when the turn is added; it
    // becomes 0 to keep the result below 360.
    return degrees < 360 ? degrees : 0;
}

} // namespace kromvi
