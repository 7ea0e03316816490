// libFuzzer target for the help file reader: any bytes as kromvi.chm must be refused or read,
// with the contents and the index behind it, without a crash, a hang or a read outside a buffer.
// The program's own checks run instrumented here; the help library behind them is not (valgrind
// covers it in the damaged_help_files test).
#include "help/chm_directory.h"
#include "help/chm_file.h"
#include "help/site_map.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>

namespace {

// One file reused for every input: the library opens help files by name only. A static object,
// so that the file is removed when the run ends.
QTemporaryFile* Scratch() {
    static QTemporaryFile file(QStringLiteral("/dev/shm/kromvi-fuzz-XXXXXX.chm"));
    static QTemporaryFile fallback;
    static QTemporaryFile* const opened = file.open() ? &file : (fallback.open(), &fallback);
    return opened;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kromvi;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!ReadChmDirectory(buffer))
        return 0;

    QTemporaryFile* file = Scratch();
    file->resize(0);
    file->seek(0);
    file->write(bytes);
    file->flush();
    const std::unique_ptr<ChmFile> chm = ChmFile::Open(file->fileName());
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
