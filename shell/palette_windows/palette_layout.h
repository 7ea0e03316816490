#pragma once

#include "core/color.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace kromvi {

enum class PaletteKind { Websafe, Failsafe, JavaScript };

// What tells one palette window from another: its names, its client area, and for each cell
// where it stands and which table entry it shows. Cell k shows entry k of the table, k from 1.
struct PaletteLayout {
    QString objectName;
    QString caption;
    int clientWidthTwips = 0;
    int clientHeightTwips = 0;
    // Empty: the platform's default window colour.
    QColor background;
    int cellCount = 0;
    // Where cell k stands in the client area, in twips. May reach beyond the client edge.
    QRect (*cellTwips)(int cell) = nullptr;
    // The table's colour of entry k.
    ColorRGB (*color)(int cell) = nullptr;
    // The cell's tooltip, which is also its accessible name.
    QString (*tip)(int cell) = nullptr;
};

const PaletteLayout& LayoutOf(PaletteKind kind);

// The client area in logical pixels.
QSize ClientSize(const PaletteLayout& layout);

// Cell 1..cellCount in logical pixels of the client area, each edge and size rounded to the
// nearest pixel like the main window's controls. Throws std::out_of_range for other numbers.
QRect CellRect(const PaletteLayout& layout, int cell);

// The part of a cell inside the client area.
QRect VisibleCellRect(const PaletteLayout& layout, int cell);

// The cell that shows at a point of the client area: where cells overlap, the higher number, which
// is painted later. 0 off the cells and outside the client area.
int CellAt(const PaletteLayout& layout, QPoint point);

// A cell as it is painted on a screen of `ratio` device pixels per logical pixel: its CellRect
// with each edge on the nearest device pixel edge.
QRect DeviceCellRect(const PaletteLayout& layout, int cell, qreal ratio);

// The cell painted at a device pixel of the client area: where cells overlap, the higher number.
// 0 off the cells and outside the client area.
int CellAtDevice(const PaletteLayout& layout, QPoint device, qreal ratio);

} // namespace kromvi
