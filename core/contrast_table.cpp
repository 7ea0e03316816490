/*
 * Sets one mark of the palette against the other marks, white and black, and puts each resulting
 * row into words. The rows keep the unrounded ratio, so the speech can judge every criterion from
 * it and round only the figure it reads out.
 */
#include "contrast_table.h"

#include "color_core.h"
#include "contrast.h"
#include "notation.h"

#include <stdexcept>

namespace kromvi {

std::string ShownMarkName(int mark, const std::string& name) {
    if (name.empty() || name == DefaultName)
        return "Mark " + std::to_string(mark);
    return name;
}

std::string HtmlCode(const ColorRGB& color) {
    return "#" + HtmlHexDigits(color);
}

ContrastTable MakeContrastTable(const MarkColors& colors, const MarkNames& names, int selected) {
    ContrastTable table;
    // The checked index throws here for a number outside 1..6, before any row is made.
    table.color = colors[selected];
    const std::string& own = names[selected];
    table.heading = "Mark " + std::to_string(selected);
    if (!own.empty() && own != DefaultName)
        table.heading += ": " + own;
    table.heading += ", " + HtmlCode(table.color);
    std::size_t row = 0;
    const auto add = [&](std::string name, ColorRGB color) {
        // Five other marks plus white and black fill the seven rows exactly; at() throws if an
        // added row no longer fits ContrastRowCount.
        table.rows.at(row++) = {std::move(name), color, ContrastRatio(table.color, color)};
    };
    for (int mark = 1; mark <= MarkCount; ++mark) {
        if (mark != selected)
            add(ShownMarkName(mark, names[mark]), colors[mark]);
    }
    add("White", MakeRGB(255, 255, 255));
    add("Black", MakeRGB(0, 0, 0));
    return table;
}

std::string ContrastRowSpeech(const ContrastRow& row) {
    std::string text =
        row.name + ", " + HtmlCode(row.color) + ": " + ContrastRatioSpeech(row.ratio) + ".";
    // A space follows the ratio's full stop, then commas part the later verdicts.
    const char* separator = " ";
    for (const ContrastCriterion& criterion : ContrastCriteria) {
        text += separator;
        text += criterion.name;
        text += Passes(row.ratio, criterion) ? " pass" : " fail";
        separator = ", ";
    }
    return text + ".";
}

} // namespace kromvi
