#pragma once

#include "core/constants.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace kromvi {

// What Kromvi last read from or wrote to each palette file in this run. A digest of the bytes, so
// that a save can tell whether another program has changed the file since (only the bytes that the
// reader looks at count: the first PaletteReadLimit + 1); and the palette that counted as saved
// with them, so that a palette of that file brought back by Undo or Redo counts as saved exactly
// as it did then.
class KnownContent {
  public:
    struct Saved {
        MarkColors colors{};
        MarkNames names{};
    };

    // The file at path holds these bytes, as Kromvi just read or wrote them, and the palette
    // saved with them is `saved`.
    void Remember(const QString& path, const QByteArray& bytes, const Saved& saved);

    // True when the file at path now holds other bytes than those remembered for it. A file that
    // is gone, or that cannot be read to tell, counts as unchanged: writing it is what the user
    // asked for, and a write that fails says so itself.
    bool ChangedElsewhere(const QString& path) const;

    // The saved state of Kromvi's latest read or write of path; nullopt when there was none.
    std::optional<Saved> SavedState(const QString& path) const;

  private:
    struct File {
        QByteArray digest;
        Saved saved;
    };
    QHash<QString, File> files_;
};

} // namespace kromvi
