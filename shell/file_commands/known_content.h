#pragma once

#include <QByteArray>
#include <QString>

namespace kromvi {

// What Kromvi last read from or wrote to the current palette file, kept as a digest of the bytes,
// so that a save can tell whether another program has changed the file since. Only the bytes that
// the reader looks at count (the first PaletteReadLimit + 1).
class KnownContent {
  public:
    // The file at path holds these bytes, as Kromvi just read or wrote them.
    void Remember(const QString& path, const QByteArray& bytes);
    void Forget();

    // True when the file at path now holds other bytes than those remembered for it. A file that
    // is gone, or that cannot be read to tell, counts as unchanged: writing it is what the user
    // asked for, and a write that fails says so itself.
    bool ChangedElsewhere(const QString& path) const;

  private:
    QString path_;
    QByteArray digest_;
};

} // namespace kromvi
