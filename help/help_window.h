#pragma once

#include <QMainWindow>
#include <QUrl>
#include <memory>

class QAction;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kromvi {

class ChmFile;
class HelpBrowser;
class Platform;

// The program's help window for one help file: the pages on the right, with Back, Forward and
// Home; on the left the file's contents as a tree and its index as a list that narrows as the
// user types. Links inside the file move the window; web and mail links go to the desktop.
class HelpWindow : public QMainWindow {
    Q_OBJECT

  public:
    HelpWindow(std::unique_ptr<ChmFile> file, Platform& platform, QWidget* parent = nullptr);
    ~HelpWindow() override;

    const ChmFile& file() const { return *file_; }
    // Moves to a topic of the file ("kromvi1.htm"); a topic it does not hold shows "not found".
    void ShowTopic(const QString& topic);

    // The window's size where the screen has room: the page at its usual width beside a contents
    // pane wide enough for its longest title.
    QSize DefaultSize() const;
    // Sizes and places the window inside `available` (the screen's area, without the desktop's
    // panels), its frame included: the default size where it fits, else the room there is, the
    // contents pane then narrower and its titles cut.
    void FitInto(const QRect& available);
    // The contents pane's width that shows every title whole.
    int ContentsPaneWidth() const;

    HelpBrowser* browser() const { return browser_; }
    QSplitter* splitter() const { return splitter_; }
    QTreeWidget* contents() const { return contents_; }
    QListWidget* index() const { return index_; }
    QLineEdit* indexFilter() const { return indexFilter_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    QAction* homeAction() const { return home_; }

  protected:
    // The first show sizes and places the window on its screen.
    void showEvent(QShowEvent* event) override;

  private:
    void BuildToolbar();
    void BuildContents();
    void BuildIndex();
    void OpenLink(const QUrl& link);
    void OpenExternal(const QUrl& address);
    void OpenEntry(const QString& local);
    void FilterIndex(const QString& text);
    void OpenFirstIndexMatch();
    void SyncContents(const QUrl& page);

    std::unique_ptr<ChmFile> file_;
    Platform& platform_;
    QUrl homeUrl_;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* navigation_ = nullptr;
    QSplitter* splitter_ = nullptr;
    bool placed_ = false;
    QTreeWidget* contents_ = nullptr;
    QListWidget* index_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
};

} // namespace kromvi
