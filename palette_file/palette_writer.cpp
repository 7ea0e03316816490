#include "palette_writer.h"

#include "code_page.h"
#include "core/notation.h"
#include "palette_file_error.h"
#include "palette_layout.h"

#include <QSaveFile>

namespace kromvi {
namespace {

void AppendLine(QByteArray& out, QByteArrayView line) {
    out.append(line);
    out.append("\r\n");
}

void AppendLine(QByteArray& out, const std::string& line) {
    AppendLine(out, QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
}

bool IsChannel(int value) {
    return value >= 0 && value <= 255;
}

void AppendBlock(QByteArray& out, const ColorRGB& c, const std::string& name) {
    if (!IsChannel(c.Red) || !IsChannel(c.Green) || !IsChannel(c.Blue))
        throw PaletteFileError("Colour channel out of range");
    const int r = c.Red, g = c.Green, b = c.Blue;
    AppendLine(out, QByteArrayView());
    AppendLine(out, "[" + EncodePaletteText(QString::fromStdString(name)) + "]");
    AppendLine(out, "HTML hex code: " + ColorCodeText(HTMLHex, r, g, b));
    AppendLine(out, "VB hex code: " + ColorCodeText(VBHex, r, g, b));
    // Not the VBCode notation: the file has no blank after the equals sign.
    AppendLine(out, "VB code: =RGB(" + std::to_string(r) + ", " + std::to_string(g) + ", " +
                        std::to_string(b) + ")");
    AppendLine(out, "C++ hex code: " + ColorCodeText(CppHex, r, g, b));
    AppendLine(out, "Delphi hex code: " + ColorCodeText(DelphiHex, r, g, b));
    AppendLine(out, "Access long code: " + ColorCodeText(Access, r, g, b));
}

} // namespace

QByteArray PaletteFileBytes(const MarkColors& colors, const MarkNames& names) {
    QByteArray out;
    out.reserve(1400);
    AppendLine(out, EncodePaletteText(QStringView(CurrentLayout.Header)));
    for (int k = 1; k <= MarkCount; ++k)
        AppendBlock(out, colors[k], names[k]);
    return out;
}

std::string NameAsWritten(const std::string& name) {
    return DecodePaletteText(EncodePaletteText(QString::fromStdString(name))).toStdString();
}

ParsedPalette WritePaletteFile(const QString& path, const MarkColors& colors,
                               const MarkNames& names) {
    const QByteArray bytes = PaletteFileBytes(colors, names);

    // QSaveFile writes a temporary file beside the target and renames it over the target only
    // when everything is on disk, so a failure anywhere leaves the previous file as it was.
    // Unbuffered, so that a short write shows here: commit() in Qt 6.4 ignores a failure of its
    // own final flush and would rename a cut file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw PaletteFileError("Cannot create " + path.toStdString() + ": " +
                               file.errorString().toStdString());
    if (file.write(bytes) != bytes.size()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw PaletteFileError("Cannot write " + path.toStdString() + ": " + reason);
    }
    if (!file.commit())
        throw PaletteFileError("Cannot write " + path.toStdString() + ": " +
                               file.errorString().toStdString());

    ParsedPalette written{colors, {}};
    for (int k = 1; k <= MarkCount; ++k)
        written.Names[k] = NameAsWritten(names[k]);
    return written;
}

} // namespace kromvi
