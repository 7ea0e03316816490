/*
 * Builds a window over one compiled help file, with its contents and index beside the page, and
 * keeps the two sides in step. Tree entries, index entries, Home and links inside the file lead to
 * the browser's setSource; the browser then reports its new address, and SyncContents moves the
 * tree's highlight to match, with the tree's signals blocked so that the page is not loaded again.
 * Web and mail links go to the platform instead. The constructor creates the browser and the tab
 * widget first, because the build steps attach to them.
 */
#include "help_window.h"

#include "chm_file.h"
#include "cut_title_tips.h"
#include "help_browser.h"
#include "shell/platform/platform.h"
#include "site_map.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kromvi {
namespace {

// The topic address an item opens, kept in tree and index items alike. It is empty for an entry
// without a page.
constexpr int LocalRole = Qt::UserRole;
// An index entry's text with the entries it is nested in, for the filter.
constexpr int KeywordRole = Qt::UserRole + 1;

// An empty name and a file that cannot be read both give an empty list, so callers see no entries
// rather than an error.
QList<SiteMapEntry> ReadSiteMap(const ChmFile& file, const QString& name) {
    if (name.isEmpty())
        return {};
    const std::optional<QByteArray> content = file.Read(name);
    return content ? ParseSiteMap(QString::fromUtf8(*content)) : QList<SiteMapEntry>{};
}

// The site map named in the file, else the first one of its kind found in it.
QString SiteMapName(const ChmFile& file, const QString& named, const QString& extension) {
    if (!named.isEmpty() && file.Contains(named))
        return named;
    // The first match in the order of Files(), whatever the case of its extension. Without one the
    // empty name makes ReadSiteMap return no entries.
    for (const QString& name : file.Files()) {
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return name;
    }
    return {};
}

// The page's own colours, those of its style sheet, in every theme: the theme's text, link and
// bullet colours on the page's white would be unreadable in a dark theme.
void KeepPageColours(QWidget* page) {
    QPalette palette = page->palette();
    // All three groups are set, since Qt switches to the inactive one when the window loses the
    // focus and the theme's colours would then come back.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(0xff, 0xff, 0xff));
        palette.setColor(group, QPalette::Text, QColor(0x20, 0x20, 0x20));
        palette.setColor(group, QPalette::Link, QColor(0x1a, 0x56, 0xa8));
        palette.setColor(group, QPalette::LinkVisited, QColor(0x5b, 0x2c, 0x83));
    }
    page->setPalette(palette);
}

// The style's own icon stands in where the desktop's icon theme has none of that name.
QIcon ThemeIcon(const QWidget* widget, const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(name), widget->style()->standardIcon(fallback));
}

} // namespace

HelpWindow::HelpWindow(std::unique_ptr<ChmFile> file, Platform& platform, QWidget* parent)
    : QMainWindow(parent), file_(std::move(file)), platform_(platform) {
    setObjectName(QStringLiteral("frmHelp"));
    const QString title = file_->Title();
    // A file without a title lends its name without the last suffix: "kromvi.chm" gives "kromvi".
    setWindowTitle(title.isEmpty() ? QFileInfo(file_->path()).completeBaseName() : title);

    browser_ = new HelpBrowser(*file_, this);
    browser_->setObjectName(QStringLiteral("helpPage"));
    browser_->setAccessibleName(QStringLiteral("Help page"));
    KeepPageColours(browser_);

    navigation_ = new QTabWidget(this);
    navigation_->setObjectName(QStringLiteral("helpNavigation"));
    navigation_->setAccessibleName(QStringLiteral("Contents and index"));
    // Both add their tab to navigation_, so it must exist by now. BuildIndex adds none when the
    // file has no index entries.
    BuildContents();
    BuildIndex();

    splitter_ = new QSplitter(this);
    splitter_->setObjectName(QStringLiteral("helpSplitter"));
    splitter_->addWidget(navigation_);
    splitter_->addWidget(browser_);
    // The page alone takes up the extra width when the window grows; the navigation pane keeps its
    // stretch factor of 0.
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    setCentralWidget(splitter_);
    BuildToolbar();
    // Escape closes the window, as it closes the palette and contrast windows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::SyncContents);
    connect(browser_, QOverload<const QUrl&>::of(&QTextBrowser::highlighted), this,
            [this](const QUrl& link) {
                // The browser sends an empty address when the pointer leaves a link, which clears
                // the message. Links inside the file show none either, so an address in the status
                // bar means the link leads out of the help file.
                statusBar()->showMessage(
                    link.isEmpty() || HelpBrowser::IsInternal(browser_->source().resolved(link))
                        ? QString()
                        : link.toString());
            });

    const QString home = file_->DefaultTopic();
    if (!home.isEmpty())
        homeUrl_ = HelpBrowser::TopicUrl(home);
    // DefaultSize measures the contents tree and the splitter, so this has to come after both are
    // built. The first show fits the size to the screen.
    resize(DefaultSize());
    // Ready for the keys that scroll and move between links.
    browser_->setFocus();
}

// Defined here, where ChmFile is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowTopic(const QString& topic) {
    const QUrl url = HelpBrowser::TopicUrl(topic);
    // Where the file names no default topic, the first topic shown becomes Home and stays so.
    if (homeUrl_.isEmpty())
        homeUrl_ = url;
    browser_->setSource(url);
}

void HelpWindow::BuildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("helpToolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Makes one button from an action that carries the shortcut; text and key join in the tip, as
    // in "Back (Alt+Left)". The button widget exists only once the action is on the bar, so its
    // accessible texts are set last.
    const auto add = [&](const char* name, const QString& text, const QIcon& icon,
                         const QKeySequence& key, const QString& keyText) {
        auto* action = bar->addAction(icon, text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        const QString tip = QStringLiteral("%1 (%2)").arg(text, keyText);
        action->setToolTip(tip);
        QWidget* button = bar->widgetForAction(action);
        button->setAccessibleName(text);
        button->setAccessibleDescription(tip);
        return action;
    };
    back_ = add("helpBack", QStringLiteral("Back"),
                ThemeIcon(this, "go-previous", QStyle::SP_ArrowBack),
                QKeySequence(Qt::ALT | Qt::Key_Left), QStringLiteral("Alt+Left"));
    forward_ = add("helpForward", QStringLiteral("Forward"),
                   ThemeIcon(this, "go-next", QStyle::SP_ArrowForward),
                   QKeySequence(Qt::ALT | Qt::Key_Right), QStringLiteral("Alt+Right"));
    home_ =
        add("helpHome", QStringLiteral("Home"), ThemeIcon(this, "go-home", QStyle::SP_DirHomeIcon),
            QKeySequence(Qt::ALT | Qt::Key_Home), QStringLiteral("Alt+Home"));
    // There is no history yet; the browser's availability signals connected below switch both from
    // here on.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, this, [this] {
        if (!homeUrl_.isEmpty())
            browser_->setSource(homeUrl_);
    });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
}

void HelpWindow::BuildContents() {
    contents_ = new QTreeWidget(navigation_);
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);

    // Each entry hangs under the last entry one level up; a jump of more than one level hangs
    // under the deepest entry there is.
    QList<QTreeWidgetItem*> parents;
    const QString name = SiteMapName(*file_, file_->ContentsFile(), QStringLiteral(".hhc"));
    for (const SiteMapEntry& entry : ReadSiteMap(*file_, name)) {
        // parents holds the last entry of each level on the path to the current one, so its size
        // is the deepest level allowed. With depths 0, 1, 3 the third entry finds two parents, is
        // taken as depth 2 and hangs under the second; a following depth 1 cuts the list to one
        // and hangs under the first.
        const int depth = qMin(entry.depth, static_cast<int>(parents.size()));
        parents.resize(depth);
        auto* item =
            depth == 0 ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, entry.name);
        item->setData(0, LocalRole, entry.local);
        parents.append(item);
    }
    // Opens the top level only: its direct children show, deeper branches stay closed.
    contents_->expandToDepth(0);
    // The view does not take ownership of a delegate, so the tree is made its parent to have it
    // deleted.
    contents_->setItemDelegate(new CutTitleTips(contents_));
    contents_->setTextElideMode(Qt::ElideRight);
    // An entry without a topic has no page to show, so it opens or closes its branch instead.
    const auto open = [this](QTreeWidgetItem* item) {
        const QString local = item->data(0, LocalRole).toString();
        if (!local.isEmpty())
            OpenEntry(local);
        else
            item->setExpanded(!item->isExpanded());
    };
    // Needed beside currentItemChanged: clicking the entry that is already current moves no
    // highlight, yet should bring its page back.
    connect(contents_, &QTreeWidget::itemClicked, this, open);
    connect(contents_, &QTreeWidget::itemActivated, this, open);
    // The page follows the highlight, whether a click or a key moved it; only the page shown
    // moves it without a signal (SyncContents).
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when the tree is left without a current entry. A key moving onto an
        // entry without a topic leaves the page as it is, since OpenEntry ignores an empty
        // address.
        if (item)
            OpenEntry(item->data(0, LocalRole).toString());
    });
    navigation_->addTab(contents_, QStringLiteral("&Contents"));
}

void HelpWindow::BuildIndex() {
    const QString name = SiteMapName(*file_, file_->IndexFile(), QStringLiteral(".hhk"));
    const QList<SiteMapEntry> entries = ReadSiteMap(*file_, name);
    // index_ and indexFilter_ then stay null, and so do the results of their accessors. The slots
    // that use them are connected only below.
    if (entries.isEmpty())
        return;

    auto* page = new QWidget(navigation_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    indexFilter_ = new QLineEdit(page);
    indexFilter_->setObjectName(QStringLiteral("helpIndexFilter"));
    indexFilter_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexFilter_->setAccessibleName(QStringLiteral("Index keyword"));
    indexFilter_->setClearButtonEnabled(true);
    index_ = new QListWidget(page);
    index_->setObjectName(QStringLiteral("helpIndex"));
    index_->setAccessibleName(QStringLiteral("Index"));
    layout->addWidget(indexFilter_);
    layout->addWidget(index_);

    QStringList parents;
    for (const SiteMapEntry& entry : entries) {
        // The same nesting rule as in the contents tree, here turned into indentation and filter
        // text. "Copy" at depth 1 under "Keys" is listed with four leading spaces and gets the
        // keyword text "Keys Copy", so typing "keys" shows both entries.
        parents.resize(qMin(entry.depth, static_cast<int>(parents.size())));
        auto* item =
            new QListWidgetItem(QString(parents.size() * 4, QLatin1Char(' ')) + entry.name, index_);
        item->setData(LocalRole, entry.local);
        parents.append(entry.name);
        item->setData(KeywordRole, parents.join(QLatin1Char(' ')));
    }
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
    connect(indexFilter_, &QLineEdit::returnPressed, this, &HelpWindow::OpenFirstIndexMatch);
    connect(index_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenEntry(item->data(LocalRole).toString()); });
    page->setFocusProxy(indexFilter_);
    navigation_->addTab(page, QStringLiteral("&Index"));
    // Choosing the index means typing a keyword next.
    connect(navigation_, &QTabWidget::currentChanged, this, [this, page](int) {
        if (navigation_->currentWidget() == page)
            indexFilter_->setFocus();
    });
}

// Matches the trimmed text as one piece, so "copy keys" does not find "Keys Copy". An empty text
// is contained in every entry and shows the whole list again. The first entry shown becomes
// current, or none when nothing matches.
void HelpWindow::FilterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        const bool shown = item->data(KeywordRole).toString().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    index_->setCurrentItem(first);
}

// Enter in the filter opens the current entry, which FilterIndex has set to the first match; if
// the user has since chosen another one in the list, that one opens.
void HelpWindow::OpenFirstIndexMatch() {
    QListWidgetItem* item = index_->currentItem();
    if (item && !item->isHidden())
        OpenEntry(item->data(LocalRole).toString());
}

void HelpWindow::OpenEntry(const QString& local) {
    if (!local.isEmpty())
        browser_->setSource(HelpBrowser::TopicUrl(local));
}

void HelpWindow::OpenLink(const QUrl& link) {
    // The browser is set to follow no link itself, so a relative one is resolved here:
    // "kromvi2.htm#keys" on chm:/kromvi1.htm becomes chm:/kromvi2.htm#keys.
    const QUrl url = browser_->source().resolved(link);
    if (HelpBrowser::IsInternal(url)) {
        browser_->setSource(url);
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        OpenExternal(url);
    // Anything else (files, programs, other schemes) is not followed from a help page.
}

void HelpWindow::OpenExternal(const QUrl& address) {
    const bool mail = address.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    Platform& platform = platform_;
    // Captures the platform and the kind of address but not the window, so it does not depend on
    // the window still being there when the result arrives. The platform must outlive it. An
    // exception from the message itself ends here.
    const auto problem = [&platform, mail] {
        try {
            platform.ShowMessage(mail ? QStringLiteral("Problem with mail client.")
                                      : QStringLiteral("Problem with browser."),
                                 MessageButtons::OK, MessageIcon::Warning,
                                 QStringLiteral("Kromvi"));
        } catch (...) {
        }
    };
    try {
        platform_.OpenAddress(address.toString(), [problem](bool opened) {
            if (!opened)
                problem();
        });
    } catch (...) {
        // A throw from OpenAddress is reported to the user just like a result of false.
        problem();
    }
}

void HelpWindow::SyncContents(const QUrl& page) {
    // The entry for the page and its place on it; else the first entry for the page. The
    // highlight stays where it is while it names the page shown, so that keys moving through a
    // page's sections never jump back to its first entry.
    const QString path = HelpBrowser::InnerPath(page);
    // Paths are compared without regard to case, fragments exactly. Entries without a topic match
    // no page.
    const auto matches = [&](const QTreeWidgetItem* item, bool withFragment) {
        const QString local = item->data(0, LocalRole).toString();
        if (local.isEmpty())
            return false;
        const QUrl url = HelpBrowser::TopicUrl(local);
        return HelpBrowser::InnerPath(url).compare(path, Qt::CaseInsensitive) == 0 &&
               (!withFragment || url.fragment() == page.fragment());
    };
    if (QTreeWidgetItem* current = contents_->currentItem(); current && matches(current, true))
        return;
    QTreeWidgetItem* found = nullptr;
    // With entries for kromvi2.htm and kromvi2.htm#keys, the address kromvi2.htm#keys finds the
    // second in the first pass; kromvi2.htm#mouse finds nothing there and takes the first entry in
    // the second pass.
    for (const bool withFragment : {true, false}) {
        for (QTreeWidgetItemIterator it(contents_); *it && !found; ++it) {
            if (matches(*it, withFragment))
                found = *it;
        }
        if (found)
            break;
    }
    if (!found) {
        // Drops the highlight but not the current item, so no currentItemChanged follows and the
        // page stays.
        contents_->clearSelection();
        return;
    }
    // Otherwise currentItemChanged would open the entry's own address: a page shown at #mouse and
    // matched without its fragment would lose its place.
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(found);
}

} // namespace kromvi
