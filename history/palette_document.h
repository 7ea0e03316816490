#pragma once

#include "step.h"

#include <string>

namespace kromvi {

// What lies beyond the marks when New, Open or Import is taken back or done again: the palette's
// file, its caption, its saved state and what is known of the file's content. The file commands
// own those; the history only hands the snapshots back.
class PaletteDocument {
  public:
    virtual ~PaletteDocument() = default;

    // The palette's file now (UTF-8); empty when it has none.
    virtual std::string CurrentFile() const = 0;
    // Puts the whole palette back as the snapshot holds it, file and saved state included.
    virtual void RestorePalette(const PaletteSnapshot& snapshot) = 0;
};

} // namespace kromvi
