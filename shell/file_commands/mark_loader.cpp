/*
 * Takes six marks from the caller's function and puts them into the core and the window in two
 * passes. The first pass fills names, colours and saved state for every mark; the second selects
 * and draws them, so the first selection already finds a complete palette. Each pump of events may
 * report that the load must stop.
 */
#include "mark_loader.h"

#include "core/notation.h"

namespace kromvi {

bool LoadMarks(ColorCore& core, const std::function<std::optional<LoadedMarks>()>& produce) {
    const ColorCore::Procedure procedure(core);
    MainWindowHooks& hooks = core.hooks();
    try {
        hooks.LockUpdates();
        core.SuppressEvents = true;
        if (!core.PumpEvents())
            return false;
        // Nothing in the core's marks has changed yet, so a refusal here needs no rollback, only
        // the release of events and window.
        const std::optional<LoadedMarks> marks = produce();
        if (!marks) {
            core.SuppressEvents = false;
            hooks.UnlockUpdates();
            return false;
        }
        for (int k = 1; k <= MarkCount; ++k) {
            core.SetName(k, marks->Names[k]);
            core.SavedNames[k] = marks->SavedNames[k];
            core.CurrentColors[k] = marks->Colors[k];
            core.SavedColors[k] = marks->SavedColors[k];
        }
        if (!core.PumpEvents())
            return false;
        for (int k = MarkCount; k >= 1; --k) {
            core.SelectMark(k);
            if (core.IsClosing)
                return false;
            hooks.ShowSample(k, Pack(marks->Colors[k]));
            hooks.ShowCodeTexts(AllCodeTexts(marks->Colors[k]));
        }
        // The loop above ended on mark 1, so the sliders take that mark's colour.
        hooks.SetSliders(marks->Colors[1]);
        if (!core.PumpEvents())
            return false;
        core.SuppressEvents = false;
        hooks.UnlockUpdates();
        hooks.CopyCodeToClipboard();
        return true;
    } catch (...) {
        // The window must not stay frozen behind the fatal error that follows.
        try {
            hooks.UnlockUpdates();
        } catch (...) {
        }
        throw;
    }
}

} // namespace kromvi
