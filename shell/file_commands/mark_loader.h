#pragma once

#include "core/color_core.h"

#include <functional>
#include <optional>

namespace kromvi {

// Six marks as a command hands them to the window, and the state that counts as saved with them.
struct LoadedMarks {
    MarkColors Colors{};
    MarkNames Names{};
    MarkColors SavedColors{};
    MarkNames SavedNames{};
};

// Puts six marks in place as Open does: with the window frozen and the core's events held, every
// mark is selected from the last to the first so that each sample and code text is drawn, mark 1
// ends up selected and its code is copied. `produce` runs once the window is frozen; no marks
// from it leave the palette as it was. False when nothing was put in place, or when the program
// began to close while events were pumped.
bool LoadMarks(ColorCore& core, const std::function<std::optional<LoadedMarks>()>& produce);

} // namespace kromvi
