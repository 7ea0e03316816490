#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

class QIODevice;

namespace kromvi {

// One file inside a compiled help file: its name as stored ("/kromvi1.htm"), the section that
// holds it (0 stored as it is, 1 compressed) and where it lies in that section.
struct ChmDirectoryEntry {
    QByteArray name;
    quint64 section = 0;
    quint64 start = 0;
    quint64 length = 0;
};

// The directory of a compiled help file, read and checked by the program itself before the help
// library is let near the file: the length of each directory chunk's used part, the lengths of
// the names in it, the chunk numbers, where each file lies, and the table that cuts the
// compressed section into blocks of the one length compilers write. Every one of those is checked
// to lie inside its chunk, the file and the section, and every name to be unique without regard
// to letter case (as the reader looks names up). The check runs instrumented in the tests and
// under the fuzzer, where the library does not; and what the library then lists must be what
// passed here.
struct ChmDirectory {
    QList<ChmDirectoryEntry> entries; // in the order of the directory
    quint64 directoryOffset = 0;      // where the directory's header lies in the file
    // The lowest and the highest number of a listing chunk.
    quint32 firstListing = 0;
    quint32 lastListing = 0;
};

// nullopt when the file is no compiled help file or anything above does not hold.
std::optional<ChmDirectory> ReadChmDirectory(QIODevice& file);

} // namespace kromvi
