#pragma once

#include <QWidget>

namespace kromvi {

// Shows a window where the person sees it: restored if minimised (it would otherwise stay on the
// task bar and nothing would seem to happen), raised and made active.
inline void BringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace kromvi
