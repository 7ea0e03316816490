// Save Palette and Save Palette As.

#include "core/color_core.h"
#include "file_commands.h"
#include "palette_file/code_page.h"
#include "palette_file/palette_file.h"
#include "shell/platform/platform.h"

#include <QFileInfo>

namespace kromvi {
namespace {

const QString SaveAsTitle = QStringLiteral("Save Palette As");
const QString SaveFailedText = QStringLiteral("Could not save. Check if file is read-only.");
const std::string NewPaletteTitle = "New palette";

QString FileNameOf(const QString& path) {
    return FileTitleOf(path, QStringLiteral("/"));
}

QString ReplaceQuestion(const QString& path) {
    return FileNameOf(path) + QStringLiteral(" already exists.\r\nDo you want to replace it?");
}

QString ChangedElsewhereQuestion(const QString& path) {
    return FileNameOf(path) +
           QStringLiteral(" has been changed since this palette was opened or saved.\r\nDo you "
                          "want to replace it?");
}

} // namespace

bool FileCommands::SavePalette() {
    if (running_)
        return false;
    const CommandRun running(core_, running_);
    return Save() == SaveResult::Saved;
}

void FileCommands::SavePaletteAs() {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    SaveAs();
}

FileCommands::SaveResult FileCommands::Save() {
    // The caption tells whether the palette has a file: after "Kromvi - " it reads "New palette"
    // until a file is opened or written.
    const std::string& caption = core_.Caption();
    const bool newPalette = caption.size() >= CaptionPrefix.size() &&
                            caption.substr(CaptionPrefix.size()) == NewPaletteTitle;
    const QString path = state_.CurrentFile();
    if (newPalette || path.isEmpty())
        return SaveAs();
    // No writes nothing and counts as a cancelled Save As.
    if (!MayReplaceCurrentFile()) {
        saveCancelled_ = true;
        return SaveResult::Cancelled;
    }
    if (!Write(path))
        return SaveResult::Failed;
    ReportUnwritableCharacters(path);
    return SaveResult::Saved;
}

FileCommands::SaveResult FileCommands::SaveAs() {
    const QString path = ChooseSaveFile();
    if (path.isEmpty()) {
        saveCancelled_ = true;
        return SaveResult::Cancelled;
    }
    if (!core_.PumpEvents())
        return SaveResult::Failed;
    // The write takes the whole document to the new file.
    if (!Write(path))
        return SaveResult::Failed;
    ReportUnwritableCharacters(path);
    return SaveResult::Saved;
}

// The path to save to, ".txt" appended unless it ends so in any letter case; empty when the user
// cancels. The dialog itself does not ask about replacing a file: the question comes here, once,
// about the file that will be written, and No brings the dialog back.
QString FileCommands::ChooseSaveFile() {
    for (;;) {
        QString path = platform_.GetSaveFileName(window_.owner, SaveAsTitle,
                                                 state_.DialogStart(/*proposeFile=*/true));
        if (path.isEmpty())
            return path;
        state_.DialogGave(path);
        if (!path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            path += QStringLiteral(".txt");
        // A folder of that name cannot be replaced: the write fails and says so.
        const QFileInfo target(path);
        if (!target.exists() || target.isDir())
            return path;
        if (platform_.ShowMessage(ReplaceQuestion(path), MessageButtons::YesNo,
                                  MessageIcon::Warning, SaveAsTitle) == ResultYes)
            return path;
    }
}

bool FileCommands::MayReplaceCurrentFile() {
    if (!state_.ChangedElsewhere())
        return true;
    return platform_.ShowMessage(ChangedElsewhereQuestion(state_.CurrentFile()),
                                 MessageButtons::YesNo, MessageIcon::Warning,
                                 QStringLiteral("Kromvi")) == ResultYes;
}

// Writes the palette; the saved state becomes what the file holds once it is safely on disk, and
// the file is the document's.
bool FileCommands::Write(const QString& path) {
    try {
        MarkNames names;
        for (int k = 1; k <= MarkCount; ++k)
            names[k] = core_.Name(k);
        const ParsedPalette written = WritePaletteFile(path, core_.CurrentColors, names);
        core_.RecordSaved(written.Colors, written.Names);
        state_.Written(path, PaletteFileBytes(core_.CurrentColors, names),
                       {written.Colors, written.Names});
    } catch (const std::exception&) {
        ShowWarning(SaveFailedText, QStringLiteral("Kromvi"));
        return false;
    }
    return true;
}

// The file keeps a "?" for each character its code page cannot hold: the user hears of it once
// per save, instead of finding the palette still changed without knowing why.
void FileCommands::ReportUnwritableCharacters(const QString& path) {
    QString names;
    for (int k = 1; k <= MarkCount; ++k)
        names += QString::fromStdString(core_.Name(k));
    const QStringList characters = UnwritableCharacters(names);
    if (characters.isEmpty())
        return;
    platform_.ShowMessage(FileNameOf(path) + QStringLiteral(" cannot hold the characters ") +
                              characters.join(u' ') + QStringLiteral(". They were saved as \"?\"."),
                          MessageButtons::OK, MessageIcon::Information, QStringLiteral("Kromvi"));
}

} // namespace kromvi
