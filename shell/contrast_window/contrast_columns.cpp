#include "contrast_columns.h"

#include "core/contrast.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace kromvi {

ContrastColumns MeasureContrastColumns(const QFont& font) {
    ContrastColumns c;
    c.smallSample = font;
    c.smallSample.setPointSizeF(12);
    c.smallSample.setBold(false);
    c.largeSample = font;
    c.largeSample.setPointSizeF(14);
    c.largeSample.setBold(true);

    const QFontMetrics text(font);
    const QFontMetrics large(c.largeSample);
    // As wide as a label shows it, which can be a pixel more than the text's advance.
    const auto advance = [&](const char* s) {
        const QString shown = QString::fromUtf8(s);
        return std::max(text.horizontalAdvance(shown),
                        text.boundingRect(QRect(), Qt::TextSingleLine, shown).width());
    };
    const int gap = text.averageCharWidth();
    const int sampleGap = std::max(2, gap / 2);

    // A typed name is at most 21 characters; a longer one read from a file is cut short.
    const int nameWidth = std::max(advance("Not JavaScript colour"), advance("#FFFFFF"));
    // A pair of samples stands under one title.
    const int sampleWidth = std::max({large.horizontalAdvance(QStringLiteral("Text")) + 2 * gap,
                                      (advance(ContrastColumnTitles[1]) - sampleGap + 1) / 2,
                                      (advance(ContrastColumnTitles[2]) - sampleGap + 1) / 2});
    const int sampleHeight = large.height() + gap;
    c.rowHeight = std::max(2 * text.height(), sampleHeight) + gap;

    int x = gap;
    const auto column = [&](int width, int after) {
        const QRect r(x, 0, width, c.rowHeight);
        x += width + after;
        return r;
    };
    c.name = column(nameWidth, 2 * gap);
    const int sampleTop = (c.rowHeight - sampleHeight) / 2;
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
        c.samples[i] = column(sampleWidth, i == 1 ? 2 * gap : sampleGap);
        c.samples[i].setTop(sampleTop);
        c.samples[i].setHeight(sampleHeight);
    }
    x += gap;
    c.ratio = column(std::max(advance("21.00:1"), advance(ContrastColumnTitles[3])), 2 * gap);
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const int width = std::max({advance(ContrastCriteria[i].name), advance(ContrastPassWord),
                                    advance(ContrastFailWord)});
        c.results[i] = column(width, 2 * gap);
    }
    c.width = x - gap;
    return c;
}

} // namespace kromvi
