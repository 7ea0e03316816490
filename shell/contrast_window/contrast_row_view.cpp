/*
 * Draws a whole contrast row as a single widget, placing text and samples by hand in the
 * rectangles of ContrastColumns. Show turns the row into strings and asks for a repaint when
 * something differs, and paintEvent works from that stored state. The drawing helpers share one
 * painter: DrawLine and DrawWord use the pen and font they find, while PaintSample changes both,
 * so paintEvent has to set them again afterwards.
 */
#include "contrast_row_view.h"

#include "core/contrast.h"

#include <QPainter>
#include <QStaticText>

namespace kromvi {
namespace {

QColor ToQColor(const ColorRGB& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

// One line of text placed by hand: several times cheaper than the painter's own alignment, which
// lays the text out anew on every call.
void DrawLine(QPainter& painter, const QRect& box, Qt::Alignment align, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    int x = box.left();
    // right() is the last pixel inside the box, hence the + 1: in a box at 100 that is 50 wide,
    // text 30 wide starts at 120 and ends flush with the edge.
    if (align & Qt::AlignRight)
        x = box.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    // drawText with a point takes the baseline, not the top, so the ascent is added to the top of
    // the centred line.
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(x, baseline), text);
}

// A word that never changes, laid out once for its font and drawn from then on.
void DrawWord(QPainter& painter, const QRect& box, const QStaticText& word) {
    const QSizeF size = word.size();
    painter.drawStaticText(QPointF(box.left() + qRound((box.width() - size.width()) / 2),
                                   box.top() + qRound((box.height() - size.height()) / 2)),
                           word);
}

void PaintSample(QPainter& painter, const QRect& box, const QFont& font, const QStaticText& word,
                 const ColorRGB& text, const ColorRGB& background, const QColor& frame) {
    // One device pixel wide at every scale.
    painter.setPen(QPen(frame, 0));
    painter.setBrush(Qt::NoBrush);
    // The frame lies one pixel outside the box, and the fill that follows keeps the whole box in
    // the exact background colour.
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
    painter.fillRect(box, ToQColor(background));
    painter.setFont(font);
    painter.setPen(ToQColor(text));
    DrawWord(painter, box, word);
}

} // namespace

ContrastRowView::ContrastRowView(const ContrastColumns& columns, QWidget* parent)
    : FocusFramedView(parent), columns_(columns), smallWord_(QStringLiteral("Text")),
      largeWord_(QStringLiteral("Text")), pass_(QString::fromUtf8(ContrastPassWord)),
      fail_(QString::fromUtf8(ContrastFailWord)) {
    for (QStaticText* word : {&smallWord_, &largeWord_, &pass_, &fail_})
        word->setTextFormat(Qt::PlainText);
    // Prepared in the same fonts that paintEvent passes to PaintSample, so that DrawWord centres
    // by the right size from the first paint. Another font there would force a new layout.
    smallWord_.prepare(QTransform(), columns_.smallSample);
    largeWord_.prepare(QTransform(), columns_.largeSample);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize ContrastRowView::sizeHint() const {
    return {columns_.width, columns_.rowHeight};
}

void ContrastRowView::Show(const ContrastRow& row, const ColorRGB& mark) {
    // The mark is compared as well as the row, because the samples are painted with it directly.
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
    DrawLine(painter, QRect(c.name.x(), top, c.name.width(), line), Qt::AlignLeft,
             fontMetrics().elidedText(name_, Qt::ElideRight, c.name.width()));
    DrawLine(painter, QRect(c.name.x(), top + line, c.name.width(), line), Qt::AlignLeft, code_);

    // The first two samples write the mark on the row's colour and the last two swap them. A
    // contrast ratio is the same both ways round, so one ratio serves all four.
    PaintSample(painter, c.samples[0], c.smallSample, smallWord_, mark_, row_.color, frame);
    PaintSample(painter, c.samples[1], c.largeSample, largeWord_, mark_, row_.color, frame);
    PaintSample(painter, c.samples[2], c.smallSample, smallWord_, row_.color, mark_, frame);
    PaintSample(painter, c.samples[3], c.largeSample, largeWord_, row_.color, mark_, frame);

    // The last sample leaves its large bold font and the row's own colour in the painter; without
    // this reset the ratio and the results would be drawn in them.
    painter.setFont(font());
    painter.setPen(text);
    DrawLine(painter, c.ratio, Qt::AlignRight, ratio_);
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        // Index i must mean the same criterion in ContrastCriteria as in c.results, or a verdict
        // would stand under the wrong title.
        const bool pass = Passes(row_.ratio, ContrastCriteria[i]);
        DrawWord(painter, c.results[i], pass ? pass_ : fail_);
    }

    // Drawn last so that nothing in the row paints over the frame.
    PaintFocusFrame(painter, rect());
}

} // namespace kromvi
