#pragma once

#include "history/palette_document.h"

namespace kromvi {

class FileCommands;
class FileState;

// The history's view of the palette's document: the file state keeps the documents and their
// files, and the file commands put a whole palette back.
class FilePaletteDocument : public PaletteDocument {
  public:
    FilePaletteDocument(FileCommands& files, const FileState& state)
        : files_(files), state_(state) {}

    std::uint64_t CurrentDocument() const override;
    void RestorePalette(const PaletteSnapshot& snapshot) override;

  private:
    FileCommands& files_;
    const FileState& state_;
};

} // namespace kromvi
