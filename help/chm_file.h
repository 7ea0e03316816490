#pragma once

#include "chm_directory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFile;
struct chmFile;

namespace kromvi {

// A compiled help file opened for reading. The files inside are named by their path from the
// root, "/kromvi1.htm"; letter case does not matter.
class ChmFile {
  public:
    // nullptr when the file cannot be opened or is no compiled help file.
    static std::unique_ptr<ChmFile> Open(const QString& path);
    // The same for a file already open for reading. The file is checked and then read through
    // this one open file, so another file put in its place meanwhile is never read; `file` may
    // be closed afterwards.
    static std::unique_ptr<ChmFile> Open(QFile& file);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    QString path() const { return path_; }

    // The content of one file inside; nullopt when there is no such file or it cannot be read.
    std::optional<QByteArray> Read(const QString& innerPath) const;
    bool Contains(const QString& innerPath) const;
    // The length of one file inside, without reading it; nullopt when there is no such file.
    std::optional<quint64> Size(const QString& innerPath) const;
    // Every file inside that a help page can refer to (the compiler's own files left out).
    QStringList Files() const;

    // What the file says about itself: its title, the topic it opens on, and the names of its
    // contents and index files (without the leading "/"). Empty when the file does not say.
    QString Title() const { return title_; }
    QString DefaultTopic() const { return defaultTopic_; }
    QString ContentsFile() const { return contentsFile_; }
    QString IndexFile() const { return indexFile_; }

  private:
    // A file opened by its descriptor has no name of its own: `path` is the one it was opened by.
    static std::unique_ptr<ChmFile> Open(QFile& file, const QString& path);
    ChmFile(chmFile* handle, const QString& path);
    void ReadSystemFile();

    chmFile* handle_;
    QString path_;
    QString title_;
    QString defaultTopic_;
    QString contentsFile_;
    QString indexFile_;
    QList<ChmDirectoryEntry> entries_;
};

} // namespace kromvi
