#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace kromvi {

// Where a new window that works beside the main window opens: on the main window's screen, not
// over its controls. The first to the right of the main window, else below it; a second one open
// at the same time below the first. Where there is no room, and under Wayland, where only the
// compositor places windows, the desktop places it.
class BesidePlacement {
  public:
    explicit BesidePlacement(QWidget* anchor) : anchor_(anchor) {}

    // Moves `window`, top-level and not yet shown, to its place, or leaves it to the desktop.
    void Place(QWidget& window);

  private:
    QPointer<QWidget> anchor_;
    // The windows placed so far; those closed or gone no longer count.
    QList<QPointer<QWidget>> placed_;
};

} // namespace kromvi
