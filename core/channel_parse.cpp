/*
 * Checks the text of one colour channel, decimal or hexadecimal, and reports bad input through the
 * return value; HexByteValue does no checking and relies on ParseHexByte having accepted the pair.
 */
#include "channel_parse.h"

#include "ascii_text.h"

namespace kromvi {

std::string StripLeadingZeros(std::string_view text) {
    // Stops at the last character, so "000" gives "0", not an empty text.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    return std::string(text);
}

std::int16_t ParseDecimalByte(std::string_view text) {
    const std::string digits = StripLeadingZeros(Trim(text, Blanks));
    // Counted after the zeros are gone: "0255" passes as 255, and value cannot exceed 999.
    if (digits.empty() || digits.size() > 3)
        return -1;
    int value = 0;
    for (char ch : digits) {
        if (!IsDigit(ch))
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value <= 255 ? static_cast<std::int16_t>(value) : std::int16_t{-1};
}

std::string ParseHexByte(std::string_view text) {
    std::string pair(Trim(text, Blanks));
    if (pair.size() != 2)
        return "-1";
    for (char& ch : pair) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        if (HexDigitValue(ch) < 0)
            return "-1";
    }
    return pair;
}

int HexByteValue(std::string_view validHexPair) {
    return 16 * HexDigitValue(validHexPair.at(0)) + HexDigitValue(validHexPair.at(1));
}

} // namespace kromvi
