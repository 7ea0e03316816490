#include "pick_act.h"

#include "core/guarded.h"

namespace kromvi {
namespace {

// The tick of the clipboard timer at which the autocopy copies.
constexpr int AutocopyTick = 3;

} // namespace

PickAct BeginPickAct(ColorCore& core, int mark) {
    core.BeginAct(PaletteAct::ColorChange);
    return PickAct{mark, core.CurrentColors[mark], core.ClipTicks};
}

void EndPickAct(ColorCore& core, const PickAct& act, PickEnd how,
                const std::optional<ColorRGB>& taken) {
    // A pick begun less than 300 ms after a change lets the autocopy copy the colour that was
    // under the pointer at its tick, which may be no mark's colour once the pick has ended.
    const bool copiedMidPick = act.ticksAtStart < AutocopyTick && core.ClipTicks >= AutocopyTick;
    if (!core.IsClosing && core.SelectedMark == act.mark) {
        Guarded(core, [&] {
            if (how == PickEnd::Take && taken) {
                core.ApplyColor(*taken);
            } else if (how == PickEnd::Cancel) {
                // The sliders never moved: the mark alone goes back, and no copy follows.
                core.RefreshColor(act.startColor.Red, act.startColor.Green, act.startColor.Blue);
            }
            // A slider that moved restarts the count and the autocopy follows; where none did,
            // the mark's code goes to the clipboard now, in place of the colour copied mid-pick.
            if (copiedMidPick && core.ClipTicks >= AutocopyTick)
                core.hooks().CopyCodeToClipboard();
        });
    }
    core.EndAct();
}

} // namespace kromvi
