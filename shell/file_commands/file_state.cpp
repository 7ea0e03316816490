/*
 * Keeps a list of documents, each a file path with a digest of the bytes last read from or written
 * to it, beside a map from path to the palette saved there. A document's id is its index in the
 * list, so entries are only appended or overwritten in place, never removed: an id held by the
 * history stays valid. Whatever changes the current document or its file refreshes the caption
 * last.
 */
#include "file_state.h"

#include "core/color_core.h"
#include "file_commands.h"
#include "palette_file/palette_file.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <stdexcept>

namespace kromvi {
namespace {

// Only the bytes that the reader looks at count: the first PaletteReadLimit + 1.
QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes.left(PaletteReadLimit + 1), QCryptographicHash::Sha256);
}

} // namespace

// One empty document exists from the start, so index 0 is valid for the unchecked lookups.
FileState::FileState(ColorCore& core) : core_(core), documents_(1) {}

const QString& FileState::CurrentFile() const {
    return documents_[current_].file;
}

void FileState::BeginNewDocument() {
    documents_.push_back({});
    current_ = documents_.size() - 1;
    ShowCaption();
}

void FileState::BeginDocument(const QString& path, const QByteArray& bytes, const Saved& saved) {
    documents_.push_back({path, Digest(bytes)});
    current_ = documents_.size() - 1;
    // Opening one path twice gives two documents with their own digests, but a single saved
    // palette, the latest.
    saved_.insert(path, saved);
    ShowCaption();
}

void FileState::Written(const QString& path, const QByteArray& bytes, const Saved& saved) {
    // Overwritten, not appended: the id stays the same, so history steps that carry it now lead to
    // the new file.
    documents_[current_] = {path, Digest(bytes)};
    saved_.insert(path, saved);
    ShowCaption();
}

bool FileState::ChangedElsewhere() const {
    const Document& document = documents_[current_];
    // Nothing known: this document has neither read nor written a file.
    if (document.file.isEmpty() || document.digest.isEmpty())
        return false;
    QByteArray now;
    try {
        now = ReadPaletteBytes(document.file);
    } catch (const PaletteFileError&) {
        return false;
    }
    return Digest(now) != document.digest;
}

FileState::Saved FileState::SavedStateOf(DocumentId document) const {
    Saved saved{DefaultPalette(), {}};
    saved.names.items.fill(DefaultName);
    // Throws for an unknown id, which stops a restore before any mark is touched.
    const QString& file = documents_.at(document).file;
    if (!file.isEmpty()) {
        const auto known = saved_.constFind(file);
        if (known != saved_.constEnd())
            saved = *known;
    }
    return saved;
}

void FileState::Enter(DocumentId document) {
    // With two documents, 0 and 1 pass and 2 throws, leaving the current one as it was.
    if (document >= documents_.size())
        throw std::out_of_range("document");
    current_ = document;
    ShowCaption();
}

QString FileState::DialogStart(bool proposeFile) const {
    const QString& file = CurrentFile();
    if (file.isEmpty())
        return lastDialogFolder_;
    return proposeFile ? file : QFileInfo(file).absolutePath();
}

void FileState::DialogGave(const QString& path) {
    if (!path.isEmpty())
        lastDialogFolder_ = QFileInfo(path).absolutePath();
}

void FileState::ShowCaption() {
    const QString& file = CurrentFile();
    core_.SetCaption(file.isEmpty()
                         ? NewPaletteCaption
                         : CaptionPrefix + FileTitleOf(file, QStringLiteral("/")).toStdString());
}

} // namespace kromvi
