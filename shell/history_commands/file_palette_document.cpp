/*
 * Reads the document's id from the file state and hands a snapshot's parts, id included, to the
 * file commands.
 */
#include "file_palette_document.h"

#include "shell/file_commands/file_commands.h"

namespace kromvi {

std::uint64_t FilePaletteDocument::CurrentDocument() const {
    return state_.CurrentDocument();
}

void FilePaletteDocument::RestorePalette(const PaletteSnapshot& snapshot) {
    files_.RestorePalette(snapshot.colors, snapshot.names, snapshot.selectedMark,
                          snapshot.document);
}

} // namespace kromvi
