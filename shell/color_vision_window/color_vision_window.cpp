/*
 * Shows the marks' colours as a grid: a column for each mark and, for each kind of vision, a row
 * of samples with a line of text beneath it. The constructor creates the widgets once and fixes
 * their widths; Redraw then only refills them from a table computed from the core's current
 * colours and names. Label texts that have not changed are skipped, so a redraw measures and lays
 * out little.
 */
#include "color_vision_window.h"

#include "core/color_core.h"
#include "core/contrast_table.h"
#include "vision_sample.h"

#include <QGridLayout>
#include <QLabel>

namespace kromvi {
namespace {

QLabel* TextLabel(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Shows `text`, cut short with an ellipsis where it is wider than the label, and gives a screen
// reader all of it; a cut text is whole in the label's tooltip.
void SetCutText(QLabel* label, const QString& text, const QString& speech) {
    // The full text is compared through the "whole" property, because text() may hold only the
    // shortened form.
    if (label->accessibleName() == speech && label->property("whole").toString() == text)
        return;
    label->setProperty("whole", text);
    label->setAccessibleName(speech);
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

// Shows all of `text`, on as many lines as the label's width needs: the verdict at the end of a
// line with two long names is what the line is for.
void SetWrappedText(QLabel* label, const QString& text, const QString& speech) {
    if (label->accessibleName() == speech && label->text() == text)
        return;
    label->setAccessibleName(speech);
    label->setText(text);
    // The height was fixed for the previous text, so it has to be worked out again whenever the
    // number of wrapped lines may change.
    label->setFixedHeight(label->heightForWidth(label->width()));
}

} // namespace

ColorVisionWindow::ColorVisionWindow(ColorCore& core)
    : PaletteFollowerWindow(core, QStringLiteral("frmColorVision"),
                            QStringLiteral("Kromvi - Colour Vision")) {
    const QFontMetrics metrics = fontMetrics();
    const int gap = metrics.averageCharWidth();
    const QSize box(metrics.horizontalAdvance(QStringLiteral("#DDDDDD")) + 2 * gap,
                    2 * metrics.height());
    auto* grid = new QGridLayout(this);
    // The window keeps to the layout's size hint, so it follows when a wrapped line becomes
    // taller, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(0);

    int rowTitleWidth = 0;
    QFont bold = font();
    bold.setBold(true);
    for (Vision vision : Visions)
        rowTitleWidth =
            std::max(rowTitleWidth,
                     QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(VisionName(vision))));
    for (int mark = 1; mark <= MarkCount; ++mark) {
        QLabel* name = TextLabel(QStringLiteral("lblColorVisionMark%1").arg(mark), this);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        markNames_[static_cast<std::size_t>(mark - 1)] = name;
        grid->addWidget(name, 0, mark);
    }
    int rowWidth = 0;
    for (std::size_t i = 0; i < Visions.size(); ++i) {
        // Grid row 0 holds the mark names, and each vision takes two rows after it: i = 2 puts its
        // samples in row 5 and its text in row 6.
        const int gridRow = 1 + 2 * static_cast<int>(i);
        QLabel* title = TextLabel(QStringLiteral("lblColorVisionRow%1").arg(i + 1), this);
        title->setFont(bold);
        title->setText(QString::fromLatin1(VisionName(Visions[i])));
        title->setFixedWidth(rowTitleWidth + gap);
        grid->addWidget(title, gridRow, 0, Qt::AlignVCenter);
        for (int mark = 1; mark <= MarkCount; ++mark) {
            auto* sample = new VisionSample(box, this);
            sample->setObjectName(QStringLiteral("picColorVision%1_%2").arg(i + 1).arg(mark));
            samples_[i][static_cast<std::size_t>(mark - 1)] = sample;
            grid->addWidget(sample, gridRow, mark);
        }
        // One gap lies before each sample column. With a title of 100, samples of 60, a gap of 6
        // and six marks, this gives 100 + 6 * 66 = 496, the full width of the grid.
        rowWidth = title->width() + MarkCount * (samples_[i][0]->width() + gap);
        QLabel* line = TextLabel(QStringLiteral("lblColorVisionLine%1").arg(i + 1), this);
        line->setContentsMargins(0, 0, 0, metrics.height() / 2);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lines_[i] = line;
        grid->addWidget(line, gridRow + 1, 0, 1, MarkCount + 1);
    }
    for (QLabel* name : markNames_)
        name->setFixedWidth(samples_[0][0]->width());
    // Must come before Follow(): eliding and wrapping measure the labels' width(), which the
    // layout has not set yet.
    for (QLabel* line : lines_)
        line->setFixedWidth(rowWidth);

    Follow();
}

void ColorVisionWindow::Redraw() {
    MarkNames names;
    for (int mark = 1; mark <= MarkCount; ++mark)
        names[mark] = core_.Name(mark);
    const VisionTable table = MakeVisionTable(core_.CurrentColors, names);
    const int selected = core_.SelectedMark;
    // Counts from 0 like markNames_ and samples_, so mark 1 is at index 0, while names and
    // row.colors are indexed by the mark number itself.
    std::array<QString, MarkCount> shownNames;
    for (int mark = 1; mark <= MarkCount; ++mark) {
        QLabel* label = markNames_[static_cast<std::size_t>(mark - 1)];
        const QString name = QString::fromStdString(ShownMarkName(mark, names[mark]));
        shownNames[static_cast<std::size_t>(mark - 1)] = name;
        // Only the labels losing or holding the selection need their font set: when it moves from
        // mark 2 to mark 5, the other four keep theirs.
        if (mark == selected || mark == shownSelection_) {
            // Bold and underlined: the selection shows without relying on colour.
            QFont font = this->font();
            font.setBold(mark == selected);
            font.setUnderline(mark == selected);
            label->setFont(font);
            // The cleared property reads back as an empty string, so SetCutText finds no match for
            // a non-empty name and cuts it again to fit the new font.
            label->setProperty("whole", QVariant());
        }
        SetCutText(label, name, mark == selected ? name + QStringLiteral(", selected") : name);
    }
    // Stored only after the loop, which needs the old value to find the label that loses its bold
    // font.
    shownSelection_ = selected;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const VisionRow& row = table.rows[i];
        const QString vision = QString::fromLatin1(VisionName(row.vision));
        for (int mark = 1; mark <= MarkCount; ++mark) {
            const ColorRGB& color = row.colors[mark];
            // The three texts go into one arg() call, which replaces in a single pass: a mark name
            // that contains "%3" stays as it is.
            samples_[i][static_cast<std::size_t>(mark - 1)]->Show(
                color, mark == selected,
                QStringLiteral("%1, %2: %3")
                    .arg(vision, shownNames[static_cast<std::size_t>(mark - 1)],
                         QString::fromStdString(HtmlCode(color))));
        }
        const QString line = QString::fromStdString(row.line);
        SetWrappedText(lines_[i], line, vision + QStringLiteral(". ") + line);
    }
}

} // namespace kromvi
