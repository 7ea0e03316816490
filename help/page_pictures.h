#pragma once

#include <QImage>
#include <QObject>
#include <QTextObjectInterface>
#include <functional>

namespace kromvi {

// Lays out and paints the pictures of a help page in place of Qt's own handler, which loads a
// picture from the disk by its name whenever the document's resource is no image (a style sheet
// of the same address in its cache, say) and looks on the disk for a sharper copy beside it on a
// scaled screen. Here a picture is only ever what `picture` gives for its name.
class PagePictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    PagePictures(std::function<QImage(const QString& name)> picture, QObject* parent);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

  private:
    std::function<QImage(const QString&)> picture_;
};

} // namespace kromvi
