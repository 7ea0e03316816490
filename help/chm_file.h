#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFile;
class QIODevice;

namespace kromvi {

class ChmLibrary;

// A compiled help file opened for reading. The files inside are named by their path from the
// root, "/kromvi1.htm"; letter case does not matter.
class ChmFile {
  public:
    // nullptr when the file cannot be opened or is no compiled help file.
    static std::unique_ptr<ChmFile> Open(const QString& path);
    // The same for a file already open for reading. The file is checked and then read through
    // this one open file, so another file put in its place meanwhile is never read; `file` must
    // stay open as long as the ChmFile lives.
    static std::unique_ptr<ChmFile> Open(QFile& file);
    // The same for any device that can seek (a buffer, say); `path` is what path() gives.
    static std::unique_ptr<ChmFile> Open(QIODevice& device, const QString& path);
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
    ChmFile(std::unique_ptr<ChmLibrary> library, const QString& path);
    void ReadSystemFile();

    std::unique_ptr<QFile> ownFile_; // the file opened by path, when it was
    std::unique_ptr<ChmLibrary> library_;
    QString path_;
    QString title_;
    QString defaultTopic_;
    QString contentsFile_;
    QString indexFile_;
    QStringList files_;
    QHash<QString, qsizetype> byName_; // case-folded name -> the library's entry
};

} // namespace kromvi
