// libFuzzer target for the swatch exchange reader: any bytes are accepted or refused without a
// crash, hang or out-of-bounds read. Accepted colours, exported again and read back, give the
// same colours, and the same names but for control characters, which go out as blanks.
#include "import_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    CheckImportRoundTrip(
        QByteArrayView(data, static_cast<qsizetype>(size)),
        [](QByteArrayView bytes) { return ParseAse(bytes); },
        [](const ExportPalette& palette) { return AseBytes(palette); },
        [](const std::string& name, const std::string& back) {
            // Control characters are written as blanks.
            std::string expected = name;
            for (char& c : expected) {
                if (static_cast<unsigned char>(c) < 0x20)
                    c = ' ';
            }
            return back == expected;
        });
    return 0;
}
