// libFuzzer target for the swatch exchange reader: any bytes are accepted or refused without a
// crash, hang or out-of-bounds read. Accepted colours, exported again and read back, give the
// same colours and names.
#include "palette_exchange/palette_exchange.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    const auto read = ParseAse(QByteArrayView(data, static_cast<qsizetype>(size)));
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
    const auto again = ParseAse(AseBytes(palette));
    if (!again || again->size() != static_cast<std::size_t>(MarkCount))
        std::abort();
    for (int k = 1; k <= MarkCount; ++k) {
        if (again->at(k - 1).Color != marks.Colors[k] || again->at(k - 1).Name != marks.Names[k])
            std::abort();
    }
    return 0;
}
