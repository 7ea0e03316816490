#include "palette_layout.h"

#include "core/notation.h"
#include "core/tables.h"
#include "shell/shared/device_pixels.h"
#include "shell/shared/twips.h"

#include <array>
#include <stdexcept>

namespace kromvi {
namespace {

const QColor White(255, 255, 255);

// Websafe: six blocks of 6 x 6 cells side by side, one block per green level; in a block red grows
// to the right and blue upwards, so black stands at the bottom left and white at the top right.
constexpr int WebsafeCell = 315;

QRect WebsafeTwips(int cell) {
    const int n = cell - 1;
    const int column = 6 * ((n / 6) % 6) + n / 36;
    const int row = 5 - n % 6;
    return QRect(WebsafeCell * column, WebsafeCell * row, WebsafeCell, WebsafeCell);
}

ColorRGB WebsafeColor(int cell) {
    return WebsafeRGB(cell);
}

QString WebsafeTip(int cell) {
    return QStringLiteral("#") + QString::fromStdString(HtmlHexDigits(WebsafeRGB(cell)));
}

// Failsafe: one row whose neighbours overlap by 12 twips.
QRect FailsafeTwips(int cell) {
    return QRect(708 * (cell - 1), 0, 720, 705);
}

ColorRGB FailsafeColor(int cell) {
    return Unpack(FailsafeColors(cell));
}

QString FailsafeTip(int cell) {
    return QString::fromStdString(FailsafeTips(cell));
}

// JavaScript: seven columns in table order. Most rows overlap the row above by 15 twips; rows 8,
// 14 and 17 (counted from 0) sit a full cell below theirs, and only their first cell stands 15
// twips higher, over the row above.
constexpr int JavaScriptColumns = 7;
constexpr int JavaScriptCell = 315;
constexpr std::array<int, 20> JavaScriptRowTops = {0,    300,  600,  900,  1200, 1500, 1800,
                                                   2100, 2415, 2715, 3015, 3315, 3615, 3915,
                                                   4230, 4530, 4830, 5145, 5445, 5745};

QRect JavaScriptTwips(int cell) {
    const int column = (cell - 1) % JavaScriptColumns;
    const int row = (cell - 1) / JavaScriptColumns;
    int top = JavaScriptRowTops.at(static_cast<std::size_t>(row));
    if (column == 0 && (row == 8 || row == 14 || row == 17))
        top -= 15;
    const int size = cell == 1 ? 320 : JavaScriptCell;
    return QRect(JavaScriptCell * column, top, size, size);
}

ColorRGB JavaScriptColor(int cell) {
    return Unpack(JavaScriptColors(cell));
}

QString JavaScriptTip(int cell) {
    return QString::fromStdString(JavaScriptTips(cell));
}

const PaletteLayout& Websafe() {
    static const PaletteLayout layout{QStringLiteral("frmWebsafe"),
                                      QStringLiteral("Websafe"),
                                      11340,
                                      1890,
                                      White,
                                      WebsafeCount,
                                      &WebsafeTwips,
                                      &WebsafeColor,
                                      &WebsafeTip};
    return layout;
}

const PaletteLayout& Failsafe() {
    static const PaletteLayout layout{QStringLiteral("frmFailsafe"),
                                      QStringLiteral("Failsafe"),
                                      11340,
                                      705,
                                      QColor(),
                                      FailsafeCount,
                                      &FailsafeTwips,
                                      &FailsafeColor,
                                      &FailsafeTip};
    return layout;
}

const PaletteLayout& JavaScript() {
    static const PaletteLayout layout{QStringLiteral("frmJavaScript"),
                                      QStringLiteral("JavaScript"),
                                      2190,
                                      6060,
                                      White,
                                      JavaScriptCount,
                                      &JavaScriptTwips,
                                      &JavaScriptColor,
                                      &JavaScriptTip};
    return layout;
}

} // namespace

const PaletteLayout& LayoutOf(PaletteKind kind) {
    switch (kind) {
    case PaletteKind::Websafe:
        return Websafe();
    case PaletteKind::Failsafe:
        return Failsafe();
    case PaletteKind::JavaScript:
        return JavaScript();
    }
    throw std::out_of_range("palette kind");
}

QSize ClientSize(const PaletteLayout& layout) {
    return QSize(Px(layout.clientWidthTwips), Px(layout.clientHeightTwips));
}

QRect CellRect(const PaletteLayout& layout, int cell) {
    if (cell < 1 || cell > layout.cellCount)
        throw std::out_of_range("palette cell");
    const QRect twips = layout.cellTwips(cell);
    return TwipRect(twips.left(), twips.top(), twips.width(), twips.height());
}

QRect VisibleCellRect(const PaletteLayout& layout, int cell) {
    return CellRect(layout, cell) & QRect(QPoint(0, 0), ClientSize(layout));
}

int CellAt(const PaletteLayout& layout, QPoint point) {
    if (!QRect(QPoint(0, 0), ClientSize(layout)).contains(point))
        return 0;
    // From the highest number down, the order opposite to painting: the first cell that holds the
    // point is the one on top. Scanning the same rectangles that are painted means the hit test
    // and the picture cannot disagree, whatever the overlaps.
    for (int cell = layout.cellCount; cell >= 1; --cell) {
        if (CellRect(layout, cell).contains(point))
            return cell;
    }
    return 0;
}

QRect DeviceCellRect(const PaletteLayout& layout, int cell, qreal ratio) {
    return DeviceRect(CellRect(layout, cell), ratio);
}

int CellAtDevice(const PaletteLayout& layout, QPoint device, qreal ratio) {
    if (!DeviceRect(QRect(QPoint(0, 0), ClientSize(layout)), ratio).contains(device))
        return 0;
    // As CellAt, on the rectangles that the window paints.
    for (int cell = layout.cellCount; cell >= 1; --cell) {
        if (DeviceCellRect(layout, cell, ratio).contains(device))
            return cell;
    }
    return 0;
}

} // namespace kromvi
