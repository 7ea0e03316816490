#include "chm_directory.h"

#include <QIODevice>
#include <QList>
#include <QSet>
#include <cstring>

namespace kromvi {
namespace {

// Limits no compiled help file comes near; beyond them a file is taken for damaged.
constexpr quint64 MinChunkLength = 256; // compilers write 4 or 8 KiB
constexpr quint64 MaxChunkLength = 64 * 1024;
constexpr quint64 MaxDirectoryLength = 64 * 1024 * 1024;
constexpr quint64 MaxNameLength = 512; // the library's own limit for a name
// The library sizes the decompressor's buffers for blocks of this length; a table that cuts the
// section otherwise makes it copy from before its window. Every compiler writes this length.
constexpr quint64 BlockLength = 0x8000;
// The library reads one compressed block into a buffer 6144 bytes larger than a block, and its
// decompressor reads a few bytes ahead of what it uses: a block must leave room for that.
constexpr quint64 MaxCompressedGrowth = 6144 - 64;

constexpr quint64 ItsfLengthV2 = 0x58;
constexpr quint64 ItsfLengthV3 = 0x60;
constexpr quint64 ItspLength = 0x54;
constexpr quint64 ListingHeaderLength = 0x14; // "PMGL"
constexpr quint64 IndexHeaderLength = 0x08;   // "PMGI"

const QByteArray CompressedContent = "::DataSpace/Storage/MSCompressed/Content";
const QByteArray CompressedControl = "::DataSpace/Storage/MSCompressed/ControlData";
const QByteArray ResetTableName = "::DataSpace/Storage/MSCompressed/Transform/"
                                  "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";

// Little-endian fields of a byte block; every read is checked against the block's end.
class Bytes {
  public:
    explicit Bytes(const QByteArray& data) : data_(data) {}
    quint64 size() const { return static_cast<quint64>(data_.size()); }
    bool Has(quint64 at, quint64 count) const { return at <= size() && count <= size() - at; }
    quint64 Unsigned(quint64 at, int width) const {
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(data_[static_cast<qsizetype>(at) + i]);
        return value;
    }
    bool Signature(quint64 at, const char* text) const {
        return Has(at, 4) && std::memcmp(data_.constData() + at, text, 4) == 0;
    }
    // The directory's variable-length numbers: 7 bits a byte, the high bit set on all but the
    // last. Reads at `at` and moves it on; false when the number runs past `end` or 63 bits.
    bool Number(quint64& at, quint64 end, quint64& value) const {
        value = 0;
        for (int bytes = 0; bytes < 9; ++bytes) {
            if (at >= end)
                return false;
            const auto byte = static_cast<unsigned char>(data_[static_cast<qsizetype>(at++)]);
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }
    QByteArray Mid(quint64 at, quint64 count) const {
        return data_.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(count));
    }

  private:
    const QByteArray& data_;
};

std::optional<QByteArray> ReadAt(QIODevice& file, quint64 at, quint64 count) {
    if (!file.seek(static_cast<qint64>(at)))
        return std::nullopt;
    QByteArray data = file.read(static_cast<qint64>(count));
    if (static_cast<quint64>(data.size()) != count)
        return std::nullopt;
    return data;
}

struct Chunk {
    bool listing = false;           // "PMGL": files; else "PMGI": the index over the listings
    qint64 next = -1;               // the next listing chunk
    QList<quint64> children;        // index chunks: the chunks they point to
    QList<ChmDirectoryEntry> files; // listing chunks: their files
};

// Parses the chunk at `offset` of the directory; nullopt when any part of it lies outside its used
// part.
std::optional<Chunk> ParseChunk(const Bytes& directory, quint64 offset, quint64 length,
                                quint64 chunks) {
    Chunk chunk;
    quint64 headerLength = 0;
    if (directory.Signature(offset, "PMGL")) {
        chunk.listing = true;
        headerLength = ListingHeaderLength;
        chunk.next = static_cast<qint32>(directory.Unsigned(offset + 0x10, 4));
    } else if (directory.Signature(offset, "PMGI")) {
        headerLength = IndexHeaderLength;
    } else {
        return std::nullopt;
    }
    const quint64 freeSpace = directory.Unsigned(offset + 4, 4);
    if (freeSpace > length - headerLength)
        return std::nullopt;
    const quint64 end = offset + length - freeSpace;
    quint64 at = offset + headerLength;
    while (at < end) {
        quint64 nameLength = 0;
        if (!directory.Number(at, end, nameLength) || nameLength == 0 ||
            nameLength > MaxNameLength || nameLength > end - at)
            return std::nullopt;
        const QByteArray name = directory.Mid(at, nameLength);
        at += nameLength;
        if (chunk.listing) {
            ChmDirectoryEntry entry{name};
            if (!directory.Number(at, end, entry.section) ||
                !directory.Number(at, end, entry.start) || !directory.Number(at, end, entry.length))
                return std::nullopt;
            chunk.files.append(entry);
        } else {
            quint64 child = 0;
            if (!directory.Number(at, end, child) || child >= chunks)
                return std::nullopt;
            chunk.children.append(child);
        }
    }
    return chunk;
}

// True when no chain of index chunks from `root` comes back to a chunk it passed: the library
// follows the index down until it reaches a listing. Walked without recursion, as a damaged
// file can chain as many chunks as it holds.
bool IndexIsAcyclic(const QList<Chunk>& chunks, quint64 root) {
    enum : char { Unseen, OnPath, Done };
    QList<char> state(chunks.size(), Unseen);
    // Each level of the walk: a chunk and the next of its children to visit.
    QList<std::pair<qsizetype, qsizetype>> path{{static_cast<qsizetype>(root), 0}};
    state[static_cast<qsizetype>(root)] = OnPath;
    while (!path.isEmpty()) {
        auto& [chunk, next] = path.last();
        const QList<quint64>& children = chunks[chunk].children;
        if (next == children.size()) {
            state[chunk] = Done;
            path.removeLast();
            continue;
        }
        const auto child = static_cast<qsizetype>(children[next++]);
        if (state[child] == OnPath)
            return false;
        if (state[child] == Unseen) {
            state[child] = OnPath;
            path.append({child, 0});
        }
    }
    return true;
}

const ChmDirectoryEntry* Find(const QList<ChmDirectoryEntry>& entries, const QByteArray& name) {
    for (const ChmDirectoryEntry& entry : entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// The compressed section: its control data and reset table are what the library sizes its
// buffers and finds each block by. Returns the section's length, or nullopt.
std::optional<quint64> CheckCompressedSection(QIODevice& file, quint64 contentOffset,
                                              const QList<ChmDirectoryEntry>& entries) {
    const ChmDirectoryEntry* content = Find(entries, CompressedContent);
    const ChmDirectoryEntry* control = Find(entries, CompressedControl);
    const ChmDirectoryEntry* reset = Find(entries, ResetTableName);
    if (!content || !control || !reset || content->section != 0 || control->section != 0 ||
        reset->section != 0 || control->length < 0x18 || control->length > 0x100 ||
        reset->length < 0x28 || reset->length > MaxDirectoryLength)
        return std::nullopt;

    const std::optional<QByteArray> controlData =
        ReadAt(file, contentOffset + control->start, control->length);
    if (!controlData)
        return std::nullopt;
    const Bytes c(*controlData);
    if (!c.Signature(4, "LZXC"))
        return std::nullopt;
    const quint64 version = c.Unsigned(8, 4);
    quint64 resetInterval = c.Unsigned(12, 4);
    quint64 windowSize = c.Unsigned(16, 4);
    if (version == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    } else if (version != 1) {
        return std::nullopt;
    }
    // The decompressor knows windows of 32 KiB to 2 MiB only.
    // It resets every resetInterval / (windowSize / 2) * windowsPerReset blocks, and divides by
    // that count.
    const quint64 windowsPerReset = c.Unsigned(20, 4);
    if (windowSize < 0x8000 || windowSize > 0x200000 || (windowSize & (windowSize - 1)) != 0 ||
        windowsPerReset == 0 || resetInterval / (windowSize / 2) == 0 ||
        resetInterval / (windowSize / 2) * windowsPerReset > 0xFFFFFFFFu)
        return std::nullopt;

    const std::optional<QByteArray> tableData =
        ReadAt(file, contentOffset + reset->start, reset->length);
    if (!tableData)
        return std::nullopt;
    const Bytes t(*tableData);
    const quint64 blocks = t.Unsigned(4, 4);
    const quint64 entrySize = t.Unsigned(8, 4);
    const quint64 tableOffset = t.Unsigned(12, 4);
    const quint64 uncompressed = t.Unsigned(16, 8);
    const quint64 compressed = t.Unsigned(24, 8);
    const quint64 blockLength = t.Unsigned(32, 8);
    if (entrySize != 8 || blockLength != BlockLength || compressed > content->length ||
        blocks > (reset->length - qMin(reset->length, tableOffset)) / 8)
        return std::nullopt;
    const quint64 used = uncompressed / blockLength + (uncompressed % blockLength ? 1 : 0);
    if (used > blocks)
        return std::nullopt;
    quint64 previous = 0;
    for (quint64 i = 0; i < blocks; ++i) {
        const quint64 start = t.Unsigned(tableOffset + 8 * i, 8);
        if (start < previous || start > compressed || (i == 0 && start != 0))
            return std::nullopt;
        const quint64 end = i + 1 < blocks ? t.Unsigned(tableOffset + 8 * (i + 1), 8) : compressed;
        if (i < used && (end < start || end - start > blockLength + MaxCompressedGrowth))
            return std::nullopt;
        previous = start;
    }
    return uncompressed;
}

} // namespace

std::optional<ChmDirectory> ReadChmDirectory(QIODevice& file) {
    if (!file.isOpen() || file.isSequential())
        return std::nullopt;
    const auto fileSize = static_cast<quint64>(file.size());

    const std::optional<QByteArray> headerData = ReadAt(file, 0, qMin(fileSize, ItsfLengthV3));
    if (!headerData)
        return std::nullopt;
    const Bytes header(*headerData);
    if (!header.Signature(0, "ITSF") || !header.Has(0, ItsfLengthV2))
        return std::nullopt;
    const quint64 version = header.Unsigned(4, 4);
    const quint64 headerLength = header.Unsigned(8, 4);
    const quint64 directoryOffset = header.Unsigned(0x48, 8);
    const quint64 directoryLength = header.Unsigned(0x50, 8);
    if (version < 2 || version > 3 || headerLength < ItsfLengthV2 || headerLength > fileSize ||
        directoryOffset > fileSize || directoryLength > fileSize - directoryOffset ||
        directoryLength < ItspLength || directoryLength > MaxDirectoryLength)
        return std::nullopt;
    quint64 contentOffset = directoryOffset + directoryLength;
    if (version == 3) {
        if (headerLength < ItsfLengthV3 || !header.Has(0, ItsfLengthV3))
            return std::nullopt;
        contentOffset = header.Unsigned(0x58, 8);
    }
    if (contentOffset > fileSize)
        return std::nullopt;

    const std::optional<QByteArray> directoryData = ReadAt(file, directoryOffset, directoryLength);
    if (!directoryData)
        return std::nullopt;
    const Bytes directory(*directoryData);
    if (!directory.Signature(0, "ITSP") || directory.Unsigned(4, 4) != 1 ||
        directory.Unsigned(8, 4) != ItspLength)
        return std::nullopt;
    const quint64 chunkLength = directory.Unsigned(0x10, 4);
    const auto indexRoot = static_cast<qint32>(directory.Unsigned(0x1C, 4));
    const auto firstListing = static_cast<qint32>(directory.Unsigned(0x20, 4));
    const quint64 chunkCount = directory.Unsigned(0x2C, 4);
    if (chunkLength < MinChunkLength || chunkLength > MaxChunkLength || chunkCount == 0 ||
        chunkCount > (directoryLength - ItspLength) / chunkLength || firstListing < 0 ||
        static_cast<quint64>(firstListing) >= chunkCount || indexRoot < -1 ||
        (indexRoot >= 0 && static_cast<quint64>(indexRoot) >= chunkCount))
        return std::nullopt;

    // Every chunk, whether the library reaches it through the index or the listing chain.
    QList<Chunk> chunks;
    for (quint64 i = 0; i < chunkCount; ++i) {
        std::optional<Chunk> chunk =
            ParseChunk(directory, ItspLength + i * chunkLength, chunkLength, chunkCount);
        if (!chunk)
            return std::nullopt;
        chunks.append(std::move(*chunk));
    }
    // The index leads down to listings and never round in a circle; the listing chain ends.
    if (indexRoot >= 0 && !IndexIsAcyclic(chunks, static_cast<quint64>(indexRoot)))
        return std::nullopt;

    ChmDirectory result;
    result.directoryOffset = directoryOffset;
    bool anyListing = false;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (!chunks[i].listing)
            continue;
        if (!anyListing)
            result.firstListing = static_cast<quint32>(i);
        result.lastListing = static_cast<quint32>(i);
        anyListing = true;
    }
    QList<bool> visited(static_cast<qsizetype>(chunkCount), false);
    for (qint64 at = firstListing; at != -1;) {
        if (at < 0 || static_cast<quint64>(at) >= chunkCount || visited[at] || !chunks[at].listing)
            return std::nullopt;
        visited[at] = true;
        result.entries.append(chunks[at].files);
        at = chunks[at].next;
    }
    // A file the listing chain does not reach can still be asked for through the index.
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (chunks[i].listing && !visited[i])
            result.entries.append(chunks[i].files);
    }

    // The library finds a name ignoring letter case: two such names would let it read another
    // file than the one checked here.
    QSet<QByteArray> names;
    names.reserve(result.entries.size());
    for (const ChmDirectoryEntry& entry : std::as_const(result.entries)) {
        const QByteArray name = entry.name.toLower();
        if (names.contains(name))
            return std::nullopt;
        names.insert(name);
    }

    bool anyCompressed = false;
    for (const ChmDirectoryEntry& entry : std::as_const(result.entries)) {
        if (entry.section > 1)
            return std::nullopt;
        if (entry.section == 0 && (entry.start > fileSize - contentOffset ||
                                   entry.length > fileSize - contentOffset - entry.start))
            return std::nullopt;
        anyCompressed = anyCompressed || entry.section == 1;
    }
    if (anyCompressed) {
        const std::optional<quint64> sectionLength =
            CheckCompressedSection(file, contentOffset, result.entries);
        if (!sectionLength)
            return std::nullopt;
        for (const ChmDirectoryEntry& entry : std::as_const(result.entries)) {
            if (entry.section == 1 &&
                (entry.start > *sectionLength || entry.length > *sectionLength - entry.start))
                return std::nullopt;
        }
    }
    return result;
}

} // namespace kromvi
