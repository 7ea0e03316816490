#pragma once

#include "core/color.h"
#include "core/constants.h"
#include "core/one_based.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kromvi {

// What a step of the history did, named as the Edit menu names it.
enum class StepKind {
    ColorChange,
    NameChange,
    FindJavaScriptNames,
    NewPalette,
    OpenPalette,
    ImportPalette,
};

// "Colour Change", "Name Change", ...: the words after "Undo " and "Redo ".
const std::string& StepName(StepKind kind);

// The palette as a whole, as New, Open and Import find it and leave it.
struct PaletteSnapshot {
    MarkColors colors{};
    MarkNames names{};
    int selectedMark = 1;
    // The document the palette belongs to (PaletteDocument): every state from one New, Open or
    // Import up to the next is one document, whose file follows its saves.
    std::uint64_t document = 0;

    friend bool operator==(const PaletteSnapshot&, const PaletteSnapshot&) = default;
};

struct ColorChange {
    int mark = 0;
    ColorRGB before{};
    ColorRGB after{};
};

struct NameChange {
    int mark = 0;
    std::string before;
    std::string after;
};

// One step: the marks' colours and names it changed, or, for New, Open and Import, the whole
// palette before and after.
struct Step {
    StepKind kind = StepKind::ColorChange;
    std::vector<ColorChange> colors;
    std::vector<NameChange> names;
    std::optional<PaletteSnapshot> paletteBefore;
    std::optional<PaletteSnapshot> paletteAfter;
};

} // namespace kromvi
