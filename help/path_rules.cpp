/*
 * Finds separators in paths, leaving it to IsPathSeparator what counts as one.
 */
#include "path_rules.h"

namespace kromvi {

bool ContainsPathSeparator(const QString& path) {
    for (QChar c : path) {
        if (IsPathSeparator(c))
            return true;
    }
    return false;
}

QString BareFileName(const QString& path) {
    // Scans from the end: "/help/a.chm" gives "a.chm".
    for (qsizetype i = path.size(); i-- > 0;) {
        if (IsPathSeparator(path[i]))
            return path.mid(i + 1);
    }
    return path;
}

} // namespace kromvi
