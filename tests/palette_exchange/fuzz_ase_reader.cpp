// libFuzzer target for the swatch exchange reader: any bytes are accepted or refused without a
// crash, hang or out-of-bounds read. Accepted colours, exported again and read back, give the
// same colours and names.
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
        [](const std::string& name, const std::string& back) { return back == name; });
    return 0;
}
