#pragma once

#include "core/contrast_pairs.h"
#include "shell/shared/focus_framed_view.h"

#include <QWidget>
#include <array>

class QLabel;

namespace kromvi {

// One cell of the all-pairs grid, painted in the theme's colours: the ratio, then the best level
// it passes behind a tick, or a cross and a dash. A screen reader hears its sentence. The
// diagonal's cells stay empty.
class ContrastPairCellView : public FocusFramedView {
    Q_OBJECT

  public:
    ContrastPairCellView(QSize size, QWidget* parent);

    // Repaints and renames only when something changed.
    void Show(const ContrastPairCell& cell);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ContrastPairCell cell_;
    bool shown_ = false;
    QString ratio_;
    QStringList level_;
};

// The "All pairs" view: the six marks, white and black against each other, names as row and
// column titles, each row's colour as text on each column's colour.
class ContrastPairsView : public QWidget {
    Q_OBJECT

  public:
    explicit ContrastPairsView(QWidget* parent);

    void Show(const ContrastPairs& pairs);

  private:
    std::array<QLabel*, ContrastPairSide> rowTitles_{};
    std::array<QLabel*, ContrastPairSide> columnTitles_{};
    std::array<std::array<ContrastPairCellView*, ContrastPairSide>, ContrastPairSide> cells_{};
};

// The words a cell's level is shown in: the longest level takes two lines.
QStringList ContrastLevelLines(const ContrastPairCell& cell);

} // namespace kromvi
