#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

namespace kromvi {

// The one font of the main window. The controls keep the sizes of the window's twip layout, so the
// font is chosen to fit their longest texts ("= RGB(255, 255, 255)" in a code label, "Not
// JavaScript colour" in a name box): DejaVu Sans, a little condensed, at a pixel size, so that it
// scales with the layout on high-DPI screens instead of with the font DPI setting.
QFont WindowFont();

// A toolbar picture by its image key ("New", "Open", "JST", "Save", "Copy", "Paste", "FIND",
// "Help", "Properties"): the program's own, drawn at 16 and 32 pixels so that it stays sharp at
// twice the size. Not the desktop's icon theme: looking a theme up costs about a quarter of the
// start-up, and the program's pictures look the same on every desktop.
QIcon ToolbarIcon(const QString& imageKey);

QIcon KromviIcon();

} // namespace kromvi
