#include "open_file.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kromvi {

bool OpenRegularFile(QFile& file, const QString& path) {
    // Without O_NONBLOCK the open itself would wait for a FIFO's writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QByteArray NameOfOpenFile(const QFile& file) {
    // Opening this name opens the file behind the descriptor, not what its path names now.
    return "/proc/self/fd/" + QByteArray::number(file.handle());
}

} // namespace kromvi
