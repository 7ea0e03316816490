#include "site_map.h"

#include <QStringView>
#include <optional>

namespace kromvi {
namespace {

// A damaged site map is read in one pass: every scan below moves forward only, and a search
// for a closing mark that found none is not repeated for a later start, since none lies further
// on either. (Regular expressions without their compiled form took minutes on a few hundred
// kilobytes of unclosed comments or long attribute names.)
//
// The first `mark` in `text` at or after `from`, or -1. `known` keeps the last answer between
// calls whose `from` never decreases; it starts at -2, nothing searched yet.
qsizetype FindOnward(QStringView text, QStringView mark, qsizetype from, qsizetype& known) {
    if (known == -1 || known >= from)
        return known;
    known = text.indexOf(mark, from);
    return known;
}

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsDigit(QChar c, int base) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    return base == 16 && ((c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
}

bool IsNameStart(QChar c) {
    return IsAsciiLetter(c) || c == QLatin1Char('_') || c == QLatin1Char(':');
}

bool IsNamePart(QChar c) {
    return IsNameStart(c) || IsDigit(c, 10) || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// The text of one entity between "&" and ";": "#x41", "#65" or "amp"; a null string when it
// names nothing this reader knows.
QString EntityText(QStringView name) {
    if (name.startsWith(QLatin1Char('#'))) {
        const bool hex = name.size() > 1 && name[1] == QLatin1Char('x');
        bool ok = false;
        const char32_t code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        return ok && QChar::isPrint(code) ? QString::fromUcs4(&code, 1) : QString();
    }
    if (name == QLatin1String("amp"))
        return QStringLiteral("&");
    if (name == QLatin1String("lt"))
        return QStringLiteral("<");
    if (name == QLatin1String("gt"))
        return QStringLiteral(">");
    if (name == QLatin1String("quot"))
        return QStringLiteral("\"");
    if (name == QLatin1String("apos"))
        return QStringLiteral("'");
    if (name == QLatin1String("nbsp"))
        return QString(QChar(0xA0));
    return {};
}

// Entities as "&#x41;", "&#65;" or "&amp;"; anything else stays as written.
QString DecodeEntities(QStringView text) {
    if (!text.contains(QLatin1Char('&')))
        return text.toString();
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (c != QLatin1Char('&')) {
            result += c;
            ++at;
            continue;
        }
        // "&", then "#x" and hex digits, "#" and digits, or letters, then ";".
        qsizetype end = at + 1;
        int base = 0;
        if (end < text.size() && text[end] == QLatin1Char('#')) {
            ++end;
            base = 10;
            if (end < text.size() && text[end] == QLatin1Char('x')) {
                ++end;
                base = 16;
            }
        }
        const qsizetype digitsStart = end;
        while (end < text.size() && (base ? IsDigit(text[end], base) : IsAsciiLetter(text[end])))
            ++end;
        QString replacement;
        if (end > digitsStart && end < text.size() && text[end] == QLatin1Char(';'))
            replacement = EntityText(text.mid(at + 1, end - at - 1));
        if (replacement.isNull()) {
            // Not an entity: the "&" stays, and the scan goes on right after it.
            result += c;
            ++at;
            continue;
        }
        result += replacement;
        at = end + 1;
    }
    return result;
}

// The attribute `name` of a tag's attribute text, decoded; empty when it is missing. An
// attribute is a name, "=" and a value in double quotes, single quotes or none; text that is
// no attribute is passed over.
QString Attribute(QStringView attributes, QLatin1String name) {
    qsizetype doubleQuote = -2;
    qsizetype singleQuote = -2;
    const qsizetype size = attributes.size();
    qsizetype at = 0;
    while (at < size) {
        if (!IsNameStart(attributes[at])) {
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        while (at < size && IsNamePart(attributes[at]))
            ++at;
        const QStringView found = attributes.mid(nameStart, at - nameStart);
        qsizetype value = at;
        while (value < size && attributes[value].isSpace())
            ++value;
        if (value >= size || attributes[value] != QLatin1Char('='))
            continue;
        ++value;
        while (value < size && attributes[value].isSpace())
            ++value;
        if (value >= size)
            continue;
        const QChar first = attributes[value];
        qsizetype valueStart = value;
        qsizetype valueEnd = -1;
        qsizetype next = -1;
        if (first == QLatin1Char('"') || first == QLatin1Char('\'')) {
            qsizetype& known = first == QLatin1Char('"') ? doubleQuote : singleQuote;
            const qsizetype close =
                FindOnward(attributes, QStringView(&first, 1), value + 1, known);
            if (close < 0)
                continue;
            valueStart = value + 1;
            valueEnd = close;
            next = close + 1;
        } else {
            while (value < size && !attributes[value].isSpace() &&
                   attributes[value] != QLatin1Char('"') &&
                   attributes[value] != QLatin1Char('\'') && attributes[value] != QLatin1Char('>'))
                ++value;
            if (value == valueStart)
                continue;
            valueEnd = value;
            next = value;
        }
        if (found.compare(name, Qt::CaseInsensitive) == 0)
            return DecodeEntities(attributes.mid(valueStart, valueEnd - valueStart));
        at = next;
    }
    return {};
}

// One tag: "<", blanks, an optional "/", blanks, a name of letters, then anything but "<" up to
// ">". A tag that meets "<" or the end first is no tag.
struct Tag {
    bool closing = false;
    QString name; // lower case
    QStringView attributes;
    qsizetype end = 0; // just after its ">"
};

std::optional<Tag> ReadTag(QStringView text, qsizetype at) {
    const qsizetype size = text.size();
    Tag tag;
    ++at; // the "<"
    while (at < size && text[at].isSpace())
        ++at;
    if (at < size && text[at] == QLatin1Char('/')) {
        tag.closing = true;
        ++at;
        while (at < size && text[at].isSpace())
            ++at;
    }
    const qsizetype nameStart = at;
    while (at < size && IsAsciiLetter(text[at]))
        ++at;
    if (at == nameStart)
        return std::nullopt;
    tag.name = text.mid(nameStart, at - nameStart).toString().toLower();
    const qsizetype attributesStart = at;
    while (at < size && text[at] != QLatin1Char('<') && text[at] != QLatin1Char('>'))
        ++at;
    if (at >= size || text[at] != QLatin1Char('>'))
        return std::nullopt;
    tag.attributes = text.mid(attributesStart, at - attributesStart);
    tag.end = at + 1;
    return tag;
}

} // namespace

QList<SiteMapEntry> ParseSiteMap(const QString& html) {
    const QStringView text(html);
    qsizetype commentEnd = -2;
    QList<SiteMapEntry> entries;
    int depth = 0;
    bool inObject = false;
    SiteMapEntry current;
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1Char('<'), at)) >= 0) {
        if (text.mid(at, 4) == QLatin1String("<!--")) {
            const qsizetype end = FindOnward(text, u"-->", at + 4, commentEnd);
            if (end >= 0) {
                at = end + 3;
                continue;
            }
            // An unclosed comment hides nothing: "<!" starts no tag either.
            ++at;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text, at);
        if (!tag) {
            ++at;
            continue;
        }
        at = tag->end;
        if (tag->name == QLatin1String("ul")) {
            depth = tag->closing ? qMax(0, depth - 1) : depth + 1;
        } else if (tag->name == QLatin1String("object")) {
            if (!tag->closing) {
                inObject = Attribute(tag->attributes, QLatin1String("type"))
                               .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                current = SiteMapEntry{{}, {}, qMax(0, depth - 1)};
            } else if (inObject) {
                inObject = false;
                if (!current.name.isEmpty())
                    entries.append(current);
            }
        } else if (tag->name == QLatin1String("param") && inObject && !tag->closing) {
            const QString param = Attribute(tag->attributes, QLatin1String("name"));
            const QString value = Attribute(tag->attributes, QLatin1String("value"));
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
