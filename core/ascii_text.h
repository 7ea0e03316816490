#pragma once

#include <string_view>

namespace kromvi {

// Small helpers for texts that are read byte by byte, the way their formats define them: ASCII
// only, whatever the locale.

// What the typed channel values trim: blanks only (a tab in a value box is a fault).
inline constexpr std::string_view Blanks = " ";
// What the code reader trims and skips: every white-space character a copy brings along.
inline constexpr std::string_view WhiteSpace = " \t\r\n\f\v";

constexpr bool IsOneOf(char ch, std::string_view set) {
    return set.find(ch) != std::string_view::npos;
}

constexpr bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// `text` without the characters of `blanks` at either end.
constexpr std::string_view Trim(std::string_view text, std::string_view blanks) {
    while (!text.empty() && IsOneOf(text.front(), blanks))
        text.remove_prefix(1);
    while (!text.empty() && IsOneOf(text.back(), blanks))
        text.remove_suffix(1);
    return text;
}

// The value of a hexadecimal digit in either letter case, or -1.
constexpr int HexDigitValue(char ch) {
    if (IsDigit(ch))
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

} // namespace kromvi
