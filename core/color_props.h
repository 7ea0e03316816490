#pragma once

#include "color.h"

#include <optional>
#include <string>

namespace kromvi {

bool IsWebsafe(PackedColor c);
bool IsFailsafe(PackedColor c);
bool IsJavaScript(PackedColor c);

// The table name of the first equal JavaScript entry, as the table spells it ("aqua" stays "aqua").
std::optional<std::string> JavaScriptTableName(PackedColor c);
// The name a mark is given: as above, with "aqua" given as "cyan" and "fuchsia" as "magenta".
std::optional<std::string> JavaScriptName(PackedColor c);

// "", "W", "J", "WJ", "FJ" or "WFJ".
std::string ColorPropLetters(PackedColor c);

// The line break of the report's text and of the messages built on it.
inline const std::string CRLF = "\r\n";

struct ColorPropertiesReport {
    std::string text;                 // the three statements, websafe first, JavaScript last
    std::optional<std::string> offer; // the JavaScript name offered for the mark, if any
};
ColorPropertiesReport MakeColorPropertiesReport(PackedColor c);

} // namespace kromvi
