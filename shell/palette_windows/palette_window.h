#pragma once

#include "palette_layout.h"

#include <QImage>
#include <QWidget>

class QHelpEvent;

namespace kromvi {

class ColorCore;

// One palette window: the cells of one standard colour table, painted by this one widget in one
// pass. A click, Enter or Space gives the selected colour mark the cell's colour. The window is
// top-level and modeless; it holds no program state, only which cell the keyboard is on.
class PaletteWindow : public QWidget {
    Q_OBJECT

  public:
    // The Load: every cell coloured and labelled from the table, once.
    PaletteWindow(ColorCore& core, const PaletteLayout& layout);

    const PaletteLayout& layout() const { return layout_; }
    int CellCount() const { return layout_.cellCount; }
    QRect CellRect(int cell) const { return kromvi::CellRect(layout_, cell); }
    int CellAt(QPoint point) const { return kromvi::CellAt(layout_, point); }
    // The cell painted on the device pixel that holds a point of the window, as a click there
    // takes it; 0 where none is.
    int CellPaintedAt(QPointF point) const;
    QString CellTip(int cell) const;

    // The click of a cell: its colour, read from the table, goes to the selected mark. An error
    // ends the program through FatalError.
    void TakeColor(int cell);

    // The cell the keyboard is on, 0 before a key or click has chosen one, and whether its focus
    // frame shows.
    int FocusCell() const { return focusCell_; }
    bool FocusFrameShown() const;

    // True from the moment the close has begun: the window is as good as unloaded.
    bool IsClosing() const { return closing_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    const QImage& Cells(qreal ratio);
    int CellUnder(const QMouseEvent& event) const;
    void ShowToolTip(QHelpEvent& event);
    void MoveFocus(int dx, int dy);
    void SetFocusCell(int cell);

    ColorCore& core_;
    const PaletteLayout& layout_;
    // The cells as painted, in device pixels of a screen of `cellsRatio_`.
    QImage cells_;
    qreal cellsRatio_ = 0;
    // The last position of the pointer over the window, rounded and in device pixels.
    struct {
        QPoint logical{-1, -1};
        QPoint device{-1, -1};
    } lastMove_;
    // The cell whose tooltip was shown last.
    int tipCell_ = 0;
    int pressedCell_ = 0;
    int focusCell_ = 0;
    bool keyboardUsed_ = false;
    bool closing_ = false;
};

} // namespace kromvi
