#pragma once

#include <stdexcept>

namespace kromvi {

// A palette file that could not be created, written, opened or read. A refused file is not an
// error: the parser answers that with an empty result.
class PaletteFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace kromvi
