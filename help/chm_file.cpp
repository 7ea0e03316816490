#include "chm_file.h"

#include "chm_directory.h"
#include "chm_library.h"
#include "open_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

namespace kromvi {
namespace {

// No page, picture or site map of a help file comes near this; a larger entry is damage.
constexpr quint64 MaxEntrySize = 64 * 1024 * 1024;

// Names inside the file are stored as UTF-8 with a leading "/" and looked up without regard to
// letter case. Folders, which end in "/", are no files.
QString LookupKey(const QString& innerPath) {
    QString name = innerPath;
    if (!name.startsWith(QLatin1Char('/')))
        name.prepend(QLatin1Char('/'));
    return name.toCaseFolded();
}

// Texts the compiler stored: UTF-8 where they are valid UTF-8, else the Windows code page.
QString DecodeStored(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

// The entry that ends furthest into the file's content: a file cut short loses it first.
qsizetype LastEntry(const QList<ChmLibrary::Entry>& entries) {
    qsizetype last = -1;
    const auto end = [](const ChmLibrary::Entry& e) { return e.offset + e.length; };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ChmLibrary::Entry& entry = entries[i];
        if (entry.length > 0 && entry.length <= MaxEntrySize && entry.name.startsWith('/') &&
            (last < 0 || entry.section > entries[last].section ||
             (entry.section == entries[last].section && end(entry) > end(entries[last]))))
            last = i;
    }
    return last;
}

// Two fields that the help compiler writes wrong, and the library takes at their word where
// nothing else does: the header's second class identifier, written as a copy of the first (the
// library then refuses the file), and the directory's first and last listing chunk, written as
// the last (the library then lists only the files of that one chunk). The library is shown them
// as they should be: the identifier it expects, and the listing chunks the check found.
QList<ChmLibrary::Mend> CompilerMends(QIODevice& file, const ChmDirectory& directory) {
    constexpr qint64 HeaderIdAt = 0x18;
    constexpr qint64 SecondIdAt = 0x28;
    constexpr qint64 ListingsAt = 0x20; // in the directory's header
    const QByteArray firstId = QByteArray::fromHex("10fd017caa7bd0119e0c00a0c922e6ec");
    const QByteArray secondId = QByteArray::fromHex("11fd017caa7bd0119e0c00a0c922e6ec");
    QList<ChmLibrary::Mend> mends;
    if (!file.seek(0))
        return mends;
    const QByteArray header = file.read(SecondIdAt + secondId.size());
    if (header.mid(HeaderIdAt, firstId.size()) == firstId &&
        header.mid(SecondIdAt, firstId.size()) == firstId)
        mends.append({SecondIdAt, secondId});
    QByteArray listings(8, Qt::Uninitialized);
    qToLittleEndian(directory.firstListing, listings.data());
    qToLittleEndian(directory.lastListing, listings.data() + 4);
    mends.append({static_cast<qint64>(directory.directoryOffset) + ListingsAt, listings});
    return mends;
}

// The library must list what the check passed, no more and no less: it then reads no file that
// the check did not see where the check saw it.
bool SameEntries(const QList<ChmDirectoryEntry>& checked, const QList<ChmLibrary::Entry>& listed) {
    QHash<QByteArray, const ChmDirectoryEntry*> byName;
    for (const ChmDirectoryEntry& entry : checked)
        byName.insert(entry.name, &entry);
    qsizetype matched = 0;
    for (const ChmLibrary::Entry& entry : listed) {
        const ChmDirectoryEntry* seen = byName.value(entry.name);
        if (!seen || seen->section != entry.section || seen->start != entry.offset ||
            seen->length != entry.length)
            return false;
        ++matched;
    }
    // The library leaves out folders and empty names, which no page can ask for.
    qsizetype files = 0;
    for (const ChmDirectoryEntry& entry : checked)
        files += entry.name.endsWith('/') ? 0 : 1;
    return matched <= files;
}

} // namespace

std::unique_ptr<ChmFile> ChmFile::Open(const QString& path) {
    auto file = std::make_unique<QFile>();
    if (!OpenRegularFile(*file, path))
        return nullptr;
    std::unique_ptr<ChmFile> chm = Open(*file, path);
    if (chm)
        chm->ownFile_ = std::move(file);
    return chm;
}

std::unique_ptr<ChmFile> ChmFile::Open(QFile& file) {
    // A handle of its own on the same open file: the caller may close its own.
    auto own = std::make_unique<QFile>();
    if (!file.isOpen() || !DuplicateOpenFile(file, *own))
        return nullptr;
    std::unique_ptr<ChmFile> chm = Open(*own, file.fileName());
    if (chm)
        chm->ownFile_ = std::move(own);
    return chm;
}

std::unique_ptr<ChmFile> ChmFile::Open(QIODevice& device, const QString& path) {
    // The program's own check of the structure comes first: it runs instrumented in the tests and
    // under the fuzzer, and it refuses two names equal but for letter case, which the lookup here
    // could not tell apart.
    if (!device.isOpen() || !device.isReadable())
        return nullptr;
    const std::optional<ChmDirectory> directory = ReadChmDirectory(device);
    if (!directory)
        return nullptr;
    std::unique_ptr<ChmLibrary> library =
        ChmLibrary::Open(device, CompilerMends(device, *directory));
    if (!library || !SameEntries(directory->entries, library->Entries()))
        return nullptr;
    std::unique_ptr<ChmFile> chm(new ChmFile(std::move(library), path));
    const QList<ChmLibrary::Entry>& entries = chm->library_->Entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString name = QString::fromUtf8(entries[i].name);
        if (!name.startsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('/')))
            continue;
        const QString key = LookupKey(name);
        if (chm->byName_.contains(key))
            return nullptr;
        chm->byName_.insert(key, i);
        // The compiler's own files begin with "#" or "$".
        if (name.size() > 1 && !name.startsWith(QLatin1String("/#")) &&
            !name.startsWith(QLatin1String("/$")))
            chm->files_.append(name);
    }
    // A damaged file may still show its directory; it counts as a help file only when its last
    // entry can be read whole.
    const qsizetype last = LastEntry(entries);
    if (last < 0 || !chm->library_->Extract(last, MaxEntrySize))
        return nullptr;
    chm->ReadSystemFile();
    return chm;
}

ChmFile::ChmFile(std::unique_ptr<ChmLibrary> library, const QString& path)
    : library_(std::move(library)), path_(path) {}

ChmFile::~ChmFile() {
    // The library goes before the file it reads.
    library_.reset();
}

std::optional<QByteArray> ChmFile::Read(const QString& innerPath) const {
    const auto found = byName_.constFind(LookupKey(innerPath));
    if (found == byName_.constEnd())
        return std::nullopt;
    return library_->Extract(*found, MaxEntrySize);
}

bool ChmFile::Contains(const QString& innerPath) const {
    return byName_.contains(LookupKey(innerPath));
}

std::optional<quint64> ChmFile::Size(const QString& innerPath) const {
    const auto found = byName_.constFind(LookupKey(innerPath));
    if (found == byName_.constEnd())
        return std::nullopt;
    return library_->Entries()[*found].length;
}

QStringList ChmFile::Files() const {
    return files_;
}

// The file's description of itself, "/#SYSTEM": a version, then entries of a 16-bit code, a
// 16-bit length and that many bytes, little-endian; the texts end in a zero byte.
void ChmFile::ReadSystemFile() {
    const std::optional<QByteArray> system = Read(QStringLiteral("/#SYSTEM"));
    if (!system)
        return;
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(system->at(i)); };
    qsizetype at = 4;
    while (at + 4 <= system->size()) {
        const int code = byteAt(at) | byteAt(at + 1) << 8;
        const qsizetype length = byteAt(at + 2) | byteAt(at + 3) << 8;
        at += 4;
        if (at + length > system->size())
            break;
        QByteArray data = system->mid(at, length);
        const qsizetype end = data.indexOf('\0');
        if (end >= 0)
            data.truncate(end);
        switch (code) {
        case 0:
            contentsFile_ = DecodeStored(data);
            break;
        case 1:
            indexFile_ = DecodeStored(data);
            break;
        case 2:
            defaultTopic_ = DecodeStored(data);
            break;
        case 3:
            title_ = DecodeStored(data);
            break;
        default:
            break;
        }
        at += length;
    }
}

} // namespace kromvi
