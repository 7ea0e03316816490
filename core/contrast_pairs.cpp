/*
 * Builds the grid of contrast ratios between the six marks, white and black. MakeContrastPairs
 * first fills the names and colours that rows and columns share, then computes each cell off the
 * diagonal from them, using ContrastLevel for its grade.
 */
#include "contrast_pairs.h"

#include "contrast.h"
#include "contrast_table.h"

namespace kromvi {

const char* ContrastLevel(double ratio) {
    if (ratio >= 7.0)
        return "AAA";
    if (ratio >= 4.5)
        return "AA";
    if (ratio >= 3.0)
        return "AA Large and Graphics";
    return "\u2013";
}

ContrastPairs MakeContrastPairs(const MarkColors& colors, const MarkNames& names) {
    ContrastPairs pairs;
    for (int mark = 1; mark <= MarkCount; ++mark) {
        pairs.names[static_cast<std::size_t>(mark - 1)] = ShownMarkName(mark, names[mark]);
        pairs.colors[static_cast<std::size_t>(mark - 1)] = colors[mark];
    }
    // Marks 1 to 6 take indexes 0 to 5, so white lands at 6 and black at 7.
    pairs.names[MarkCount] = "White";
    pairs.colors[MarkCount] = MakeRGB(255, 255, 255);
    pairs.names[MarkCount + 1] = "Black";
    pairs.colors[MarkCount + 1] = MakeRGB(0, 0, 0);
    for (std::size_t row = 0; row < pairs.names.size(); ++row) {
        for (std::size_t column = 0; column < pairs.names.size(); ++column) {
            if (row == column)
                continue;
            ContrastPairCell& cell = pairs.cells[row][column];
            cell.ratio = ContrastRatio(pairs.colors[row], pairs.colors[column]);
            // This limit must match the lowest one in ContrastLevel, or the speech could read out
            // the dash as a level.
            cell.passes = cell.ratio >= 3.0;
            cell.level = ContrastLevel(cell.ratio);
            cell.speech = pairs.names[row] + " on " + pairs.names[column] + ": " +
                          ContrastRatioSpeech(cell.ratio) + ", " +
                          (cell.passes ? cell.level : std::string("fails every level")) + ".";
        }
    }
    return pairs;
}

} // namespace kromvi
