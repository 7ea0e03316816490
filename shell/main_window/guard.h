#pragma once

#include "core/color_core.h"

namespace kromvi {

// The error handler of every event handler: whatever the work throws ends the program through
// FatalError, and the failing handler then ends. Qt must never see an exception leave a slot.
template <class Work> void Guarded(ColorCore& core, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        core.FatalError();
    }
}

} // namespace kromvi
