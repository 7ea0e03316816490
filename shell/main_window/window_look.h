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
// "Help", "Properties"): the desktop's icon theme where it has one, else the picture bundled with
// the program, so that no button is ever blank.
QIcon ToolbarIcon(const QString& imageKey);

// The bundled picture alone, at 16 and 32 pixels.
QIcon BundledToolbarIcon(const QString& imageKey);

QIcon KromviIcon();

} // namespace kromvi
