/*
 * Turns a requested icon size into a square pixmap: a PNG at least that large is preferred, read
 * on demand, scaled to the exact side, restyled for modes other than normal and cached by side and
 * mode. The choice of file relies on the sizes being sorted, which construction ensures. The
 * on/off state changes nothing, so the cache key leaves it out.
 */
#include "bundled_icon_engine.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

namespace kromvi {

BundledIconEngine::BundledIconEngine(QString pathStem, QList<int> sizes)
    : pathStem_(std::move(pathStem)), sizes_(std::move(sizes)) {
    std::sort(sizes_.begin(), sizes_.end());
}

int BundledIconEngine::FileSizeFor(int side) const {
    // With sizes 16, 32 and 48, a side of 20 gives 32; a side of 64 gives 48, which pixmap then
    // enlarges.
    for (int size : sizes_) {
        if (size >= side)
            return size;
    }
    return sizes_.isEmpty() ? 0 : sizes_.last();
}

void BundledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    // A 16-pixel rect at ratio 1.5 asks for 24 pixels, which are drawn into the same logical rect.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize BundledIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = std::min({size.width(), size.height(), sizes_.isEmpty() ? 0 : sizes_.last()});
    return QSize(side, side);
}

QPixmap BundledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const int side = std::min(size.width(), size.height());
    const int fileSize = FileSizeFor(side);
    if (side <= 0 || fileSize <= 0)
        return {};
    const QString key = QStringLiteral("%1/%2").arg(side).arg(static_cast<int>(mode));
    if (const auto it = cache_.constFind(key); it != cache_.constEnd())
        return *it;

    // The format named and its detection off: a reader that may detect the format asks every
    // image plugin first, even with the format named, and so loads them all.
    QImageReader reader(QStringLiteral("%1-%2.png").arg(pathStem_).arg(fileSize), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A failed read is not cached, so the next request tries the file again.
    if (image.isNull())
        return {};
    if (image.width() != side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap result = QPixmap::fromImage(std::move(image));
    if (mode != QIcon::Normal) {
        // Disabled and selected looks as the style draws them for any icon.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    cache_.insert(key, result);
    return result;
}

QList<QSize> BundledIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int size : sizes_)
        sizes.append(QSize(size, size));
    return sizes;
}

QIconEngine* BundledIconEngine::clone() const {
    // The copy starts with an empty cache and reads its pictures anew.
    return new BundledIconEngine(pathStem_, sizes_);
}

} // namespace kromvi
