// The change prompt for the commands beside the file commands that replace the palette.

#include "file_commands.h"

namespace kromvi {

bool FileCommands::PromptBeforeReplacing() {
    if (running_)
        return false;
    const CommandRun running(core_, running_);
    saveCancelled_ = false;
    // Unlike Open, a save that was asked for and did not happen stops the command: the unsaved
    // palette would otherwise be lost.
    return ChangePrompt() == PromptResult::GoOn && !core_.IsClosing;
}

} // namespace kromvi
