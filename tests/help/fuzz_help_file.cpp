// libFuzzer target for the help file reader: any bytes as kromvi.chm must be refused or read,
// with the contents and the index behind it, without a crash, a hang or a read outside a buffer.
// The program's own checks run instrumented here; the help library behind them is not (valgrind
// covers it in the damaged_help_files test), but it reads the input only through the reader's own
// file access, which is.
#include "help/chm_file.h"
#include "help/site_map.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<ChmFile> chm = ChmFile::Open(buffer, QStringLiteral("kromvi.chm"));
    if (!chm)
        return 0;
    for (const QString& name : chm->Files())
        chm->Read(name);
    for (const QString& siteMap : {chm->ContentsFile(), chm->IndexFile()}) {
        if (const std::optional<QByteArray> text = chm->Read(siteMap))
            ParseSiteMap(QString::fromUtf8(*text));
    }
    return 0;
}
