#include "palette_window.h"

#include "core/color_core.h"
#include "core/guarded.h"
#include "palette_accessible.h"
#include "shell/shared/device_pixels.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace kromvi {
PaletteWindow::PaletteWindow(ColorCore& core, const PaletteLayout& layout)
    : QWidget(nullptr), core_(core), layout_(layout) {
    InstallPaletteAccessibility();
    setObjectName(layout.objectName);
    setWindowTitle(layout.caption);
    setAccessibleName(layout.caption);
    // A fixed single border with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize(layout));
    setFocusPolicy(Qt::StrongFocus);
    // The names must show while the main window is the active one: activating this window by a
    // click would take a colour.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // A tooltip shown follows the device pixel under the pointer, which Qt's own test of the
    // tooltip's rectangle (in rounded logical pixels) does not see.
    setMouseTracking(true);
}

const QImage& PaletteWindow::Cells(qreal ratio) {
    // The cells never change while the window is loaded, so they are painted once for each scale
    // of screen the window shows on, in ascending number: where cells overlap, the higher number
    // lies on top, as the hit test expects. Each cell is a rectangle of whole device pixels, the
    // same rectangle that the hit test uses.
    if (!cells_.isNull() && cellsRatio_ == ratio)
        return cells_;
    const QRect client = DeviceRect(QRect(QPoint(0, 0), ClientSize(layout_)), ratio);
    cells_ = QImage(client.size(), QImage::Format_RGB32);
    cellsRatio_ = ratio;
    cells_.fill(layout_.background.isValid() ? layout_.background
                                             : palette().color(QPalette::Window));
    QPainter painter(&cells_);
    for (int cell = 1; cell <= layout_.cellCount; ++cell) {
        const ColorRGB c = layout_.color(cell);
        painter.fillRect(DeviceCellRect(layout_, cell, ratio), QColor(c.Red, c.Green, c.Blue));
    }
    return cells_;
}

QString PaletteWindow::CellTip(int cell) const {
    return layout_.tip(cell);
}

void PaletteWindow::TakeColor(int cell) {
    // Every window's cells go through the one guard, the failsafe window's included: an exception
    // must never leave a Qt event handler.
    Guarded(core_, [&] { core_.ApplyColor(layout_.color(cell)); });
}

bool PaletteWindow::FocusFrameShown() const {
    return keyboardUsed_ && focusCell_ != 0 && isActiveWindow();
}

bool PaletteWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        Guarded(core_, [&] { ShowToolTip(*help); });
        return true;
    }
    return QWidget::event(event);
}

void PaletteWindow::ShowToolTip(QHelpEvent& event) {
    // Shown for the cell under the pointer and only while the pointer stays on it, so the text
    // follows the pointer from cell to cell. The help event has only the rounded position: the
    // device pixel is the one of the last move there.
    const QPoint device = event.pos() == lastMove_.logical
                              ? lastMove_.device
                              : DevicePoint(event.pos(), devicePixelRatioF());
    const int cell = CellAtDevice(layout_, device, devicePixelRatioF());
    tipCell_ = cell;
    if (cell == 0) {
        QToolTip::hideText();
        event.ignore();
        return;
    }
    QToolTip::showText(event.globalPos(), CellTip(cell), this, VisibleCellRect(layout_, cell));
}

void PaletteWindow::mouseMoveEvent(QMouseEvent* event) {
    lastMove_ = {event->position().toPoint(), DevicePosition(*event, *this)};
    // Qt keeps a tooltip while the rounded position stays in the cell's logical rectangle; the
    // device pixel may have reached the next cell already.
    if (tipCell_ != 0 && QToolTip::isVisible()) {
        const int cell = CellAtDevice(layout_, lastMove_.device, devicePixelRatioF());
        if (cell != tipCell_) {
            tipCell_ = cell;
            if (cell == 0)
                QToolTip::hideText();
            else
                QToolTip::showText(event->globalPosition().toPoint(), CellTip(cell), this,
                                   VisibleCellRect(layout_, cell));
        }
    }
    QWidget::mouseMoveEvent(event);
}

void PaletteWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QImage& cells = Cells(ratio);
    // Device pixel for device pixel: no scaling that could move a cell's edge.
    PaintInDevicePixels(painter, size());
    painter.drawImage(QPoint(0, 0), cells);
    if (!FocusFrameShown())
        return;
    // Black outside, white inside, one logical pixel each: visible on every colour of the tables
    // and on a scaled screen alike.
    const QRect frame = VisibleCellRect(layout_, focusCell_);
    const QRect inner = DeviceRect(frame.adjusted(2, 2, -2, -2), ratio);
    painter.fillRect(DeviceRect(frame, ratio), Qt::black);
    painter.fillRect(DeviceRect(frame.adjusted(1, 1, -1, -1), ratio), Qt::white);
    painter.drawImage(inner, cells, inner);
}

int PaletteWindow::CellPaintedAt(QPointF point) const {
    // The device pixel at the window's edge may be painted by a cell that ends inside it; a point
    // beyond the edge is still outside the window.
    if (point.x() < 0 || point.y() < 0 || point.x() >= width() || point.y() >= height())
        return 0;
    return CellAtDevice(layout_, DevicePixel(point, devicePixelRatioF()), devicePixelRatioF());
}

int PaletteWindow::CellUnder(const QMouseEvent& event) const {
    return CellAtDevice(layout_, DevicePosition(event, *this), devicePixelRatioF());
}

void PaletteWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedCell_ = CellUnder(*event);
        if (pressedCell_ != 0) {
            keyboardUsed_ = false;
            SetFocusCell(pressedCell_);
        }
    }
    event->accept();
}

void PaletteWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = pressedCell_;
    pressedCell_ = 0;
    // A click: pressed and released on the same cell.
    if (cell != 0 && CellUnder(*event) == cell)
        TakeColor(cell);
}

void PaletteWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no second click.
    pressedCell_ = 0;
    event->accept();
}

void PaletteWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        MoveFocus(-1, 0);
        break;
    case Qt::Key_Right:
        MoveFocus(1, 0);
        break;
    case Qt::Key_Up:
        MoveFocus(0, -1);
        break;
    case Qt::Key_Down:
        MoveFocus(0, 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Nothing is taken before the frame has shown which cell it would be.
        if (keyboardUsed_ && focusCell_ != 0)
            TakeColor(focusCell_);
        else
            MoveFocus(0, 0);
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PaletteWindow::MoveFocus(int dx, int dy) {
    const bool framed = keyboardUsed_ && focusCell_ != 0;
    keyboardUsed_ = true;
    if (!framed) {
        // The first key only shows where the keyboard is: on the cell last clicked, or else on
        // the top left cell.
        SetFocusCell(focusCell_ != 0 ? focusCell_ : CellAt(QPoint(0, 0)));
        return;
    }
    // The neighbour is the cell just beyond the edge of the part of this cell that shows, level
    // with its middle: the same rule serves the grid, the overlapping row and the shifted rows.
    const QRect r = VisibleCellRect(layout_, focusCell_);
    QPoint beyond = r.center();
    if (dx < 0)
        beyond.setX(r.left() - 1);
    else if (dx > 0)
        beyond.setX(r.right() + 1);
    if (dy < 0)
        beyond.setY(r.top() - 1);
    else if (dy > 0)
        beyond.setY(r.bottom() + 1);
    const int next = CellAt(beyond);
    if (next != 0)
        SetFocusCell(next);
}

void PaletteWindow::SetFocusCell(int cell) {
    focusCell_ = cell;
    update();
    if (cell != 0 && keyboardUsed_ && isActiveWindow() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(cell - 1);
        QAccessible::updateAccessibility(&focus);
    }
}

void PaletteWindow::changeEvent(QEvent* event) {
    // The window is its only control: the keyboard is on it while it is the active window.
    if (event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(event);
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    event->accept();
}

} // namespace kromvi
