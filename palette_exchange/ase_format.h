#pragma once

#include "exchange_palette.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace kromvi {

// Adobe Swatch Exchange 1.0, every number big-endian: "ASEF", version 1.0, a block count of 8,
// then one group named by the title holding the six marks as global RGB colours (each channel
// / 255 as a 32-bit float). A name longer than the format's 65534 UTF-16 units is cut there; a
// control character below 0x20 (a NUL would end the name) is written as a blank.
QByteArray AseBytes(const ExportPalette& palette);

// The RGB and Gray colours of a swatch exchange file, in order, groups flattened; CMYK and LAB
// colours are passed over. Each value times 255, rounded half to even, clamped to 0..255. Nothing
// when the bytes are not such a file: another signature or major version, a block or name that
// runs past its block or the file, a block count that does not match the blocks, a NaN or infinite
// value, a colour model of no known kind, or no RGB or Gray colour at all.
std::optional<ImportedColors> ParseAse(QByteArrayView bytes);

} // namespace kromvi
