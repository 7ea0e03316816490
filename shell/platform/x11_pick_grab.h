#pragma once

#include <cstdint>

namespace kromvi {

// Takes the pointer and the keyboard of the X server for `window` (a mapped window of the
// program's): its cursor shows over every window, and every pointer and key event comes to the
// program. False when either was refused (another program holds a grab, or the window is not
// viewable), and without an X connection; nothing is held then.
bool GrabX11ForPick(std::uint32_t window);

// Gives back what GrabX11ForPick took.
void UngrabX11AfterPick();

} // namespace kromvi
