#pragma once

#include "history/palette_document.h"

namespace kromvi {

class FileCommands;

// The history's view of the palette's file: the file commands keep the file, its caption, its
// saved state and what is known of its content, and put a whole palette back.
class FilePaletteDocument : public PaletteDocument {
  public:
    explicit FilePaletteDocument(FileCommands& files) : files_(files) {}

    std::string CurrentFile() const override;
    void RestorePalette(const PaletteSnapshot& snapshot) override;

  private:
    FileCommands& files_;
};

} // namespace kromvi
