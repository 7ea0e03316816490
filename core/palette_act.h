#pragma once

namespace kromvi {

// What one act of the person is, from its beginning to its end: the unit that the palette's
// history takes back as a whole. The core's own commands mark theirs; the shell marks those that
// span several events (a slider drag, a screen pick, a file command).
enum class PaletteAct {
    // One change of the selected colour: a drag, a Set, a click on the colour bar or a palette
    // cell, a paste, a pick.
    ColorChange,
    // One arrow, page or wheel step of a slider: steps in quick succession on one mark are one.
    SliderStep,
    // A rename the program offers (Colour Properties).
    NameChange,
    FindJavaScriptNames,
    // The three that replace the whole palette. They count only once they have completed.
    NewPalette,
    OpenPalette,
    ImportPalette,
    // Changes that are no act of the person's (the file named at start-up): nothing is recorded.
    Unrecorded,
};

} // namespace kromvi
