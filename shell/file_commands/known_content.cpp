/*
 * Keeps a digest and a saved state for each path, and compares the digest with the file's present
 * bytes to detect a change.
 */
#include "known_content.h"

#include "palette_file/palette_file.h"

#include <QCryptographicHash>

namespace kromvi {
namespace {

QByteArray Digest(const QByteArray& bytes) {
    // Both digests compared are cut at the same length, so bytes beyond it never count as a
    // change.
    return QCryptographicHash::hash(bytes.left(PaletteReadLimit + 1), QCryptographicHash::Sha256);
}

} // namespace

void KnownContent::Remember(const QString& path, const QByteArray& bytes, const Saved& saved) {
    // A later call for the same path replaces the earlier entry.
    files_.insert(path, File{Digest(bytes), saved});
}

bool KnownContent::ChangedElsewhere(const QString& path) const {
    // Nothing known about this file: Kromvi has neither read nor written it.
    const auto file = files_.constFind(path);
    if (path.isEmpty() || file == files_.constEnd())
        return false;
    QByteArray now;
    try {
        now = ReadPaletteBytes(path);
    } catch (const PaletteFileError&) {
        // A file that cannot be read counts as unchanged.
        return false;
    }
    return Digest(now) != file->digest;
}

std::optional<KnownContent::Saved> KnownContent::SavedState(const QString& path) const {
    const auto file = files_.constFind(path);
    if (file == files_.constEnd())
        return std::nullopt;
    return file->saved;
}

} // namespace kromvi
