#include "loupe_placement.h"

#include <cmath>

namespace kromvi {

QRect PlaceLoupe(const QRect& screen, QPoint pointer, QSize size, int clear) {
    int x = pointer.x() + clear + 1;
    if (x + size.width() > screen.x() + screen.width())
        x = pointer.x() - clear - size.width();
    int y = pointer.y() + clear + 1;
    if (y + size.height() > screen.y() + screen.height())
        y = pointer.y() - clear - size.height();
    return QRect(QPoint(x, y), size);
}

QRect NativeScreenRect(const QScreen& screen) {
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    return QRect(logical.topLeft(), QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                                          static_cast<int>(std::ceil(logical.height() * ratio))));
}

QPoint NativeToLogical(const QScreen& screen, QPoint native) {
    const QPoint origin = screen.geometry().topLeft();
    const qreal ratio = screen.devicePixelRatio();
    const QPoint off = native - origin;
    return origin + QPoint(static_cast<int>(std::floor(off.x() / ratio)),
                           static_cast<int>(std::floor(off.y() / ratio)));
}

} // namespace kromvi
