#pragma once

// What both import readers' fuzz targets check of one input: it is refused, or it gives colours
// in range, and the first six of them, written in the same format and read again, come back with
// their names as `sameName` judges them (a format may change what it cannot hold).
#include "palette_exchange/palette_exchange.h"

#include <QByteArrayView>
#include <cstdlib>

namespace kromvi {

template <typename Parse, typename Write, typename SameName>
void CheckImportRoundTrip(QByteArrayView input, Parse parse, Write write, SameName sameName) {
    const auto read = parse(input);
    if (!read)
        return;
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
    const auto again = parse(write(palette));
    if (!again || again->size() != static_cast<std::size_t>(MarkCount))
        std::abort();
    for (int k = 1; k <= MarkCount; ++k) {
        if (again->at(k - 1).Color != marks.Colors[k] ||
            !sameName(marks.Names[k], again->at(k - 1).Name))
            std::abort();
    }
}

} // namespace kromvi
