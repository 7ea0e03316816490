#pragma once

#include "shell/platform/screen_pixels.h"

namespace kromvi {

class Platform;

// Tells the person why a pick through the desktop brought no colour: a desktop without a picker
// once (`noPickerTold` remembers it), a failed pick every time, since the person asked for it and
// something has to answer. A picked or cancelled pick says nothing.
void TellDesktopPickEnd(Platform& platform, DesktopPick::Status status, bool& noPickerTold);

} // namespace kromvi
