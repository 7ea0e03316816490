#include "page_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>

namespace kromvi {
namespace {

bool IsAsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Where the tag that starts a picture at `at` ("<img") may start: after the "<" and any spaces.
// -1 where it starts none.
qsizetype PictureNameAt(QStringView page, qsizetype at) {
    qsizetype name = at + 1;
    while (name < page.size() && page.at(name).isSpace())
        ++name;
    if (page.mid(name, 3).compare(u"img", Qt::CaseInsensitive) != 0)
        return -1;
    if (name + 3 < page.size() && IsAsciiLetterOrDigit(page.at(name + 3)))
        return -1;
    return name;
}

// Just past the ">" that closes the tag whose attributes start at `from`; a value in quotes may
// hold one. The end of the page where none closes it.
qsizetype TagEnd(QStringView page, qsizetype from) {
    bool afterEquals = false;
    for (qsizetype at = from; at < page.size(); ++at) {
        const QChar c = page.at(at);
        if (c == u'>')
            return at + 1;
        if (afterEquals && (c == u'"' || c == u'\'')) {
            const qsizetype close = page.indexOf(c, at + 1);
            if (close < 0)
                return page.size();
            at = close;
            afterEquals = false;
            continue;
        }
        if (c == u'=')
            afterEquals = true;
        else if (!c.isSpace())
            afterEquals = false;
    }
    return page.size();
}

// Whether a tag that starts a picture could be made of `kept`'s end and what follows it: a "<"
// followed by nothing but spaces and the start of "img".
bool EndsInPictureStart(const QString& kept) {
    const qsizetype open = kept.lastIndexOf(u'<');
    if (open < 0)
        return false;
    qsizetype at = open + 1;
    while (at < kept.size() && kept.at(at).isSpace())
        ++at;
    const QStringView rest = QStringView(kept).mid(at);
    return rest.size() < 3 && QStringView(u"img").startsWith(rest, Qt::CaseInsensitive);
}

} // namespace

QString KeepFirstPictures(const QString& page, int most) {
    const QStringView text(page);
    int pictures = 0;
    QString kept;
    qsizetype copied = 0; // `page` up to here is in `kept`
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const qsizetype name = PictureNameAt(text, at);
        if (name < 0 || ++pictures <= most)
            continue;
        if (kept.isEmpty())
            kept.reserve(page.size());
        kept += text.mid(copied, at - copied);
        copied = TagEnd(text, name + 3);
        // What is left around the cut must not start a picture of its own: "<im<img>g>".
        if (EndsInPictureStart(kept)) {
            const qsizetype open = kept.lastIndexOf(u'<');
            kept.replace(open, 1, QStringLiteral("&lt;"));
        }
        at = copied - 1;
    }
    if (copied == 0)
        return page;
    kept += text.mid(copied);
    return kept;
}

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
