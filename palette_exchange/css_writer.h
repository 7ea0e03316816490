#pragma once

#include "exchange_palette.h"

#include <QByteArray>

namespace kromvi {

// The six marks as CSS custom properties of :root, "  --<name>: #RRGGBB;" a mark, UTF-8, LF.
QByteArray CssBytes(const ExportPalette& palette);

// A mark's name as a custom property's name: lower case, every run of characters other than a-z
// and 0-9 made one "-", no "-" at either end; "mark-N" when nothing is left; "-2", "-3", ... added
// to a name that an earlier mark already has.
std::vector<std::string> CssPropertyNames(const MarkNames& names);

} // namespace kromvi
