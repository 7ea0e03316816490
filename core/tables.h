#pragma once

#include "color.h"

#include <string>

namespace kromvi {

inline constexpr int WebsafeCount = 216;
inline constexpr int FailsafeCount = 16;
inline constexpr int JavaScriptCount = 140;

// Builds HexPairs and the standard colour tables. Each is also built on its first read, so none
// can be read empty; later calls change nothing. Entries are numbered from 1.
void InitTables();

const ColorRGB& WebsafeRGB(int k);
PackedColor WebsafeColors(int k);
PackedColor FailsafeColors(int k);
const std::string& FailsafeTips(int k);
PackedColor JavaScriptColors(int k);
const std::string& JavaScriptNames(int k);
const std::string& JavaScriptTips(int k);

} // namespace kromvi
