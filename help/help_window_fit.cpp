#include "cut_title_tips.h"
#include "help_window.h"

#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWindow>

// The help window's size and its place on the screen it opens on.

namespace kromvi {
namespace {

// The page's width at the window's default size, and the window's default height.
constexpr int DefaultPageWidth = 570;
constexpr int DefaultHeight = 580;
// Where the window is narrower than that, the page keeps at least this share of its width.
constexpr double LeastPageShare = 0.6;

} // namespace

int HelpWindow::ContentsPaneWidth() const {
    // Every title, also those under entries not expanded yet, at its depth, as the delegate
    // measures it.
    int widest = 0;
    const QStyleOptionViewItem option = CutTitleTips::ViewOption(*contents_);
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        int depth = contents_->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        const QModelIndex index = contents_->indexFromItem(*it);
        widest = qMax(widest, depth * contents_->indentation() +
                                  contents_->itemDelegate()->sizeHint(option, index).width());
    }
    // Around the titles: the tree's frame and its scroll bar, and the tab page's frame.
    const int tree =
        2 * contents_->frameWidth() +
        contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents_) + widest;
    const auto* stack = navigation_->findChild<QStackedWidget*>();
    const auto* tabs = navigation_->findChild<QTabBar*>();
    const int inner =
        qMax(stack ? stack->sizeHint().width() : 0, tabs ? tabs->sizeHint().width() : 0);
    return tree + qMax(0, navigation_->sizeHint().width() - inner);
}

QSize HelpWindow::DefaultSize() const {
    return {ContentsPaneWidth() + splitter_->handleWidth() + DefaultPageWidth, DefaultHeight};
}

void HelpWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // On the screen of the window the user asked from, else where Qt shows it.
    const QWidget* from = QApplication::activeWindow();
    const QScreen* screen = from && from != this ? from->screen() : this->screen();
    if (screen)
        FitInto(screen->availableGeometry());
}

void HelpWindow::FitInto(const QRect& available) {
    // The window's frame is the desktop's. Before the window is mapped, the desktop may not have
    // told its size yet: another window of the program has the same frame.
    QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (margins.isNull()) {
        if (const QWidget* other = QApplication::activeWindow(); other && other != this) {
            const QRect outer = other->frameGeometry();
            const QRect inner = other->geometry();
            margins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                               outer.right() - inner.right(), outer.bottom() - inner.bottom());
        }
    }
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    const QSize size = DefaultSize().boundedTo(room);
    resize(size);
    const int pane = ContentsPaneWidth();
    const int inner = size.width() - splitter_->handleWidth();
    const int shown = qMin(pane, inner - static_cast<int>(inner * LeastPageShare));
    splitter_->setSizes({qMax(shown, 0), inner - qMax(shown, 0)});
    // Where the desktop lets the program place it: in the middle of the room there is.
    const QSize whole = size + frame;
    move(available.x() + qMax(0, (available.width() - whole.width()) / 2),
         available.y() + qMax(0, (available.height() - whole.height()) / 2));
}

} // namespace kromvi
