/*
 * Decides whether an item's title is cut by comparing the width the delegate asks for with the
 * width of the item's rectangle. Both the static query and the tooltip handler go through the same
 * comparison.
 */
#include "cut_title_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace kromvi {

bool CutTitleTips::Cut(const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QWidget*) const {
    // The width the title asks for is the style's, as it paints it, margins included.
    return sizeHint(option, index).width() > option.rect.width();
}

QStyleOptionViewItem CutTitleTips::ViewOption(const QAbstractItemView& view) {
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    return option;
}

bool CutTitleTips::IsCut(const QAbstractItemView& view, const QModelIndex& index) {
    const auto* tips = qobject_cast<const CutTitleTips*>(view.itemDelegateForIndex(index));
    if (!tips)
        return false;
    QStyleOptionViewItem option = ViewOption(view);
    // initFrom has set the rectangle to the whole viewport's, so the item's own must replace it. A
    // title asking for 180 pixels in 150 is cut; one asking for exactly 150 is not.
    option.rect = view.visualRect(index);
    return tips->Cut(option, index, view.viewport());
}

bool CutTitleTips::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (!Cut(option, index, view->viewport())) {
        // Takes down a tip still showing from another, cut title.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view,
                       view->visualRect(index));
    return true;
}

} // namespace kromvi
