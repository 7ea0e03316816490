#pragma once

#include "core/constants.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace kromvi {

class ColorCore;

// What Kromvi knows of the palette's file, in one place for the file commands, the exchange
// commands and the history.
//
// Every state of the palette from one New, Open or Import up to the next belongs to one document.
// A document has a file or none, and remembers the bytes it last read from or wrote to that file;
// a Save As takes the whole document to the new file. The caption follows the current document's
// file. Apart from the documents, each file remembers the palette that counted as saved with
// Kromvi's latest read or write of it in this run, by whichever document.
class FileState {
  public:
    using DocumentId = std::uint64_t;

    struct Saved {
        MarkColors colors{};
        MarkNames names{};
    };

    // The start-up palette is the first document, without a file.
    explicit FileState(ColorCore& core);
    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;

    DocumentId CurrentDocument() const { return current_; }
    // The current document's file; empty when it has none.
    const QString& CurrentFile() const;

    // New or Import: a document without a file, the caption "Kromvi - New palette".
    void BeginNewDocument();
    // Open: a document of the file at path, which holds `bytes`, read as `saved`.
    void BeginDocument(const QString& path, const QByteArray& bytes, const Saved& saved);
    // Save and Save As: the current document's file is `path` from now on and holds `bytes`,
    // which count as `saved`.
    void Written(const QString& path, const QByteArray& bytes, const Saved& saved);

    // True when the current document's file holds other bytes than the document last read or
    // wrote there: another program changed it, or the document of another palette saved to it.
    // A file that is gone, or that cannot be read to tell, counts as unchanged: writing it is
    // what the user asked for, and a write that fails says so itself.
    bool ChangedElsewhere() const;

    // What counts as saved in a document taken back to: the palette of Kromvi's latest read or
    // write of its file as it is now; for a document without a file, the new palette's.
    Saved SavedStateOf(DocumentId document) const;
    // Undo or Redo across a New, Open or Import: the document is the current one again, with its
    // file as it is now.
    void Enter(DocumentId document);

    // Where the file dialogs start: the folder of the current file; without one, the folder of
    // the file that a dialog of this run gave last; else empty text, the working folder. With
    // `proposeFile`, the current file itself, so that a save dialog proposes its name.
    QString DialogStart(bool proposeFile = false) const;
    // A file dialog gave this path.
    void DialogGave(const QString& path);

  private:
    struct Document {
        QString file;
        // What this document last read from or wrote to its file; empty for none.
        QByteArray digest;
    };

    void ShowCaption();

    ColorCore& core_;
    std::vector<Document> documents_;
    DocumentId current_ = 0;
    QHash<QString, Saved> saved_;
    QString lastDialogFolder_;
};

} // namespace kromvi
