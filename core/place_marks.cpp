// The procedures that put six marks in place at once: NewPalette and LoadMarks, in one frame.

#include "color_core.h"
#include "notation.h"

namespace kromvi {

bool ColorCore::PlaceMarks(const std::function<bool()>& fill, const MarkColors& shown,
                           const std::function<void()>& finish) {
    const Procedure procedure(*this);
    try {
        hooks_->LockUpdates();
        SuppressEvents = true;
        if (!PumpEvents())
            return false;
        if (!fill()) {
            if (IsClosing)
                return false;
            SuppressEvents = false;
            hooks_->UnlockUpdates();
            return false;
        }
        for (int b = MarkCount; b >= 1; --b) {
            SelectMark(b);
            if (IsClosing)
                return false;
            hooks_->ShowSample(b, Pack(shown[b]));
            hooks_->ShowCodeTexts(AllCodeTexts(shown[b]));
        }
        finish();
        hooks_->SetSliders(shown[1]);
        if (!PumpEvents())
            return false;
        SuppressEvents = false;
        hooks_->UnlockUpdates();
        hooks_->CopyCodeToClipboard();
        return true;
    } catch (...) {
        // The window must not stay frozen behind the error.
        try {
            hooks_->UnlockUpdates();
        } catch (...) {
        }
        throw;
    }
}

void ColorCore::NewPalette() {
    const Procedure procedure(*this);
    try {
        // The marks are drawn as the selections leave them.
        PlaceMarks(
            [this] {
                SetCaption(NewPaletteCaption);
                SavedColors = DefaultPalette();
                CurrentColors = DefaultPalette();
                return true;
            },
            CurrentColors,
            [this] {
                for (int i = 1; i <= MarkCount; ++i) {
                    SavedNames[i] = DefaultName;
                    SetName(i, DefaultName);
                }
            });
    } catch (...) {
        // The window has been let go; the fatal error is what the user sees.
        FatalError();
    }
}

bool ColorCore::LoadMarks(const std::function<std::optional<LoadedMarks>()>& produce) {
    // The marks as the command gave them are drawn, whatever the selections do meanwhile.
    MarkColors shown{};
    return PlaceMarks(
        [&] {
            const std::optional<LoadedMarks> marks = produce();
            if (!marks)
                return false;
            shown = marks->Colors;
            for (int k = 1; k <= MarkCount; ++k) {
                SetName(k, marks->Names[k]);
                SavedNames[k] = marks->SavedNames[k];
                CurrentColors[k] = marks->Colors[k];
                SavedColors[k] = marks->SavedColors[k];
            }
            return PumpEvents();
        },
        shown, [] {});
}

} // namespace kromvi
