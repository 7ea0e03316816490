#pragma once

#include "core/color.h"

#include <QColor>
#include <QWidget>

namespace kromvi {

// A plain rectangle of one colour: a mark's sample. It shows its colour whether enabled or not
// (only the selected mark's sample is enabled), which a palette-coloured widget would not do in
// every style.
class ColorPatch : public QWidget {
    Q_OBJECT

  public:
    explicit ColorPatch(QWidget* parent = nullptr);

    void SetColor(PackedColor color);
    QColor color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_ = Qt::white;
};

QColor ToQColor(PackedColor color);

} // namespace kromvi
