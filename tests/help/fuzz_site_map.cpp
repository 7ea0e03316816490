// libFuzzer target for the contents and index parser: any text must give a list of entries
// without a crash or a hang, every entry named.
#include "help/site_map.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const kromvi::SiteMapEntry& entry : kromvi::ParseSiteMap(text)) {
        if (entry.name.isEmpty() || entry.depth < 0)
            std::abort();
    }
    return 0;
}
