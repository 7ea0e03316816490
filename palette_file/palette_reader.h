#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kromvi {

// How much of a file the reader looks at. A palette file is about 1.4 KB; whatever lies beyond
// this is never read, so a huge file can neither fill the memory nor stall the window.
inline constexpr qint64 PaletteReadLimit = qint64{1} << 20;

// The lines of a file's bytes, decoded from Windows-1252. A line ends at CR LF, at a CR alone or
// at an LF alone; the line end is not part of the line. A last line without a line end counts, and
// a final line end adds no empty line.
QStringList PaletteLinesFromBytes(QByteArrayView bytes);

// The bytes of the regular file at path that the reader looks at: at most PaletteReadLimit + 1,
// so that a file that goes on beyond the limit shows it. Throws PaletteFileError when path is not
// a regular file (a folder, a pipe, a device) or cannot be opened or read.
QByteArray ReadPaletteBytes(const QString& path);

// The lines of bytes read by ReadPaletteBytes: of a file longer than PaletteReadLimit, the line cut
// at the limit is left out.
QStringList PaletteLinesFromFileBytes(QByteArray bytes);

// The lines of the regular file at path (element 0 is line 1; none for an empty file). Only the
// first PaletteReadLimit bytes are read; of a longer file, the line cut at the limit is left out.
// Throws PaletteFileError when path is not a regular file (a folder, a pipe, a device) or cannot
// be opened or read.
QStringList ReadPaletteLines(const QString& path);

} // namespace kromvi
