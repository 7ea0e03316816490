// libFuzzer target for the GIMP palette reader: any bytes are accepted or refused without a crash,
// hang or out-of-bounds read. Accepted colours, exported again and read back, give the same
// colours, and the same names up to what a line of the format can hold.
#include "import_round_trip.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    CheckImportRoundTrip(
        QByteArrayView(data, static_cast<qsizetype>(size)),
        [](QByteArrayView bytes) { return ParseGpl(bytes); },
        [](const ExportPalette& palette) { return GplBytes(palette); },
        [](const std::string& name, const std::string& back) {
            // Leading blanks do not survive a GIMP palette line, and control characters anywhere
            // are written as blanks.
            QString expected = DecodeUtf8(QByteArray::fromStdString(name));
            for (QChar& c : expected) {
                if (c.unicode() < 0x20)
                    c = QLatin1Char(' ');
            }
            while (expected.startsWith(QLatin1Char(' ')))
                expected.remove(0, 1);
            return DecodeUtf8(QByteArray::fromStdString(back)) == expected;
        });
    return 0;
}
