#include "chm_file.h"

#include "chm_directory.h"
#include "open_file.h"

#include <QFile>
#include <QStringDecoder>
#include <chm_lib.h>

namespace kromvi {
namespace {

// No page, picture or site map of a help file comes near this; a larger entry is damage.
constexpr LONGUINT64 MaxEntrySize = 64 * 1024 * 1024;

// Names inside the file are stored as UTF-8 with a leading "/". Folders, which end in "/", are
// no files; nor is any name longer than the reader's own limit.
std::optional<QByteArray> InnerName(const QString& innerPath) {
    QString name = innerPath;
    if (!name.startsWith(QLatin1Char('/')))
        name.prepend(QLatin1Char('/'));
    if (name.endsWith(QLatin1Char('/')))
        return std::nullopt;
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    return bytes;
}

// The entry that ends furthest into the file's content: a file cut short loses it first.
const ChmDirectoryEntry* LastEntry(const QList<ChmDirectoryEntry>& entries) {
    const ChmDirectoryEntry* last = nullptr;
    const auto end = [](const ChmDirectoryEntry& e) { return e.start + e.length; };
    for (const ChmDirectoryEntry& entry : entries) {
        if (entry.length > 0 && entry.length <= MaxEntrySize && entry.name.startsWith('/') &&
            (!last || entry.section > last->section ||
             (entry.section == last->section && end(entry) > end(*last))))
            last = &entry;
    }
    return last;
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

} // namespace

std::unique_ptr<ChmFile> ChmFile::Open(const QString& path) {
    QFile file;
    if (!OpenRegularFile(file, path))
        return nullptr;
    return Open(file, path);
}

std::unique_ptr<ChmFile> ChmFile::Open(QFile& file) {
    return Open(file, file.fileName());
}

std::unique_ptr<ChmFile> ChmFile::Open(QFile& file, const QString& path) {
    // The program's own check of the directory comes first: the library trusts it blindly.
    if (!file.isOpen() || !file.isReadable())
        return nullptr;
    std::optional<ChmDirectory> directory = ReadChmDirectory(file);
    if (!directory)
        return nullptr;
    chmFile* handle = chm_open(NameOfOpenFile(file).constData());
    if (!handle)
        return nullptr;
    std::unique_ptr<ChmFile> chm(new ChmFile(handle, path));
    chm->entries_ = std::move(directory->entries);
    // A damaged file may still show its directory; it counts as a help file only when its last
    // entry can be read whole.
    const ChmDirectoryEntry* last = LastEntry(chm->entries_);
    if (!last || !chm->Read(QString::fromUtf8(last->name)))
        return nullptr;
    chm->ReadSystemFile();
    return chm;
}

ChmFile::ChmFile(chmFile* handle, const QString& path) : handle_(handle), path_(path) {}

ChmFile::~ChmFile() {
    chm_close(handle_);
}

std::optional<QByteArray> ChmFile::Read(const QString& innerPath) const {
    const std::optional<QByteArray> name = InnerName(innerPath);
    if (!name)
        return std::nullopt;
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, name->constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (unit.length > MaxEntrySize)
        return std::nullopt;
    QByteArray content(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    if (unit.length == 0)
        return content;
    const LONGINT64 read =
        chm_retrieve_object(handle_, &unit, reinterpret_cast<unsigned char*>(content.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    if (read != static_cast<LONGINT64>(unit.length))
        return std::nullopt;
    return content;
}

bool ChmFile::Contains(const QString& innerPath) const {
    return Size(innerPath).has_value();
}

std::optional<quint64> ChmFile::Size(const QString& innerPath) const {
    const std::optional<QByteArray> name = InnerName(innerPath);
    chmUnitInfo unit{};
    if (!name || chm_resolve_object(handle_, name->constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    return unit.length;
}

QStringList ChmFile::Files() const {
    QStringList files;
    for (const ChmDirectoryEntry& entry : entries_) {
        const QString name = QString::fromUtf8(entry.name);
        // The compiler's own files begin with "#" or "$", its storage with "::"; folders end
        // with "/".
        if (name.size() > 1 && name.startsWith(QLatin1Char('/')) &&
            !name.startsWith(QLatin1String("/#")) && !name.startsWith(QLatin1String("/$")) &&
            !name.endsWith(QLatin1Char('/')))
            files.append(name);
    }
    return files;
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
