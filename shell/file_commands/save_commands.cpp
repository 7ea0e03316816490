// Save Palette and Save Palette As.

#include "core/color_core.h"
#include "file_commands.h"
#include "palette_file/palette_file.h"
#include "shell/platform/platform.h"

#include <QFileInfo>

namespace kromvi {
namespace {

const QString SaveAsTitle = QStringLiteral("Save Palette As");
const QString SaveFailedText = QStringLiteral("Could not save. Check if file is read-only.");
const std::string NewPaletteTitle = "New palette";

} // namespace

bool FileCommands::SavePalette() {
    if (running_)
        return false;
    const Running running(*this);
    return Save() != SaveResult::Failed;
}

void FileCommands::SavePaletteAs() {
    if (running_)
        return;
    const Running running(*this);
    SaveAs();
}

FileCommands::SaveResult FileCommands::Save() {
    // The caption tells whether the palette has a file: after "Kromvi - " it reads "New palette"
    // until a file is opened or written.
    const std::string& caption = core_.Caption();
    const bool newPalette = caption.size() >= CaptionPrefix.size() &&
                            caption.substr(CaptionPrefix.size()) == NewPaletteTitle;
    if (newPalette || currentPaletteFile_.isEmpty())
        return SaveAs();
    return Write(currentPaletteFile_) ? SaveResult::Saved : SaveResult::Failed;
}

FileCommands::SaveResult FileCommands::SaveAs() {
    const QString path = ChooseSaveFile();
    if (path.isEmpty()) {
        saveCancelled_ = true;
        return SaveResult::Cancelled;
    }
    if (!core_.PumpEvents())
        return SaveResult::Failed;
    if (!Write(path))
        return SaveResult::Failed;
    SetCurrentFile(path);
    return SaveResult::Saved;
}

// The path to save to, ".txt" appended unless it ends so in any letter case; empty when the user
// cancels. The dialog asked before replacing the file it returned; a file of the longer name is
// asked for here, and No brings the dialog back.
QString FileCommands::ChooseSaveFile() {
    for (;;) {
        QString path = platform_.GetSaveFileName(window_.owner, SaveAsTitle);
        if (path.isEmpty() || path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            return path;
        path += QStringLiteral(".txt");
        if (!QFileInfo::exists(path))
            return path;
        const QString question = FileTitleOf(path, QStringLiteral("/")) +
                                 QStringLiteral(" already exists.\r\nDo you want to replace it?");
        if (platform_.ShowMessage(question, MessageButtons::YesNo, MessageIcon::Warning,
                                  SaveAsTitle) == ResultYes)
            return path;
    }
}

// Writes the palette; the saved state becomes what the file holds once it is safely on disk.
bool FileCommands::Write(const QString& path) {
    try {
        MarkNames names;
        for (int k = 1; k <= MarkCount; ++k)
            names[k] = core_.Name(k);
        const ParsedPalette written = WritePaletteFile(path, core_.CurrentColors, names);
        core_.RecordSaved(written.Colors, written.Names);
        return true;
    } catch (const std::exception&) {
        ShowWarning(SaveFailedText, QStringLiteral("Kromvi"));
        return false;
    }
}

} // namespace kromvi
