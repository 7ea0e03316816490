#include "page_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>

namespace kromvi {

PagePictures::PagePictures(std::function<QImage(const QString&)> picture, QObject* parent)
    : QObject(parent), picture_(std::move(picture)) {}

// As the page asks: its width and height where it gives them, the other kept in proportion where
// it gives one, the picture's own size otherwise; in the units of a printer's page when printed.
QSizeF PagePictures::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    if (!format.isImageFormat())
        return {};
    const QTextImageFormat image = format.toImageFormat();
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSizeF size(image.width(), image.height());
    if (!hasWidth || !hasHeight) {
        const QSizeF own = picture_(image.name()).deviceIndependentSize();
        if (!hasWidth && !hasHeight)
            size = own;
        else if (!hasWidth)
            size.setWidth(own.height() > 0 ? size.height() * own.width() / own.height() : 0);
        else
            size.setHeight(own.width() > 0 ? size.width() * own.height() / own.width() : 0);
    }
    size = QSizeF(qRound(size.width()), qRound(size.height()));
    if (const QPaintDevice* device = document->documentLayout()->paintDevice())
        size *= qreal(device->logicalDpiY()) / 96;
    return size;
}

void PagePictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    if (!format.isImageFormat())
        return;
    const QImage image = picture_(format.toImageFormat().name());
    painter->drawImage(rect, image, image.rect());
}

} // namespace kromvi
