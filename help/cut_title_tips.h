#pragma once

#include <QStyledItemDelegate>

namespace kromvi {

// Draws a list's or tree's titles as usual, cut with "…" where the pane is too narrow, and gives
// a cut title its whole text as tooltip; a title shown whole has none.
class CutTitleTips : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the title at `index` is cut in `view` as it is laid out now.
    static bool IsCut(const QAbstractItemView& view, const QModelIndex& index);

    // A view's options for its items, as its delegate measures them.
    static QStyleOptionViewItem ViewOption(const QAbstractItemView& view);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  private:
    bool Cut(const QStyleOptionViewItem& option, const QModelIndex& index,
             const QWidget* widget) const;
};

} // namespace kromvi
