#include "contrast_row_view.h"

#include "core/contrast.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kromvi {
namespace {

QColor ToQColor(const ColorRGB& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

void PaintSample(QPainter& painter, const QRect& box, const QFont& font, const ColorRGB& text,
                 const ColorRGB& background, const QColor& frame) {
    // One device pixel wide at every scale.
    painter.setPen(QPen(frame, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
    painter.fillRect(box, ToQColor(background));
    painter.setFont(font);
    painter.setPen(ToQColor(text));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("Text"));
}

} // namespace

ContrastRowView::ContrastRowView(const ContrastColumns& columns, QWidget* parent)
    : QWidget(parent), columns_(columns) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize ContrastRowView::sizeHint() const {
    return {columns_.width, columns_.rowHeight};
}

void ContrastRowView::Show(const ContrastRow& row, const ColorRGB& mark) {
    if (shown_ && row == row_ && mark == mark_)
        return;
    shown_ = true;
    row_ = row;
    mark_ = mark;
    name_ = QString::fromStdString(row.name);
    code_ = QString::fromStdString(HtmlCode(row.color));
    ratio_ = QString::fromStdString(ContrastRatioText(row.ratio));
    setAccessibleName(QString::fromStdString(ContrastRowSpeech(row)));
    update();
}

void ContrastRowView::paintEvent(QPaintEvent*) {
    if (!shown_)
        return;
    QPainter painter(this);
    const QPalette& theme = palette();
    const QColor text = theme.color(QPalette::WindowText);
    const QColor frame = theme.color(QPalette::Mid);
    const ContrastColumns& c = columns_;

    const int line = fontMetrics().height();
    const int top = (height() - 2 * line) / 2;
    painter.setPen(text);
    painter.drawText(QRect(c.name.x(), top, c.name.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(name_, Qt::ElideRight, c.name.width()));
    painter.drawText(QRect(c.name.x(), top + line, c.name.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, code_);

    PaintSample(painter, c.samples[0], c.smallSample, mark_, row_.color, frame);
    PaintSample(painter, c.samples[1], c.largeSample, mark_, row_.color, frame);
    PaintSample(painter, c.samples[2], c.smallSample, row_.color, mark_, frame);
    PaintSample(painter, c.samples[3], c.largeSample, row_.color, mark_, frame);

    painter.setFont(font());
    painter.setPen(text);
    painter.drawText(c.ratio, Qt::AlignRight | Qt::AlignVCenter, ratio_);
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const bool pass = Passes(row_.ratio, ContrastCriteria[i]);
        painter.drawText(c.results[i], Qt::AlignCenter,
                         pass ? QStringLiteral("Pass") : QStringLiteral("Fail"));
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = theme.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ContrastRowView::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void ContrastRowView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kromvi
