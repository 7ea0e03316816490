#pragma once

#include "core/color_core.h"

#include <QByteArray>
#include <QString>

namespace kromvi {

// The whole file for six colours (channels 0..255) and six names (UTF-8): the 8-line layout,
// 49 lines, CR LF after every line, Windows-1252, no byte-order mark. Names are written whole and
// unescaped. Throws PaletteFileError for a channel outside 0..255.
QByteArray PaletteFileBytes(const MarkColors& colors, const MarkNames& names);

// A name as a palette file holds it: what reading it back from the file gives.
std::string NameAsWritten(const std::string& name);

// Writes the current palette (CurrentColors and the current names) to path, replacing the file
// only once the new one is complete. Only then do SavedColors and SavedNames take what the file
// holds. Throws PaletteFileError on any failure and leaves the previous file and the saved state
// as they were.
void WritePaletteFile(const QString& path, ColorCore& core);

} // namespace kromvi
