#include "site_map.h"

#include <QRegularExpression>

namespace kromvi {
namespace {

QString DecodeEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString result;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        QString replacement = m.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
            bool ok = false;
            const char32_t code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && QChar::isPrint(code))
                replacement = QString::fromUcs4(&code, 1);
        } else if (name == QLatin1String("amp")) {
            replacement = QStringLiteral("&");
        } else if (name == QLatin1String("lt")) {
            replacement = QStringLiteral("<");
        } else if (name == QLatin1String("gt")) {
            replacement = QStringLiteral(">");
        } else if (name == QLatin1String("quot")) {
            replacement = QStringLiteral("\"");
        } else if (name == QLatin1String("apos")) {
            replacement = QStringLiteral("'");
        } else if (name == QLatin1String("nbsp")) {
            replacement = QString(QChar(0xA0));
        }
        result += replacement;
        last = m.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

// The attribute `name` of a tag's attribute text, decoded; empty when it is missing.
QString Attribute(const QString& attributes, const QString& name) {
    static const QRegularExpression attribute(QStringLiteral(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    auto it = attribute.globalMatch(attributes);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (int group = 2; group <= 4; ++group) {
            if (m.capturedStart(group) >= 0)
                return DecodeEntities(m.captured(group));
        }
    }
    return {};
}

} // namespace

QList<SiteMapEntry> ParseSiteMap(const QString& html) {
    // A tag ends at the first "<" as well as at ">": a tag that never ends then fails at the next
    // "<" instead of scanning the rest of the text, once for every "<" in it.
    static const QRegularExpression tag(
        QStringLiteral(R"re(<!--.*?-->|<\s*(/?)\s*([A-Za-z]+)([^<>]*)>)re"),
        QRegularExpression::DotMatchesEverythingOption);

    QList<SiteMapEntry> entries;
    int depth = 0;
    bool inObject = false;
    SiteMapEntry current;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2).toLower();
        if (name.isEmpty())
            continue; // a comment
        const bool closing = !m.captured(1).isEmpty();
        const QString attributes = m.captured(3);
        if (name == QLatin1String("ul")) {
            depth = closing ? qMax(0, depth - 1) : depth + 1;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                inObject = Attribute(attributes, QStringLiteral("type"))
                               .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                current = SiteMapEntry{{}, {}, qMax(0, depth - 1)};
            } else if (inObject) {
                inObject = false;
                if (!current.name.isEmpty())
                    entries.append(current);
            }
        } else if (name == QLatin1String("param") && inObject && !closing) {
            const QString param = Attribute(attributes, QStringLiteral("name"));
            const QString value = Attribute(attributes, QStringLiteral("value"));
            // The first name and the first page count; an index keyword may list more pages.
            if (param.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 &&
                current.name.isEmpty())
                current.name = value;
            else if (param.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 &&
                     current.local.isEmpty())
                current.local = value;
        }
    }
    return entries;
}

} // namespace kromvi
