// A palette that New, Open or Import replaced, or that one of them gave, put back by Undo or Redo.

#include "file_commands.h"

namespace kromvi {

void FileCommands::RestorePalette(const MarkColors& colors, const MarkNames& names,
                                  int selectedMark, const QString& file) {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    KnownContent::Saved saved{DefaultPalette(), {}};
    saved.names.items.fill(DefaultName);
    if (!file.isEmpty()) {
        if (const std::optional<KnownContent::Saved> known = known_.SavedState(file))
            saved = *known;
    }
    if (!core_.LoadMarks([&]() -> std::optional<LoadedMarks> {
            return LoadedMarks{colors, names, saved.colors, saved.names};
        }))
        return;
    if (file.isEmpty()) {
        core_.SetCaption(NewPaletteCaption);
        currentPaletteFile_.clear();
    } else {
        SetCurrentFile(file);
    }
    if (selectedMark != 1 && !core_.IsClosing)
        core_.SelectMark(selectedMark);
}

} // namespace kromvi
