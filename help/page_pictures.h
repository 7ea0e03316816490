#pragma once

#include <QImage>
#include <QObject>
#include <QString>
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

// `page`, an HTML page, with its first `most` pictures only: every later `<img ...>` is cut from
// the text before Qt reads it. Qt reads in and lays out all the inline pictures of a paragraph
// at once, in time that grows with their square: a page naming ten thousand would hold the window
// for seconds. What is counted is every `<img` a tag could start with, wherever it stands (in a
// comment, say), so no picture of Qt's reading escapes the count; a page that names no more than
// `most` is given back as it is.
QString KeepFirstPictures(const QString& page, int most);

} // namespace kromvi
