#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace kromvi {

// Opens `path` for reading when it names a regular file; a FIFO or a device is refused without
// waiting on it. False when the file cannot be opened or is no regular file.
bool OpenRegularFile(QFile& file, const QString& path);

// A name by which the help library, which opens files by name only, opens the very file that
// `file` holds open, whatever the path names by now: so the file it reads is the file that was
// checked.
QByteArray NameOfOpenFile(const QFile& file);

} // namespace kromvi
