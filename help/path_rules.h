#pragma once

#include <QString>

namespace kromvi {

// How the help class reads and joins paths on this system: a file name is bare when it holds no
// separator ("/" here; "\" or "/" on Windows), and a folder and a name are joined with exactly
// one separator between them.
bool IsPathSeparator(QChar c);
bool ContainsPathSeparator(const QString& path);
// What follows the last separator.
QString BareFileName(const QString& path);
// The folder, one separator unless the folder already ends with one, and the name.
QString JoinPath(const QString& folder, const QString& name);

} // namespace kromvi
