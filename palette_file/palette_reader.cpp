#include "palette_reader.h"

#include "code_page.h"
#include "palette_file_error.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kromvi {

QStringList PaletteLinesFromBytes(QByteArrayView bytes) {
    const QString text = DecodePaletteText(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.sliced(start, end - start));
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
            start = end + 2;
        else
            start = end + 1;
    }
    return lines;
}

QByteArray ReadPaletteBytes(const QString& path) {
    // A pipe or a device would block the open or the read, or never end: only regular files.
    if (!QFileInfo(path).isFile())
        throw PaletteFileError("Not a regular file: " + path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PaletteFileError("Cannot open " + path.toStdString() + ": " +
                               file.errorString().toStdString());
    // The path may have been swapped for something else since the check above.
    if (file.isSequential())
        throw PaletteFileError("Not a regular file: " + path.toStdString());
    QByteArray bytes = file.read(PaletteReadLimit + 1);
    if (file.error() != QFileDevice::NoError)
        throw PaletteFileError("Cannot read " + path.toStdString() + ": " +
                               file.errorString().toStdString());
    return bytes;
}

QStringList PaletteLinesFromFileBytes(QByteArray bytes) {
    if (bytes.size() > PaletteReadLimit) {
        // The file goes on beyond the limit: the line cut there is incomplete and left out.
        bytes.truncate(PaletteReadLimit);
        const qsizetype lastEnd = std::max(bytes.lastIndexOf('\r'), bytes.lastIndexOf('\n'));
        bytes.truncate(lastEnd + 1);
    }
    return PaletteLinesFromBytes(bytes);
}

QStringList ReadPaletteLines(const QString& path) {
    return PaletteLinesFromFileBytes(ReadPaletteBytes(path));
}

} // namespace kromvi
