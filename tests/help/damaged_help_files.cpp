// Damaged help files and their reader, for the test that runs the reader under valgrind: the
// help library is not built with the sanitizers, so only valgrind sees where it reads and whether
// what it hands out was ever written.
//   damaged_help_files make GOOD.chm FOLDER   writes damaged copies of GOOD.chm into FOLDER
//   damaged_help_files read FILE...           reads each file as the help window does
// Reading ends with status 0 whether a file is refused or read; valgrind's own status reports
// a read outside a buffer and a decision taken on an undefined byte.

#include "help/chm_directory.h"
#include "help/chm_file.h"
#include "help/site_map.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstdio>

using namespace kromvi;

namespace {

constexpr qsizetype DirectoryOffset = 0x78; // where the compiler puts the directory
constexpr qsizetype FirstChunk = DirectoryOffset + 0x54;

void Put32(QByteArray& data, qsizetype at, quint32 value) {
    qToLittleEndian(value, data.data() + at);
}

int Make(const QString& goodPath, const QString& folder) {
    QFile good(goodPath);
    if (!good.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray whole = good.readAll();
    QBuffer buffer;
    buffer.setData(whole);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<ChmDirectory> directory = ReadChmDirectory(buffer);
    if (!directory || whole.size() < FirstChunk + 0x1000)
        return 2;
    const auto contentOffset =
        static_cast<qsizetype>(qFromLittleEndian<quint64>(whole.data() + 0x58));
    const auto find = [&](const QByteArray& tail) -> const ChmDirectoryEntry* {
        for (const ChmDirectoryEntry& entry : directory->entries) {
            if (entry.name.endsWith(tail))
                return &entry;
        }
        return nullptr;
    };
    const ChmDirectoryEntry* content = find("MSCompressed/Content");
    const ChmDirectoryEntry* reset = find("/ResetTable");
    if (!content || !reset)
        return 2;
    const quint32 chunkLength = qFromLittleEndian<quint32>(whole.data() + DirectoryOffset + 0x10);

    QList<std::pair<QString, QByteArray>> files;
    files.append({"cut_in_header.chm", whole.left(0x40)});
    files.append({"cut_in_directory.chm", whole.left(0x200)});
    files.append({"cut_in_content.chm", whole.left(whole.size() * 2 / 3)});
    files.append({"cut_last_byte.chm", whole.left(whole.size() - 1)});
    QByteArray damaged = whole;
    damaged[0xD3] = char(0x80); // the high byte of the first chunk's free space
    files.append({"free_space_0x80.chm", damaged});
    damaged = whole;
    Put32(damaged, FirstChunk + 4, chunkLength - 0x14 + 1);
    files.append({"free_space_past_chunk.chm", damaged});
    damaged = whole;
    Put32(damaged, FirstChunk + 4, chunkLength - 0x14 - 3); // the first name crosses the end
    files.append({"entry_past_used_part.chm", damaged});
    damaged = whole;
    Put32(damaged, FirstChunk + 0x10, 0); // the listing chain's next chunk: itself
    files.append({"listing_chain_loop.chm", damaged});
    damaged = whole;
    Put32(damaged, DirectoryOffset + 0x2C, 0x7FFFFFFF);
    files.append({"chunk_count_huge.chm", damaged});
    damaged = whole;
    Put32(damaged, contentOffset + static_cast<qsizetype>(reset->start) + 0x28 + 8, 0x7FFFFFFF);
    files.append({"reset_table_block_huge.chm", damaged});
    // Blocks longer or shorter than the decompressor's 32 KiB window.
    for (const quint64 blockLength : {0x10000, 0x6000}) {
        damaged = whole;
        qToLittleEndian(blockLength, damaged.data() + contentOffset +
                                         static_cast<qsizetype>(reset->start) + 0x20);
        files.append(
            {QStringLiteral("reset_table_block_0x%1.chm").arg(blockLength, 0, 16), damaged});
    }
    damaged = whole;
    const qsizetype second = damaged.indexOf("/kromvi2.htm");
    if (second < 0)
        return 2;
    damaged.replace(second, 12, "/KROMVI1.htm");
    files.append({"same_name_twice.chm", damaged});
    for (int quarter = 1; quarter <= 3; ++quarter) {
        damaged = whole;
        const qsizetype at =
            contentOffset + static_cast<qsizetype>(content->start + content->length * quarter / 4);
        damaged[at] = char(damaged[at] ^ 0xFF);
        files.append({QStringLiteral("flipped_compressed_byte_%1.chm").arg(quarter), damaged});
    }
    damaged = whole;
    const qsizetype early = contentOffset + static_cast<qsizetype>(content->start) + 16;
    damaged[early] = char(damaged[early] ^ 0x10);
    files.append({"flipped_compressed_header_byte.chm", damaged});

    QDir().mkpath(folder);
    for (const auto& [name, data] : files) {
        QFile out(QDir(folder).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            return 2;
    }
    return 0;
}

int Read(const QStringList& paths) {
    for (const QString& path : paths) {
        std::printf("%s: ", qPrintable(QFileInfo(path).fileName()));
        std::fflush(stdout);
        const std::unique_ptr<ChmFile> file = ChmFile::Open(path);
        if (!file) {
            std::printf("refused\n");
            std::fflush(stdout);
            continue;
        }
        int read = 0;
        for (const QString& name : file->Files())
            read += file->Read(name) ? 1 : 0;
        qsizetype entries = 0;
        for (const QString& siteMap : {file->ContentsFile(), file->IndexFile()}) {
            if (const std::optional<QByteArray> text = file->Read(siteMap))
                entries += ParseSiteMap(QString::fromUtf8(*text)).size();
        }
        std::printf("opened, %d of %lld files read, %lld site map entries\n", read,
                    static_cast<long long>(file->Files().size()), static_cast<long long>(entries));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.size() == 3 && args[0] == QLatin1String("make"))
        return Make(args[1], args[2]);
    if (args.size() >= 2 && args[0] == QLatin1String("read"))
        return Read(args.mid(1));
    std::fprintf(stderr, "usage: damaged_help_files make GOOD.chm FOLDER | read FILE...\n");
    return 2;
}
