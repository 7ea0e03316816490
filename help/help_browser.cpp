#include "help_browser.h"

#include "chm_file.h"

#include <QStringDecoder>
#include <QTextDocument>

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

} // namespace

HelpBrowser::HelpBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {
    // Every link goes through the help window, which keeps web and mail addresses out of here.
    setOpenLinks(false);
    setOpenExternalLinks(false);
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

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QUrl url = name;
    if (url.isRelative()) {
        const QUrl base = document()->baseUrl();
        url = (IsInternal(base) ? base : source()).resolved(url);
    }
    std::optional<QByteArray> content;
    if (IsInternal(url))
        content = file_.Read(InnerPath(url));
    if (!content) {
        if (type == QTextDocument::HtmlResource)
            return NotFoundPage(url);
        // Not a null QVariant: on that, QTextDocument would open the address as a local file
        // itself (a picture on the disk, a FIFO that never answers, /dev/zero).
        return QVariant(QByteArray());
    }
    switch (type) {
    case QTextDocument::HtmlResource:
        return DecodePage(*content);
    case QTextDocument::StyleSheetResource:
        return QString::fromUtf8(*content);
    default:
        return *content;
    }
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
