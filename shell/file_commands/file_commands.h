#pragma once

#include "command_run.h"
#include "core/color_core.h"
#include "file_state.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace kromvi {

class Platform;

// The controls of the main window that the file commands use besides the core's hooks.
struct FileCommandWindow {
    // The main window: owner of the file dialogs.
    QWidget* owner = nullptr;
    // Takes the focus after New and after an opened file.
    QWidget* hsbRed = nullptr;
    // The six colour samples: they take no mouse input while a file is being opened.
    QWidget* picSampleContainer = nullptr;
};

// The part of text after the last occurrence of separator: a path's file title with "/" (Qt gives
// paths with "/" on every system). Text without separator comes back whole; empty text or an
// empty separator give empty text.
QString FileTitleOf(const QString& text, const QString& separator);

// New, Open, Open in the text viewer, Save and Save As, and the palette loader. None of them ever
// throws away unsaved work behind the user's back: a failed or cancelled save stops what would
// replace the palette, and a file that cannot be read or is refused leaves everything as it was.
//
// Each command runs as one of the program's own procedures: user input and a close request wait
// until it ends. A file command started while another runs does nothing.
class FileCommands {
  public:
    FileCommands(Platform& platform, ColorCore& core, FileState& state,
                 const FileCommandWindow& window);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    void NewPalette();
    void OpenPalette();
    // Open without its dialog, for a file named elsewhere (the command line, a drop on the window):
    // the change prompt, then the file read and applied as after the dialog. With no dialog in
    // which to change one's mind, a save asked for by the prompt that does not happen stops it.
    void OpenPaletteFile(const QString& path);
    void OpenPaletteInNotepad();
    // True only when the palette was written: false when the save failed, when its dialog was
    // cancelled and when the user chose not to replace a file another program changed. A close
    // that asked for the save then stays open.
    bool SavePalette();
    void SavePaletteAs();

    // Applies the lines of the file read last to the six marks and the window. False when the
    // lines are refused; the palette is then as it was.
    bool LoadPaletteFile();

    // True when the last Save As dialog was cancelled since New, Open or Open in the text viewer
    // began.
    bool SaveCancelled() const { return saveCancelled_; }
    // The current document's file: the one last opened, or written by Save As; empty for a new
    // palette.
    const QString& CurrentPaletteFile() const { return state_.CurrentFile(); }
    const QStringList& PaletteFileLines() const { return paletteFileLines_; }

    // --- For commands beside these that replace the palette (the import) ---
    // The change prompt as a command that replaces the palette needs it: true when the command
    // may go on (nothing changed, No, or Yes and the palette saved); false after Cancel, after a
    // save that was cancelled or failed, while a file command runs, or once the program closes.
    bool PromptBeforeReplacing();

    // --- For the palette's history: New, Open and Import taken back and done again ---
    // Puts a whole palette back: its marks, the selected mark, and its document with the
    // document's file as it is now (FileState). The selected mark's code is copied, as after
    // Open. Nothing happens while a file command runs.
    void RestorePalette(const MarkColors& colors, const MarkNames& names, int selectedMark,
                        FileState::DocumentId document);

  private:
    enum class SaveResult { Saved, Cancelled, Failed };
    enum class PromptResult { GoOn, Cancel, SaveCancelled, SaveFailed };

    PromptResult ChangePrompt();
    // What Open does before it reads a file: the change prompt, then the samples disabled. False
    // when the open stops there. With a dialog still to come, a save the user cancelled lets the
    // open go on to it.
    bool BeginOpen(bool dialogFollows);
    // What Open does after its dialog: the file read and applied, or a warning.
    void OpenChosenFile(const QString& path);
    SaveResult Save();
    SaveResult SaveAs();
    QString ChooseSaveFile();
    // False when the current file was changed since this document read or wrote it (by another
    // program, or by a save of another palette), and the user chose not to replace it.
    bool MayReplaceCurrentFile();
    bool Write(const QString& path);
    void ReportUnwritableCharacters(const QString& path);
    void ShowWarning(const QString& text, const QString& title);

    Platform& platform_;
    ColorCore& core_;
    FileState& state_;
    FileCommandWindow window_;
    bool running_ = false;
    bool saveCancelled_ = false;
    QStringList paletteFileLines_;
};

} // namespace kromvi
