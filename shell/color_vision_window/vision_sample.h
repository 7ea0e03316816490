#pragma once

#include "core/color.h"
#include "shell/shared/focus_framed_view.h"

namespace kromvi {

// One mark's colour as one vision sees it: the colour, exactly, with its code under it. The
// selected mark's samples wear a thick frame. A screen reader hears the row, the mark and the code.
class VisionSample : public FocusFramedView {
    Q_OBJECT

  public:
    // `box` is the colour's own square; the code's line is under it.
    VisionSample(QSize box, QWidget* parent);

    // Repaints and renames only when something changed.
    void Show(const ColorRGB& color, bool selected, const QString& speech);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Box() const;

    const QSize box_;
    ColorRGB color_;
    bool selected_ = false;
    bool shown_ = false;
    QString code_;
};

} // namespace kromvi
