#pragma once

#include "core/constants.h"

#include <QRect>
#include <QWidget>

class QPainter;

namespace kromvi {

// The brightness scale under the samples: 256 narrow cells numbered 1..256, drawn by one widget
// in one paint pass. The bar is repainted on every slider movement, so 256 child widgets would be
// 256 repaints and 256 hit tests where one will do.
//
// Cell i stands 45 twips wide from 150 + 15 * round(43 * (i - 1) / 15) twips: the cells advance
// 43 twips on average on the 15-twip pixel grid, so neighbours are 2 or 3 logical pixels apart
// and, being 3 pixels wide, touch or overlap by one pixel. Where they overlap, the later cell is
// drawn on top and is the one a click hits.
class ColorBarView : public QWidget {
    Q_OBJECT

  public:
    explicit ColorBarView(QWidget* parent = nullptr);

    // Where the bar stands in the main window's client area (the toolbar counted in), logical px.
    static QRect BarGeometry();
    // Cell 1..256 in widget coordinates, logical px. Throws for any other number.
    static QRect CellRect(int cell);
    // The cell that shows at a widget point, 0 when the point is off the bar.
    static int CellAt(QPoint point);

    // A cell as painted on a screen of `ratio` device pixels per logical pixel: its CellRect with
    // each edge on the nearest device pixel edge.
    static QRect DeviceCellRect(int cell, qreal ratio);
    // The cell painted at a device pixel of the widget, 0 off the bar.
    static int CellAtDevice(QPoint device, qreal ratio);

    // Draws every cell of `levels` in its DeviceCellRect, cell 1 first, at the scale of the
    // painter's device, so a scaled screen shows the bar without gaps or seams.
    static void PaintCells(QPainter& painter, const ColorBar& levels);

    // The hook of the refresh: shows these cell colours at the next paint.
    void PaintColorBar(const ColorBar& levels);
    const ColorBar& Levels() const { return levels_; }

  signals:
    // A left click: pressed and released on the same cell.
    void cellClicked(int cell);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The cell under the device pixel of a mouse event.
    int CellUnder(const QMouseEvent& event) const;
    // A screen reader hears the cell under the pointer as the bar's description.
    void DescribeCell(int cell);

    ColorBar levels_{};
    int pressedCell_ = 0;
    int hoveredCell_ = 0;
};

} // namespace kromvi
