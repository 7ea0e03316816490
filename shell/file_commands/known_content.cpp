#include "known_content.h"

#include "palette_file/palette_file.h"

#include <QCryptographicHash>

namespace kromvi {
namespace {

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes.left(PaletteReadLimit + 1), QCryptographicHash::Sha256);
}

} // namespace

void KnownContent::Remember(const QString& path, const QByteArray& bytes) {
    path_ = path;
    digest_ = Digest(bytes);
}

void KnownContent::Forget() {
    path_.clear();
    digest_.clear();
}

bool KnownContent::ChangedElsewhere(const QString& path) const {
    // Nothing known about this file: Kromvi has neither read nor written it.
    if (path != path_ || path_.isEmpty())
        return false;
    QByteArray now;
    try {
        now = ReadPaletteBytes(path);
    } catch (const PaletteFileError&) {
        return false;
    }
    return Digest(now) != digest_;
}

} // namespace kromvi
