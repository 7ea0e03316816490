#include "gpl_format.h"

#include <QString>

namespace kromvi {
namespace {

constexpr QByteArrayView Header("GIMP Palette");
constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");

// A tab, CR or LF would end the name's field or its line, and a NUL makes the file no text file
// (the reader refuses it); no other control character means anything in a name either. UTF-8
// never uses these bytes inside a character, so each is replaced on its own.
QByteArray OneLine(const std::string& text) {
    QByteArray line = QByteArray::fromStdString(text);
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return line;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView SkipBlanks(QByteArrayView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.sliced(i);
}

// A channel at the start of text: decimal digits worth 0..255, then the end or a blank. Leaves the
// rest of text behind the digits.
std::optional<int> TakeChannel(QByteArrayView& text) {
    qsizetype i = 0;
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > 255)
            return std::nullopt;
        ++i;
    }
    if (i == 0 || (i < text.size() && !IsBlank(text[i])))
        return std::nullopt;
    text = text.sliced(i);
    return value;
}

std::optional<ImportedColor> ParseColorLine(QByteArrayView line) {
    int channels[3];
    for (int& channel : channels) {
        line = SkipBlanks(line);
        const std::optional<int> value = TakeChannel(line);
        if (!value)
            return std::nullopt;
        channel = *value;
    }
    const QByteArrayView name = SkipBlanks(line);
    return ImportedColor{MakeRGB(channels[0], channels[1], channels[2]),
                         DecodeUtf8(name).toStdString()};
}

} // namespace

QByteArray GplBytes(const ExportPalette& palette) {
    QByteArray out;
    out += "GIMP Palette\n";
    out += "Name: " + OneLine(palette.Title) + '\n';
    out += "Columns: 6\n";
    out += "#\n";
    for (int k = 1; k <= MarkCount; ++k) {
        const ColorRGB& c = palette.Colors[k];
        out += QByteArray::number(c.Red).rightJustified(3, ' ') + ' ' +
               QByteArray::number(c.Green).rightJustified(3, ' ') + ' ' +
               QByteArray::number(c.Blue).rightJustified(3, ' ') + '\t' +
               OneLine(palette.Names[k]) + '\n';
    }
    return out;
}

std::optional<ImportedColors> ParseGpl(QByteArrayView bytes) {
    // A text file holds no NUL; whatever does is another format.
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith(Utf8Mark))
        bytes = bytes.sliced(Utf8Mark.size());
    ImportedColors colors;
    bool first = true;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            while (!line.isEmpty() && IsBlank(line.back()))
                line.chop(1);
            if (line != Header)
                return std::nullopt;
            first = false;
            continue;
        }
        const QByteArrayView text = SkipBlanks(line);
        if (text.isEmpty() || text.startsWith('#') || text.startsWith("Name:") ||
            text.startsWith("Columns:"))
            continue;
        std::optional<ImportedColor> color = ParseColorLine(text);
        if (!color)
            return std::nullopt;
        colors.push_back(std::move(*color));
    }
    if (colors.empty())
        return std::nullopt;
    return colors;
}

} // namespace kromvi
