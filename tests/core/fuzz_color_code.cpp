// libFuzzer target for the colour code reader (the clipboard's text and dropped text): any bytes
// are read or refused without a crash, hang or out-of-bounds read. A colour read, written again in
// each CSS form, reads back as the same colour.
#include "core/color_code_reader.h"
#include "core/css_codes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    const auto color = ReadColorCode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!color)
        return 0;
    for (const int channel : {color->Red, color->Green, color->Blue}) {
        if (channel < 0 || channel > 255)
            std::abort();
    }
    for (const CssForm form : {CssForm::Rgb, CssForm::Hsl, CssForm::Oklch}) {
        if (ReadColorCode(CssCodeText(form, *color)) != color)
            std::abort();
    }
    return 0;
}
