#include "ini_file.h"

#include <QStringView>
#include <algorithm>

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
        if (line.isEmpty() || line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'))
            continue;
        if (line.front() == QLatin1Char('[')) {
            inGroup = false;
            if (line.back() != QLatin1Char(']') || line.size() < 2)
                continue; // a malformed header: what follows belongs to no group
            const QString name = GroupName(line.mid(1, line.size() - 2));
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
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals < 0)
            continue;
        const QString name = TrimBlanks(line.left(equals)).toString();
        QStringView value = TrimBlanks(line.mid(equals + 1));
        if (value.size() >= 2 && value.front() == QLatin1Char('"') &&
            value.back() == QLatin1Char('"'))
            value = value.mid(1, value.size() - 2);
        if (name.isEmpty())
            continue;
        const bool known = std::any_of(values->cbegin(), values->cend(), [&](const IniValue& v) {
            return v.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            values->append({name, value.toString()});
    }
    return values;
}

} // namespace kromvi
