#pragma once

#include "core/constants.h"

#include <QStringList>
#include <optional>

namespace kromvi {

// Six colours and six names (UTF-8), marks 1..6.
struct ParsedPalette {
    MarkColors Colors{};
    MarkNames Names{};

    friend bool operator==(const ParsedPalette&, const ParsedPalette&) = default;
};

// The palette held by the lines of a file (element 0 is line 1), or nothing when the file is
// refused. Decides on the whole file before it answers; never throws for any content.
std::optional<ParsedPalette> ParsePaletteLines(const QStringList& lines);

} // namespace kromvi
