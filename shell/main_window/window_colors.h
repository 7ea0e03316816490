#pragma once

namespace kromvi {

struct MainWindowControls;

// The colours of the main window. A control either keeps the colours of the window's own design
// (the white client area with its name boxes, option buttons and property letters, the light grey
// sample strip) together with black text, or takes both its background and its text from the
// desktop's theme: never one fixed and the other from the theme, which a dark theme would make
// unreadable. Run when the window is built and again whenever the desktop's colours change.
void ApplyWindowColors(const MainWindowControls& c);

} // namespace kromvi
