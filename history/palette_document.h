#pragma once

#include "step.h"

#include <cstdint>

namespace kromvi {

// What lies beyond the marks when New, Open or Import is taken back or done again: the document
// the palette belongs to, with its file, caption, saved state and what is known of the file's
// content. The file commands own those; the history only names the document in its snapshots and
// hands them back.
class PaletteDocument {
  public:
    virtual ~PaletteDocument() = default;

    // The document the palette belongs to now.
    virtual std::uint64_t CurrentDocument() const = 0;
    // Puts the whole palette back as the snapshot holds it, in its document, whose file is the
    // one that document has now.
    virtual void RestorePalette(const PaletteSnapshot& snapshot) = 0;
};

} // namespace kromvi
