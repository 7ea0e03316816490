/*
 * Cuts the title from a path at its last separator.
 */
#include "file_commands.h"

namespace kromvi {

QString FileTitleOf(const QString& text, const QString& separator) {
    if (text.isEmpty() || separator.isEmpty())
        return {};
    const qsizetype at = text.lastIndexOf(separator);
    if (at < 0)
        return text;
    // With "/", "a/b.gpl" gives "b.gpl" and "a/" gives empty text.
    return text.mid(at + separator.size());
}

} // namespace kromvi
