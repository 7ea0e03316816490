#include "open_file.h"

#include <QFile>
#include <QFileInfo>

namespace kromvi {

bool OpenRegularFile(QFile& file, const QString& path) {
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

bool DuplicateOpenFile(const QFile& file, QFile& copy) {
    // Qt opens files without sharing their deletion: while `file` is open, nothing can be put in
    // its place, so its name still names it.
    copy.setFileName(file.fileName());
    return copy.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

} // namespace kromvi
