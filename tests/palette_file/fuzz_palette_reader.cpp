// libFuzzer target for the palette reader and parser: any bytes must be read and then accepted
// or refused without a crash, hang or out-of-bounds read. An accepted palette, written again and
// read back, must give the very same palette.
#include "core/tables.h"
#include "palette_file/palette_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kromvi::InitTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    const auto parsed = ParsePaletteLines(
        PaletteLinesFromBytes(QByteArrayView(data, static_cast<qsizetype>(size))));
    if (!parsed)
        return 0;
    const QByteArray written = PaletteFileBytes(parsed->Colors, parsed->Names);
    const auto again = ParsePaletteLines(PaletteLinesFromBytes(written));
    if (!again || !(*again == *parsed))
        std::abort();
    return 0;
}
