#pragma once

#include "contrast_columns.h"
#include "core/contrast_table.h"
#include "shell/shared/focus_framed_view.h"

#include <QStaticText>

namespace kromvi {

// One row of the contrast table, painted in one pass: the other colour's name and code, the four
// samples of "Text", the ratio and the five results. The samples show the two colours exactly;
// everything else takes the theme's colours. A screen reader reads the whole row as its name.
class ContrastRowView : public FocusFramedView {
    Q_OBJECT

  public:
    ContrastRowView(const ContrastColumns& columns, QWidget* parent);

    // What the row shows: `row` against the selected mark's colour. Repaints and renames only
    // when something changed.
    void Show(const ContrastRow& row, const ColorRGB& mark);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const ContrastColumns columns_;
    ContrastRow row_;
    ColorRGB mark_;
    bool shown_ = false;
    QString name_;
    QString code_;
    QString ratio_;
    // The words that never change: "Text" in the two sample fonts, "Pass" and "Fail".
    QStaticText smallWord_;
    QStaticText largeWord_;
    QStaticText pass_;
    QStaticText fail_;
};

} // namespace kromvi
