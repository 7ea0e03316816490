#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kromvi {

// The lines of a file's bytes, decoded from Windows-1252. A line ends at CR LF, at a CR alone or
// at an LF alone; the line end is not part of the line. A last line without a line end counts, and
// a final line end adds no empty line.
QStringList PaletteLinesFromBytes(QByteArrayView bytes);

// The lines of the file at path (element 0 is line 1; none for an empty file). Throws
// PaletteFileError when the file cannot be opened or read.
QStringList ReadPaletteLines(const QString& path);

} // namespace kromvi
