#pragma once

#include "page_budget.h"

#include <QHash>
#include <QImage>
#include <QTextBrowser>
#include <QUrl>

namespace kromvi {

class ChmFile;

// Shows the pages of one help file. Pages, pictures and style sheets come from the file alone:
// nothing is read from the disk or the network, whatever a page names and however, and a page the
// file does not hold is shown as a "not found" page. One page loads only so much (`PageBudget`).
// The pictures are laid out and painted by the browser's own handler (`PagePictures`), never by
// Qt's, which falls back on the disk.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpBrowser(const ChmFile& file, QWidget* parent = nullptr);

    // The address of a topic of the file ("kromvi1.htm", "kromvi2.htm#keys") in this browser.
    static QUrl TopicUrl(const QString& topic);
    // True for the addresses of pages inside the file.
    static bool IsInternal(const QUrl& url);
    // The name inside the file that an address stands for: "/" and the percent-decoded path,
    // without fragment or query.
    static QString InnerPath(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;
    // The picture of the shown page that `name` names, as laid out and painted: an empty one for
    // whatever the file does not give or the page's budget no longer takes.
    QImage PagePicture(const QString& name);

  protected:
    // A copy or a drag of the selection carries its text and its HTML only. Qt's own adds an
    // OpenDocument text, whose writer opens each picture's name as a file on the disk when the
    // document's resource for it is no image.
    QMimeData* createMimeDataFromSelection() const override;

  private:
    QString NotFoundPage(const QUrl& url) const;
    QVariant StyleSheet(const QUrl& url);
    QImage Picture(const QUrl& url);
    QImage LoadPicture(const QUrl& url);
    QUrl Resolved(const QUrl& name) const;

    const ChmFile& file_;
    PageBudget budget_;
    QHash<QUrl, QImage> pictures_; // the shown page's, by address
};

} // namespace kromvi
