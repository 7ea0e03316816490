#pragma once

#include <QMap>
#include <QString>

namespace kromvi {

// Compiles a small help file for a test: `pages` maps each file name in the help file to its
// content, and `defaultTopic` the page it opens on. Returns the path of the
// compiled file in `folder`, or an empty string with `error` set.
QString BuildHelpFile(const QString& folder, const QMap<QString, QByteArray>& pages,
                      const QString& defaultTopic, QString* error);

} // namespace kromvi
