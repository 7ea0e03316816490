#include "ini_file.h"

#include <QStringView>
#include <algorithm>
#include <utility>

namespace kromvi {
namespace {

QStringView TrimBlanks(QStringView text) {
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (!text.isEmpty() && blank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

QString GroupName(QStringView name) {
    QString normal = TrimBlanks(name).toString();
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normal;
}

bool IsComment(QStringView line) {
    return !line.isEmpty() &&
           (line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'));
}

// The name of a group line "[name]", which a comment may follow; nullopt when the line is
// malformed. A "]" followed by anything but blanks or a comment is part of the name.
std::optional<QStringView> HeaderName(QStringView line) {
    for (qsizetype close = line.indexOf(QLatin1Char(']')); close > 0;
         close = line.indexOf(QLatin1Char(']'), close + 1)) {
        const QStringView rest = TrimBlanks(line.mid(close + 1));
        if (rest.isEmpty() || IsComment(rest))
            return line.mid(1, close - 1);
    }
    return std::nullopt;
}

// One pair of enclosing double quotes removed.
QStringView Unquoted(QStringView text) {
    if (text.size() >= 2 && text.front() == QLatin1Char('"') && text.back() == QLatin1Char('"'))
        return text.mid(1, text.size() - 2);
    return text;
}

// A key line split into its name and value, both as a person means them; nullopt when it is
// none. A name in double quotes ends at the closing quote, so it may hold "=".
std::optional<std::pair<QStringView, QStringView>> KeyAndValue(QStringView line) {
    qsizetype equals = -1;
    QStringView name;
    if (line.front() == QLatin1Char('"')) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
        if (close > 0) {
            const QStringView rest = TrimBlanks(line.mid(close + 1));
            if (!rest.isEmpty() && rest.front() == QLatin1Char('=')) {
                name = line.mid(1, close - 1);
                equals = line.size() - rest.size();
            }
        }
    }
    if (equals < 0) {
        equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return std::nullopt;
        name = Unquoted(TrimBlanks(line.left(equals)));
    }
    return std::pair{name, Unquoted(TrimBlanks(line.mid(equals + 1)))};
}

QList<QStringView> Lines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace

std::optional<QList<IniValue>> IniGroupValues(const QByteArray& bytes, const QString& group) {
    const QString wanted = GroupName(group);
    const QString text = QString::fromUtf8(bytes);
    std::optional<QList<IniValue>> values;
    bool inGroup = false;
    for (QStringView line : Lines(text)) {
        line = TrimBlanks(line);
        if (line.isEmpty() || IsComment(line))
            continue;
        if (line.front() == QLatin1Char('[')) {
            inGroup = false;
            const std::optional<QStringView> header = HeaderName(line);
            if (!header)
                continue; // a malformed header: what follows belongs to no group
            const QString name = GroupName(*header);
            // A group below the one asked for shows that it exists, as a registry key with
            // further keys only does.
            const bool same = name.compare(wanted, Qt::CaseInsensitive) == 0;
            if (same || name.startsWith(wanted + QLatin1Char('/'), Qt::CaseInsensitive)) {
                if (!values)
                    values.emplace();
                inGroup = same;
            }
            continue;
        }
        if (!inGroup)
            continue;
        const std::optional<std::pair<QStringView, QStringView>> key = KeyAndValue(line);
        if (!key || key->first.isEmpty())
            continue;
        const QString name = key->first.toString();
        const QStringView value = key->second;
        const bool known = std::any_of(values->cbegin(), values->cend(), [&](const IniValue& v) {
            return v.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            values->append({name, value.toString()});
    }
    return values;
}

} // namespace kromvi
