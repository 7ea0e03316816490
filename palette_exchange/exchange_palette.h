#pragma once

#include "core/constants.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kromvi {

// The formats other programs read: GIMP palettes, CSS custom properties, Adobe Swatch Exchange.
enum class ExchangeFormat { Gpl, Css, Ase };

// The format a path's extension names (".gpl", ".css", ".ase", in any letter case), if any.
std::optional<ExchangeFormat> FormatOfPath(const QString& path);
// The extension of a format, with its dot, in lower case.
QString ExtensionOf(ExchangeFormat format);

// What an export writes: a title for the whole palette and the six marks as they go out.
struct ExportPalette {
    std::string Title;
    MarkColors Colors{};
    MarkNames Names{};
};

// The palette's title in other programs: the title of the file it came from without its
// extension, "Kromvi palette" for a palette without a file.
std::string ExportTitle(const QString& currentFile);
// A mark's name as it goes out: a mark without a real name (empty, or the new palette's prompt
// text) is called "Mark N", so that other programs show something to tell the marks apart.
std::string ExportName(int mark, const std::string& name);
ExportPalette MakeExportPalette(const QString& currentFile, const MarkColors& colors,
                                const MarkNames& names);

// One colour of an imported file, in the file's order.
struct ImportedColor {
    ColorRGB Color;
    std::string Name; // UTF-8

    friend bool operator==(const ImportedColor&, const ImportedColor&) = default;
};
using ImportedColors = std::vector<ImportedColor>;

// The six marks an import gives: the file's first six colours with their names, and the new
// palette's colours and names for marks beyond the file's count.
struct ImportedMarks {
    MarkColors Colors{};
    MarkNames Names{};

    friend bool operator==(const ImportedMarks&, const ImportedMarks&) = default;
};
ImportedMarks MarksOf(const ImportedColors& colors);

// UTF-8 decoded whole: a byte-order mark at the start is a character of the name like any other
// (QString::fromUtf8 would drop it), and a byte that is no UTF-8 becomes U+FFFD.
QString DecodeUtf8(QByteArrayView bytes);

} // namespace kromvi
