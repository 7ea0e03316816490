#pragma once

#include "core/color.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kromvi {

class ColorCore;

// What the two screen picks (the drag on the sample and the click pick) say.
inline const QString NoPickerText =
    QStringLiteral("Colours cannot be picked from the screen on this desktop.");
inline const QString PickFailedText =
    QStringLiteral("The colour could not be picked from the screen.");
inline const QString PointerTakenText =
    QStringLiteral("Kromvi could not take the pointer for a pick.");

// A screen pick is one act of the person's from its start to its end: one step of the history,
// which brings back the colour the mark had at the start.
struct PickAct {
    int mark = 0;
    ColorRGB startColor{};
    // The autocopy count at the start.
    std::int32_t ticksAtStart = 0;
};

// Begins the act of a pick for `mark`.
PickAct BeginPickAct(ColorCore& core, int mark);

// Ends it. Taken with a colour, the sliders move to it (and the autocopy follows); taken with
// none, nothing moves; cancelled, the mark alone goes back to its start colour, and nothing is
// copied.
// Once the program is closing, or when another mark is selected by now, no colour moves any more.
enum class PickEnd { Take, Cancel };
void EndPickAct(ColorCore& core, const PickAct& act, PickEnd how,
                const std::optional<ColorRGB>& taken);

} // namespace kromvi
