#pragma once

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>

class QIODevice;

namespace kromvi {

// The help library behind ChmFile, held at arm's length: it reads the help file only through the
// one open device it is given and writes only into memory, so it can neither open a file by name
// nor write one; and every byte of memory it is given starts as zero, so no byte of its buffers
// that it never wrote (a decompressor's window that a damaged file never fills, say) can reach a
// page as an undefined value.
class ChmLibrary {
  public:
    struct Entry {
        QByteArray name; // as stored: "/kromvi1.htm", "::DataSpace/..."
        quint64 section = 0;
        quint64 offset = 0;
        quint64 length = 0;
    };

    // Bytes that the library is shown at `at` in place of what the file holds there.
    struct Mend {
        qint64 at = 0;
        QByteArray bytes;
    };

    // nullptr when the library cannot read the device as a compiled help file. `device` must stay
    // open as long as the result lives.
    static std::unique_ptr<ChmLibrary> Open(QIODevice& device, const QList<Mend>& mends = {});
    ~ChmLibrary();
    ChmLibrary(const ChmLibrary&) = delete;
    ChmLibrary& operator=(const ChmLibrary&) = delete;

    // Every file of the help file, in the library's order, the compiler's own storage included.
    const QList<Entry>& Entries() const { return entries_; }
    // The content of Entries()[index]; nullopt when it cannot be read whole or is longer than
    // `limit`.
    std::optional<QByteArray> Extract(qsizetype index, quint64 limit) const;

  private:
    struct System;
    explicit ChmLibrary(std::unique_ptr<System> system);

    std::unique_ptr<System> system_;
    QList<Entry> entries_;
    QList<void*> files_; // the library's own record of each entry
};

} // namespace kromvi
