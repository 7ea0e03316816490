/*
 * Works out one candidate spot or two from the frames of the anchor and of windows placed earlier,
 * and moves the new window only if its whole expected frame fits the screen's available area.
 */
#include "beside_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace kromvi {

void BesidePlacement::Place(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QWidget* anchor = anchor_.data();
    if (!anchor || !anchor->isVisible())
        return;
    QScreen* screen = anchor->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The new window's frame is not known before it shows: it gets the main window's borders.
    const QRect anchorFrame = anchor->frameGeometry();
    const QSize borders = anchorFrame.size() - anchor->geometry().size();
    window.adjustSize();
    const QSize frame = window.size() + borders;
    const auto fits = [&](QPoint at) { return room.contains(QRect(at, frame)); };

    placed_.removeAll(nullptr);
    QWidget* open = nullptr;
    for (const QPointer<QWidget>& other : placed_) {
        // The last match wins, so a third window goes below the second; a window placed again does
        // not count itself.
        if (other && other != &window && other->isVisible())
            open = other.data();
    }
    std::optional<QPoint> at;
    if (open) {
        const QRect above = open->frameGeometry();
        // QRect's bottom is its last row: top 100 and height 50 give 149, so the next window
        // starts at 150.
        const QPoint below(above.left(), above.bottom() + 1);
        if (fits(below))
            at = below;
    } else {
        const QPoint right(anchorFrame.right() + 1, anchorFrame.top());
        const QPoint below(anchorFrame.left(), anchorFrame.bottom() + 1);
        if (fits(right))
            at = right;
        else if (fits(below))
            at = below;
    }
    // Recorded even when no spot was found, so a later window still lines up below it.
    placed_.append(&window);
    if (at)
        window.move(*at);
}

} // namespace kromvi
