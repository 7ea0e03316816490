#include "help_browser.h"

#include "chm_file.h"
#include "page_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace kromvi {
namespace {

const QString InternalScheme = QStringLiteral("chm");

QString DecodePage(const QByteArray& bytes) {
    // The page's own charset where it names one; UTF-8 otherwise, and the Windows code page for
    // bytes that are no UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (decoder.isValid()) {
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            return text;
    }
    QStringDecoder ansi("windows-1252");
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

// What a page shows for a picture the file does not give. Not a null image: on that, Qt's own
// picture loader would look for the name on the disk (a FIFO there never answers).
QImage EmptyPicture() {
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

} // namespace

HelpBrowser::HelpBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {
    // Every link goes through the help window, which keeps web and mail addresses out of here.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->documentLayout()->registerHandler(
        QTextFormat::ImageObject,
        new PagePictures([this](const QString& name) { return PagePicture(name); }, this));
}

QUrl HelpBrowser::TopicUrl(const QString& topic) {
    QString path = topic;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return QUrl(InternalScheme + QStringLiteral(":/") + path);
}

bool HelpBrowser::IsInternal(const QUrl& url) {
    return url.scheme().compare(InternalScheme, Qt::CaseInsensitive) == 0;
}

QString HelpBrowser::InnerPath(const QUrl& url) {
    QString path = url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return path;
}

QUrl HelpBrowser::Resolved(const QUrl& name) const {
    if (!name.isRelative())
        return name;
    const QUrl base = document()->baseUrl();
    return (IsInternal(base) ? base : source()).resolved(name);
}

QImage HelpBrowser::PagePicture(const QString& name) {
    return Picture(Resolved(QUrl(name)));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = Resolved(name);
    // Whatever the file does not give is answered all the same, never with a null QVariant: on
    // that, QTextDocument would open the address as a local file itself.
    switch (type) {
    case QTextDocument::HtmlResource: {
        // The pictures and style sheets asked for from here on are this page's.
        budget_.Reset();
        pictures_.clear();
        const std::optional<QByteArray> content =
            IsInternal(url) ? file_.Read(InnerPath(url)) : std::nullopt;
        if (!content)
            return NotFoundPage(url);
        return KeepFirstPictures(DecodePage(*content), PageBudget::MaxResources);
    }
    case QTextDocument::StyleSheetResource:
        return StyleSheet(url);
    case QTextDocument::ImageResource:
        return Picture(url);
    default:
        return QVariant(QByteArray());
    }
}

QVariant HelpBrowser::StyleSheet(const QUrl& url) {
    const QString inner = InnerPath(url);
    const std::optional<quint64> size = IsInternal(url) ? file_.Size(inner) : std::nullopt;
    if (!size || !budget_.StyleSheetFits(static_cast<qint64>(*size)))
        return QVariant(QByteArray());
    // Counted once it is read, whatever it turns out to hold.
    budget_.TakeStyleSheet(static_cast<qint64>(*size));
    const std::optional<QByteArray> content = file_.Read(inner);
    if (!content)
        return QVariant(QByteArray());
    return QString::fromUtf8(*content);
}

// Each address of a page is loaded once, whether the document asks for it or the page's layout.
QImage HelpBrowser::Picture(const QUrl& url) {
    const auto known = pictures_.constFind(url);
    if (known != pictures_.constEnd())
        return *known;
    const QImage picture = LoadPicture(url);
    pictures_.insert(url, picture);
    return picture;
}

QImage HelpBrowser::LoadPicture(const QUrl& url) {
    const QString inner = InnerPath(url);
    const std::optional<quint64> size = IsInternal(url) ? file_.Size(inner) : std::nullopt;
    if (!size || !budget_.ResourceFits(static_cast<qint64>(*size)))
        return EmptyPicture();
    // Counted once it is read, whatever it turns out to hold.
    budget_.TakeResource(static_cast<qint64>(*size));
    const std::optional<QByteArray> content = file_.Read(inner);
    if (!content)
        return EmptyPicture();
    QBuffer buffer;
    buffer.setData(*content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A drawing would fetch the pictures it names itself, from the disk.
    if (reader.format().startsWith("svg"))
        return EmptyPicture();
    // Once decoded a picture takes about 4 bytes a pixel: refused before it is decoded when that
    // cannot fit.
    const QSize dimensions = reader.size();
    const qint64 decoded =
        dimensions.isValid() ? qint64(dimensions.width()) * dimensions.height() * 4 : 0;
    if (!budget_.Fits(qMax<qint64>(0, decoded - content->size())))
        return EmptyPicture();
    const QImage picture = reader.read();
    const qint64 more = qMax<qint64>(0, picture.sizeInBytes() - content->size());
    if (picture.isNull() || !budget_.Fits(more))
        return EmptyPicture();
    budget_.Take(more);
    return picture;
}

QMimeData* HelpBrowser::createMimeDataFromSelection() const {
    const QTextDocumentFragment selection = textCursor().selection();
    auto* data = new QMimeData;
    data->setText(selection.toPlainText());
    data->setHtml(selection.toHtml());
    return data;
}

QString HelpBrowser::NotFoundPage(const QUrl& url) const {
    const QString page = IsInternal(url) ? InnerPath(url).mid(1) : url.toString();
    return QStringLiteral("<html><head><title>Page not found</title></head><body>"
                          "<h2>Page not found</h2>"
                          "<p>The help file %1 holds no page %2.</p>"
                          "<p>Use Home or the contents to go on.</p></body></html>")
        .arg(file_.path().toHtmlEscaped(), page.toHtmlEscaped());
}

} // namespace kromvi
