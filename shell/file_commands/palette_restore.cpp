// A palette that New, Open or Import replaced, or that one of them gave, put back by Undo or Redo.

#include "file_commands.h"

namespace kromvi {

void FileCommands::RestorePalette(const MarkColors& colors, const MarkNames& names,
                                  int selectedMark, FileState::DocumentId document) {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    const FileState::Saved saved = state_.SavedStateOf(document);
    if (!core_.LoadMarks([&]() -> std::optional<LoadedMarks> {
            return LoadedMarks{colors, names, saved.colors, saved.names};
        }))
        return;
    state_.Enter(document);
    if (selectedMark != 1 && !core_.IsClosing)
        core_.SelectMark(selectedMark);
}

} // namespace kromvi
