// The palette loader: the lines of the file read last, applied to the six marks and the window.

#include "core/color_core.h"
#include "file_commands.h"
#include "palette_file/palette_file.h"

namespace kromvi {

bool FileCommands::LoadPaletteFile() {
    const ColorCore::Procedure procedure(core_);
    MainWindowHooks& hooks = core_.hooks();
    try {
        hooks.LockUpdates();
        core_.SuppressEvents = true;
        if (!core_.PumpEvents())
            return false;
        std::optional<ParsedPalette> parsed;
        try {
            parsed = ParsePaletteLines(paletteFileLines_);
        } catch (...) {
            // An error while parsing refuses the file like any other fault in it.
            parsed.reset();
        }
        if (!parsed) {
            core_.SuppressEvents = false;
            hooks.UnlockUpdates();
            return false;
        }
        // The palette is the file's now, and counts as saved.
        const ParsedPalette palette = *parsed;
        for (int k = 1; k <= MarkCount; ++k) {
            core_.SetName(k, palette.Names[k]);
            core_.SavedNames[k] = palette.Names[k];
            core_.CurrentColors[k] = palette.Colors[k];
            core_.SavedColors[k] = palette.Colors[k];
        }
        if (!core_.PumpEvents())
            return false;
        for (int k = MarkCount; k >= 1; --k) {
            core_.SelectMark(k);
            if (core_.IsClosing)
                return false;
            hooks.ShowSample(k, Pack(palette.Colors[k]));
            hooks.ShowCodeTexts(AllCodeTexts(palette.Colors[k]));
        }
        hooks.SetSliders(palette.Colors[1]);
        if (!core_.PumpEvents())
            return false;
        core_.SuppressEvents = false;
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
