#pragma once

#include "color_core.h"

namespace kromvi {

// The error handler of every event handler, in every window: whatever the work throws ends the
// program through FatalError, and the failing handler then ends. No exception ever leaves an
// event handler.
template <class Work> void Guarded(ColorCore& core, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        core.FatalError();
    }
}

} // namespace kromvi
