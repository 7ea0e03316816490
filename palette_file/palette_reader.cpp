#include "palette_reader.h"

#include "code_page.h"
#include "palette_file_error.h"

#include <QFile>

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

QStringList ReadPaletteLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PaletteFileError("Cannot open " + path.toStdString() + ": " +
                               file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PaletteFileError("Cannot read " + path.toStdString() + ": " +
                               file.errorString().toStdString());
    return PaletteLinesFromBytes(bytes);
}

} // namespace kromvi
