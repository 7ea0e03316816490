/*
 * Looks up a step's menu words by the number of its kind, so the table follows StepKind's order.
 */
#include "step.h"

#include <array>

namespace kromvi {

const std::string& StepName(StepKind kind) {
    static const std::array<std::string, 6> names{
        "Colour Change", "Name Change",  "Find JavaScript Names",
        "New Palette",   "Open Palette", "Import Palette",
    };
    return names.at(static_cast<std::size_t>(kind));
}

} // namespace kromvi
