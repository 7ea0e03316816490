#include "file_commands.h"

#include "core/color_core.h"
#include "palette_file/palette_file.h"
#include "shell/platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace kromvi {
namespace {

const QString Title = QStringLiteral("Kromvi");
const QString OpenDialogTitle = QStringLiteral("Open Palette In Kromvi");
const QString NotepadDialogTitle = QStringLiteral("Open Palette In Notepad");
const QString NotepadFailedText = QStringLiteral("Could not open file in Notepad.");

QString OpenFileMessage(const QString& path, const QString& verdict) {
    return QStringLiteral("You tried to open the file\r\n\r\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n\r\n") + verdict;
}

} // namespace

FileCommands::FileCommands(Platform& platform, ColorCore& core, FileState& state,
                           const FileCommandWindow& window)
    : platform_(platform), core_(core), state_(state), window_(window) {}

void FileCommands::ShowWarning(const QString& text, const QString& title) {
    platform_.ShowMessage(text, MessageButtons::OK, MessageIcon::Warning, title);
}

FileCommands::PromptResult FileCommands::ChangePrompt() {
    if (!core_.PaletteChanged())
        return PromptResult::GoOn;
    const MessageResult answer =
        platform_.ShowMessage(QString::fromStdString(PaletteChangedQuestion),
                              MessageButtons::YesNoCancel, MessageIcon::Question, Title);
    if (answer == ResultCancel)
        return PromptResult::Cancel;
    if (answer != ResultYes)
        return PromptResult::GoOn;
    const SaveResult saved = Save();
    if (!core_.PumpEvents())
        return PromptResult::Cancel;
    switch (saved) {
    case SaveResult::Saved:
        return PromptResult::GoOn;
    case SaveResult::Cancelled:
        return PromptResult::SaveCancelled;
    case SaveResult::Failed:
        break;
    }
    return PromptResult::SaveFailed;
}

void FileCommands::NewPalette() {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    saveCancelled_ = false;
    // A save that failed or was cancelled keeps the palette, as Cancel does.
    if (ChangePrompt() == PromptResult::GoOn) {
        // One step of the history, taken from here: after the question and the save it asked for.
        ColorCore::Act act(core_, PaletteAct::NewPalette);
        core_.NewPalette();
        if (!core_.IsClosing) {
            state_.BeginNewDocument();
            act.Complete();
        }
    }
    if (!core_.IsClosing)
        window_.hsbRed->setFocus();
}

void FileCommands::OpenPalette() {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    if (!BeginOpen(true) || !core_.PumpEvents())
        return;
    const QString path =
        platform_.GetOpenFileName(window_.owner, OpenDialogTitle, state_.DialogStart());
    state_.DialogGave(path);
    if (path.isEmpty()) {
        window_.picSampleContainer->setEnabled(true);
        return;
    }
    OpenChosenFile(path);
}

void FileCommands::OpenPaletteFile(const QString& path) {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    if (BeginOpen(false))
        OpenChosenFile(path);
}

bool FileCommands::BeginOpen(bool dialogFollows) {
    saveCancelled_ = false;
    // A failed save stops here, so that the unsaved palette is not replaced. A cancelled save
    // still lets the user pick a file, and Cancel there keeps the palette; a file named without a
    // dialog has no such second chance, so a cancelled save stops it as well.
    const PromptResult prompt = ChangePrompt();
    if (prompt == PromptResult::Cancel || prompt == PromptResult::SaveFailed || core_.IsClosing)
        return false;
    if (prompt == PromptResult::SaveCancelled && !dialogFollows)
        return false;
    window_.picSampleContainer->setEnabled(false);
    return true;
}

void FileCommands::OpenChosenFile(const QString& path) {
    if (!core_.PumpEvents())
        return;
    QByteArray bytes;
    try {
        bytes = ReadPaletteBytes(path);
        paletteFileLines_ = PaletteLinesFromFileBytes(bytes);
    } catch (const PaletteFileError&) {
        // Gone, a folder, a pipe, a device, no permission: the palette stays as it was.
        paletteFileLines_.clear();
        window_.picSampleContainer->setEnabled(true);
        ShowWarning(OpenFileMessage(path, QStringLiteral("This file could not be read.")), Title);
        return;
    }
    if (!core_.PumpEvents())
        return;
    ColorCore::Act act(core_, PaletteAct::OpenPalette);
    const bool accepted = LoadPaletteFile();
    if (core_.IsClosing || !core_.PumpEvents())
        return;
    if (accepted) {
        state_.BeginDocument(path, bytes, {core_.SavedColors, core_.SavedNames});
        act.Complete();
        window_.hsbRed->setFocus();
        // The samples come back with the clipboard timer's third tick from now, which also copies
        // the code once more.
        core_.RestartClipTicks();
    } else {
        window_.picSampleContainer->setEnabled(true);
        ShowWarning(OpenFileMessage(path, QStringLiteral("This file has not been made in Kromvi "
                                                         "and cannot be opened in Kromvi")),
                    Title);
    }
}

void FileCommands::OpenPaletteInNotepad() {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    saveCancelled_ = false;
    // Whatever fails here, the start of the viewer included, ends in the one warning below.
    try {
        // After Yes the command goes on whatever became of the save: it only shows a file.
        if (ChangePrompt() == PromptResult::Cancel || core_.IsClosing)
            return;
        const QString path =
            platform_.GetOpenFileName(window_.owner, NotepadDialogTitle, state_.DialogStart());
        state_.DialogGave(path);
        if (path.isEmpty() || !core_.PumpEvents())
            return;
        // An existing regular file only; the viewer gets the path as one argument.
        if (QFileInfo(path).isFile()) {
            // The viewer's failure is heard later, from the event loop, when this command is long
            // over; the message is all that is left to do then.
            platform_.OpenInTextViewer(path, [&platform = platform_](bool opened) {
                if (opened)
                    return;
                try {
                    platform.ShowMessage(NotepadFailedText, MessageButtons::OK,
                                         MessageIcon::Warning, Title);
                } catch (...) {
                }
            });
            return;
        }
    } catch (...) {
        if (core_.IsClosing)
            return;
    }
    ShowWarning(NotepadFailedText, Title);
}

} // namespace kromvi
