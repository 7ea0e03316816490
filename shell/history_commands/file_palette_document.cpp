/*
 * Passes the history's requests on to the file commands, converting the path between QString and
 * UTF-8; an empty path stays empty both ways.
 */
#include "file_palette_document.h"

#include "shell/file_commands/file_commands.h"

namespace kromvi {

std::string FilePaletteDocument::CurrentFile() const {
    return files_.CurrentPaletteFile().toStdString();
}

void FilePaletteDocument::RestorePalette(const PaletteSnapshot& snapshot) {
    files_.RestorePalette(snapshot.colors, snapshot.names, snapshot.selectedMark,
                          QString::fromStdString(snapshot.file));
}

} // namespace kromvi
