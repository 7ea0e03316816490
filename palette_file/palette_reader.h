#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kromvi {

// The lines of the palette file read last (element 0 is line 1). Each read replaces the whole
// list; a file without any line leaves it empty. Only the parser reads it.
extern QStringList PaletteFileLines;

// The lines of a file's bytes, decoded from Windows-1252. A line ends at CR LF, at a CR alone or
// at an LF alone; the line end is not part of the line. A last line without a line end counts, and
// a final line end adds no empty line.
QStringList PaletteLinesFromBytes(QByteArrayView bytes);

// Reads the file at path into PaletteFileLines. Throws PaletteFileError when the file cannot be
// opened or read; the list then keeps what it held.
void ReadPaletteLines(const QString& path);

} // namespace kromvi
