#pragma once

#include "exchange_palette.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace kromvi {

// A GIMP palette: "GIMP Palette", "Name: " and the title, "Columns: 6", "#", then one line a mark,
// "%3d %3d %3d", a tab and the name. UTF-8, LF after every line. A control character below 0x20
// in the title or a name (a tab, CR or LF would break its line, a NUL the file) is written as a
// blank.
QByteArray GplBytes(const ExportPalette& palette);

// The colours of a GIMP palette, or nothing when the bytes are not one. Lines end in LF or CR LF;
// the first is "GIMP Palette"; blank lines, "#" comments and "Name:" and "Columns:" lines are
// passed over; every other line is a colour: three integers 0..255 and an optional name (the rest
// of the line after the blanks that follow the third number). One line that is none of these, a
// NUL byte, or a file without colours refuses the whole file.
std::optional<ImportedColors> ParseGpl(QByteArrayView bytes);

} // namespace kromvi
