#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kromvi {

// Validators for typed or stored channel values. They never throw: an invalid text gives -1
// (decimal) or "-1" (hexadecimal).
std::string StripLeadingZeros(std::string_view text);
std::int16_t ParseDecimalByte(std::string_view text);
std::string ParseHexByte(std::string_view text);

// The channel value of a text that ParseHexByte accepted.
int HexByteValue(std::string_view validHexPair);

} // namespace kromvi
