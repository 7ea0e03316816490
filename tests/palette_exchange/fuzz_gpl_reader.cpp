// libFuzzer target for the GIMP palette reader: any bytes are accepted or refused without a crash,
// hang or out-of-bounds read. Accepted colours, exported again and read back, give the same
// colours, and the same names up to what a line of the format can hold.
#include "palette_exchange/palette_exchange.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    const auto read = ParseGpl(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!read)
        return 0;
    if (read->empty())
        std::abort();
    for (const ImportedColor& color : *read) {
        for (const int channel : {color.Color.Red, color.Color.Green, color.Color.Blue}) {
            if (channel < 0 || channel > 255)
                std::abort();
        }
    }
    const ImportedMarks marks = MarksOf(*read);
    ExportPalette palette{"t", marks.Colors, marks.Names};
    const auto again = ParseGpl(GplBytes(palette));
    if (!again || again->size() != static_cast<std::size_t>(MarkCount))
        std::abort();
    for (int k = 1; k <= MarkCount; ++k) {
        if (again->at(k - 1).Color != marks.Colors[k])
            std::abort();
        const QString name = DecodeUtf8(QByteArray::fromStdString(marks.Names[k]));
        const QString back = DecodeUtf8(QByteArray::fromStdString(again->at(k - 1).Name));
        // Leading blanks, and tabs or line ends anywhere, do not survive a GIMP palette line.
        QString expected = name;
        expected.replace(QLatin1Char('\t'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        while (expected.startsWith(QLatin1Char(' ')))
            expected.remove(0, 1);
        if (back != expected)
            std::abort();
    }
    return 0;
}
