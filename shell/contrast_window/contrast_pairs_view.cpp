/*
 * Builds the grid of all colour pairs and paints its cells. The constructor sizes the cells and
 * titles from the font and creates every widget once; after that, ContrastPairsView::Show only
 * hands new names, colours and cells to them. Each cell turns its data into strings in its own
 * Show, and paintEvent just places those strings. ContrastLevelLines serves both the measuring in
 * the constructor and the display in the cells, so both split a level in the same way.
 */
#include "contrast_pairs_view.h"

#include "core/contrast.h"
#include "core/contrast_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace kromvi {
namespace {

const QString Tick = QStringLiteral("\u2713 ");
const QString Cross = QStringLiteral("\u2717 ");

// A name cut short where it is wider than its title, heard whole and whole in its tooltip.
void SetTitle(QLabel* label, const std::string& name, const ColorRGB& color) {
    const QString whole = QString::fromStdString(name);
    const QString speech = whole + QStringLiteral(", ") + QString::fromStdString(HtmlCode(color));
    // The full name and code are compared, not the label's text, which may be cut short. A new
    // colour under an unchanged name therefore still gets through.
    if (label->accessibleName() == speech)
        return;
    label->setAccessibleName(speech);
    // The width was fixed when the label was made, so it can be used before the grid has been laid
    // out.
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
}

} // namespace

QStringList ContrastLevelLines(const ContrastPairCell& cell) {
    const QString sign = cell.passes ? Tick : Cross;
    const QString level = QString::fromStdString(cell.level);
    // "AA Large and Graphics" is cut at 8, giving "AA Large" behind the sign and then "and
    // Graphics"; the + 1 below drops only the space. "AAA" has no cut and stays on one line.
    const qsizetype cut = level.indexOf(QLatin1String(" and "));
    if (cut < 0)
        return {sign + level};
    return {sign + level.left(cut), level.mid(cut + 1)};
}

ContrastPairCellView::ContrastPairCellView(QSize size, QWidget* parent) : FocusFramedView(parent) {
    setFixedSize(size);
}

void ContrastPairCellView::Show(const ContrastPairCell& cell) {
    if (shown_ && cell == cell_)
        return;
    shown_ = true;
    cell_ = cell;
    // An empty speech marks a cell with nothing to show: it leaves the tab order, loses its
    // strings and is skipped by paintEvent, but still holds its place in the grid.
    const bool empty = cell.speech.empty();
    setFocusPolicy(empty ? Qt::NoFocus : Qt::TabFocus);
    ratio_ = empty ? QString() : QString::fromStdString(ContrastRatioText(cell.ratio));
    level_ = empty ? QStringList() : ContrastLevelLines(cell);
    setAccessibleName(QString::fromStdString(cell.speech));
    update();
}

void ContrastPairCellView::paintEvent(QPaintEvent*) {
    if (!shown_ || cell_.speech.empty())
        return;
    QPainter painter(this);
    const QPalette& theme = palette();
    painter.setPen(QPen(theme.color(QPalette::Mid), 0));
    // drawRect's outline reaches one pixel past the rectangle's width and height, so without the -
    // 1 the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(theme.color(QPalette::WindowText));
    const int line = fontMetrics().height();
    const int top = (height() - 3 * line) / 2;
    painter.drawText(QRect(0, top, width(), line), Qt::AlignHCenter | Qt::AlignVCenter, ratio_);
    for (qsizetype i = 0; i < level_.size(); ++i)
        painter.drawText(QRect(0, top + line * static_cast<int>(i + 1), width(), line),
                         Qt::AlignHCenter | Qt::AlignVCenter, level_[i]);
    PaintFocusFrame(painter, rect().adjusted(2, 2, -2, -2));
}

ContrastPairsView::ContrastPairsView(QWidget* parent) : QWidget(parent) {
    const QFontMetrics metrics = fontMetrics();
    const int gap = metrics.averageCharWidth();
    // The widest lines a cell shows; the sign stands before the level's first line only.
    int width = metrics.horizontalAdvance(QStringLiteral("21.00:1"));
    // These go through ContrastLevelLines so that the signs are measured too, and the long level
    // counts as its two separate lines rather than as one.
    for (const ContrastPairCell& cell :
         {ContrastPairCell{.level = "AAA", .passes = true},
          ContrastPairCell{.level = "AA Large and Graphics", .passes = true},
          ContrastPairCell{.level = "\u2013", .passes = false}}) {
        for (const QString& line : ContrastLevelLines(cell))
            width = std::max(width, metrics.horizontalAdvance(line));
    }
    // The three lines here must match the three that paintEvent lays out.
    const QSize cell(width + 2 * gap, 3 * metrics.height() + gap);
    // A typed name, 21 characters, fits beside its row; a longer one is cut short.
    const int rowTitleWidth = metrics.horizontalAdvance(QStringLiteral("Not JavaScript colour"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    const auto title = [&](const QString& objectName, int w) {
        auto* label = new QLabel(this);
        label->setObjectName(objectName);
        label->setTextFormat(Qt::PlainText);
        label->setFixedWidth(w);
        return label;
    };
    // Grid row 0 and column 0 belong to the titles, so everything else is shifted by one:
    // cells_[0][2] stands at grid row 1, column 3 and is named picContrastPair1_3.
    for (int i = 0; i < ContrastPairSide; ++i) {
        QLabel* column = title(QStringLiteral("lblContrastPairColumn%1").arg(i + 1), cell.width());
        column->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        columnTitles_[static_cast<std::size_t>(i)] = column;
        grid->addWidget(column, 0, i + 1);
        QLabel* row = title(QStringLiteral("lblContrastPairRow%1").arg(i + 1), rowTitleWidth);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rowTitles_[static_cast<std::size_t>(i)] = row;
        grid->addWidget(row, i + 1, 0);
    }
    for (int r = 0; r < ContrastPairSide; ++r) {
        for (int c = 0; c < ContrastPairSide; ++c) {
            auto* view = new ContrastPairCellView(cell, this);
            view->setObjectName(QStringLiteral("picContrastPair%1_%2").arg(r + 1).arg(c + 1));
            cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = view;
            grid->addWidget(view, r + 1, c + 1);
        }
    }
}

void ContrastPairsView::Show(const ContrastPairs& pairs) {
    // The same list of names and colours titles both the rows and the columns. The loops run over
    // the sizes in pairs, which must not exceed the ContrastPairSide widgets made by the
    // constructor.
    for (std::size_t i = 0; i < pairs.names.size(); ++i) {
        SetTitle(rowTitles_[i], pairs.names[i], pairs.colors[i]);
        SetTitle(columnTitles_[i], pairs.names[i], pairs.colors[i]);
    }
    for (std::size_t r = 0; r < pairs.cells.size(); ++r) {
        for (std::size_t c = 0; c < pairs.cells[r].size(); ++c)
            cells_[r][c]->Show(pairs.cells[r][c]);
    }
}

} // namespace kromvi
