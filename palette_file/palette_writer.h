#pragma once

#include "core/constants.h"
#include "palette_parser.h"

#include <QByteArray>
#include <QString>

namespace kromvi {

// The whole file for six colours (channels 0..255) and six names (UTF-8): the 8-line layout,
// 49 lines, CR LF after every line, Windows-1252, no byte-order mark. Names are written whole and
// unescaped. Throws PaletteFileError for a channel outside 0..255.
QByteArray PaletteFileBytes(const MarkColors& colors, const MarkNames& names);

// A name as a palette file holds it: what reading it back from the file gives.
std::string NameAsWritten(const std::string& name);

// Writes six colours and names to path, replacing the file only once the new one is complete.
// Returns the palette as the file now holds it (each name as reading it back gives), which is
// what the saved state takes. Throws PaletteFileError on any failure and leaves the previous file
// as it was.
ParsedPalette WritePaletteFile(const QString& path, const MarkColors& colors,
                               const MarkNames& names);

} // namespace kromvi
