/*
 * Prepares palettes on their way to and from other programs' formats. On export, MakeExportPalette
 * copies the colours and gives the title and names readable fallbacks before a writer turns them
 * into bytes. On import, MarksOf fits a reader's colour list of any length to the fixed set of
 * marks. Paths are handled as text only; no file is opened here.
 */
#include "exchange_palette.h"

#include "core/color_core.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace kromvi {

std::optional<ExchangeFormat> FormatOfPath(const QString& path) {
    for (const ExchangeFormat format :
         {ExchangeFormat::Gpl, ExchangeFormat::Css, ExchangeFormat::Ase}) {
        if (path.endsWith(ExtensionOf(format), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

QString ExtensionOf(ExchangeFormat format) {
    // A new format needs its case here: the empty fallback would match every path in FormatOfPath.
    switch (format) {
    case ExchangeFormat::Gpl:
        return QStringLiteral(".gpl");
    case ExchangeFormat::Css:
        return QStringLiteral(".css");
    case ExchangeFormat::Ase:
        return QStringLiteral(".ase");
    }
    return {};
}

std::string ExportTitle(const QString& currentFile) {
    if (currentFile.isEmpty())
        return "Kromvi palette";
    QString title = QFileInfo(currentFile).fileName();
    // A name that only starts with a dot has no extension to drop.
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "sky.v2.txt" becomes "sky.v2". Without a dot, -1 keeps the
    // name whole.
    if (dot > 0)
        title.truncate(dot);
    return title.toStdString();
}

std::string ExportName(int mark, const std::string& name) {
    // A name typed to equal DefaultName cannot be told from an untouched one, so it is replaced
    // too.
    if (name.empty() || name == DefaultName)
        return "Mark " + std::to_string(mark);
    return name;
}

ExportPalette MakeExportPalette(const QString& currentFile, const MarkColors& colors,
                                const MarkNames& names) {
    ExportPalette palette{ExportTitle(currentFile), colors, {}};
    for (int k = 1; k <= MarkCount; ++k)
        palette.Names[k] = ExportName(k, names[k]);
    return palette;
}

ImportedMarks MarksOf(const ImportedColors& colors) {
    ImportedMarks marks{DefaultPalette(), {}};
    for (std::string& name : marks.Names)
        name = DefaultName;
    // Compared before the cast, so a huge list cannot overflow int. Two colours fill marks 1 and 2
    // from elements 0 and 1; the other marks keep their defaults.
    const int count = static_cast<int>(std::min<std::size_t>(colors.size(), MarkCount));
    for (int k = 1; k <= count; ++k) {
        marks.Colors[k] = colors[k - 1].Color;
        // An empty name from the file replaces the default as well.
        marks.Names[k] = colors[k - 1].Name;
    }
    return marks;
}

// ParseGpl has already removed a mark that opens the file, so its names keep only their own.
QString DecodeUtf8(QByteArrayView bytes) {
    // Stateless: a sequence cut at the end is a replacement character too, not held back.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace kromvi
