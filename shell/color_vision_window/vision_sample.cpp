/*
 * Paints one colour swatch with its HTML code beneath, at a size fixed during construction from
 * the box and the font. Show stores the colour, the selection and the code text and asks for a
 * repaint. paintEvent draws from that stored state alone, and draws nothing until the first Show.
 */
#include "vision_sample.h"

#include "core/contrast_table.h"

#include <QPainter>

namespace kromvi {
namespace {

// Room for the selected mark's frame around the colour, at every scale.
constexpr int FrameRoom = 3;

} // namespace

VisionSample::VisionSample(QSize box, QWidget* parent) : FocusFramedView(parent), box_(box) {
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize VisionSample::sizeHint() const {
    const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD"));
    // With a 40 by 30 box, a code 60 wide and a font 16 high, this gives 66 by 52.
    return {std::max(box_.width(), codeWidth) + 2 * FrameRoom,
            box_.height() + 2 * FrameRoom + fontMetrics().height()};
}

QRect VisionSample::Box() const {
    return QRect(QPoint((width() - box_.width()) / 2, FrameRoom), box_);
}

void VisionSample::Show(const ColorRGB& color, bool selected, const QString& speech) {
    // shown_ lets the first call through even if its values equal the initial ones.
    if (shown_ && color == color_ && selected == selected_ && accessibleName() == speech)
        return;
    shown_ = true;
    color_ = color;
    selected_ = selected;
    code_ = QString::fromStdString(HtmlCode(color));
    setAccessibleName(speech);
    update();
}

void VisionSample::paintEvent(QPaintEvent*) {
    if (!shown_)
        return;
    QPainter painter(this);
    const QPalette& theme = palette();
    const QRect box = Box();
    if (selected_) {
        // Thick and in the text colour, so that the mark shows without relying on a hue.
        painter.fillRect(box.adjusted(-FrameRoom, -FrameRoom, FrameRoom, FrameRoom),
                         theme.color(QPalette::WindowText));
    } else {
        painter.setPen(QPen(theme.color(QPalette::Mid), 0));
        // The outline falls just outside the box, so the fill below covers none of it.
        painter.drawRect(box.adjusted(-1, -1, 0, 0));
    }
    painter.fillRect(box, QColor(color_.Red, color_.Green, color_.Blue));
    painter.setPen(theme.color(QPalette::WindowText));
    // bottom() is the box's last row, so the + 1 is needed to start below it.
    const QRect line(0, box.bottom() + 1 + FrameRoom, width(), fontMetrics().height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, code_);
    PaintFocusFrame(painter, line);
}

} // namespace kromvi
