// libFuzzer target for the help registration's INI reader: any bytes must be read without a
// crash or a hang, give one answer every time, and list no name twice.
#include "shell/platform/ini_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString group = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");
    const std::optional<QList<IniValue>> values = IniGroupValues(bytes, group);
    if (IniGroupValues(bytes, group) != values)
        std::abort();
    if (values) {
        for (qsizetype i = 0; i < values->size(); ++i) {
            for (qsizetype j = i + 1; j < values->size(); ++j) {
                if (values->at(i).name.compare(values->at(j).name, Qt::CaseInsensitive) == 0)
                    std::abort();
            }
        }
    }
    return 0;
}
