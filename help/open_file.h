#pragma once

#include <QString>

class QFile;

namespace kromvi {

// Opens `path` for reading when it names a regular file; a FIFO or a device is refused without
// waiting on it. False when the file cannot be opened or is no regular file.
bool OpenRegularFile(QFile& file, const QString& path);

// Opens `copy` on the very file that `file` holds open, whatever its path names by now, with a
// position of its own and unbuffered: so what is read through it is the file that was checked,
// and `file` may be closed. False when that fails.
bool DuplicateOpenFile(const QFile& file, QFile& copy);

} // namespace kromvi
