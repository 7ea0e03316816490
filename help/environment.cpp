/*
 * Expands percent-sign references in one pass from left to right, asking a lookup for each name;
 * values go straight into the result and are not scanned again.
 */
#include "environment.h"

#include <QtGlobal>

namespace kromvi {

QString ExpandEnvironmentReferences(const QString& text, const EnvironmentLookup& lookup) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        if (close < 0) {
            result += QStringView(text).mid(i);
            break;
        }
        result += QStringView(text).mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
        const std::optional<QString> value = name.isEmpty() ? std::nullopt : lookup(name);
        result += value ? *value : QStringView(text).mid(open, close - open + 1).toString();
        // The closing % is used up even when the lookup found nothing: with A unset, "%A%B%" stays
        // whole and B is not looked up.
        i = close + 1;
    }
    return result;
}

QString ExpandEnvironmentReferences(const QString& text) {
    return ExpandEnvironmentReferences(text, [](const QString& name) -> std::optional<QString> {
        // A variable set to nothing expands to empty text; an unset one keeps its reference.
        if (!qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
            return std::nullopt;
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    });
}

} // namespace kromvi
