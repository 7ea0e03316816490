/*
 * Defines separators and joining for systems where only "/" separates.
 */
#include "path_rules.h"

namespace kromvi {

bool IsPathSeparator(QChar c) {
    return c == QLatin1Char('/');
}

QString JoinPath(const QString& folder, const QString& name) {
    // "/help/" and "a.chm" give "/help/a.chm", without a second slash.
    if (!folder.isEmpty() && IsPathSeparator(folder.back()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace kromvi
