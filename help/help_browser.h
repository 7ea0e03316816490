#pragma once

#include "page_budget.h"

#include <QTextBrowser>

namespace kromvi {

class ChmFile;

// Shows the pages of one help file. Pages, pictures and style sheets come from the file alone:
// nothing is read from the disk or the network, whatever a page names and however, and a page the
// file does not hold is shown as a "not found" page. One page loads only so much (`PageBudget`).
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

  private:
    QString NotFoundPage(const QUrl& url) const;
    QVariant StyleSheet(const QUrl& url);
    QImage Picture(const QUrl& url);

    const ChmFile& file_;
    PageBudget budget_;
};

} // namespace kromvi
