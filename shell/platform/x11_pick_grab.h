#pragma once

#include <cstdint>

namespace kromvi {

// Takes the keyboard of the X server for `window` (a mapped window of the program's): every key
// event comes to the program. False when the server refused (another program holds a grab, or the
// window is not viewable) and without an X connection.
bool GrabX11KeyboardForPick(std::uint32_t window);

// Gives back what GrabX11KeyboardForPick took.
void UngrabX11KeyboardAfterPick();

} // namespace kromvi
