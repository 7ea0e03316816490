#pragma once

#include "core/color_core.h"
#include "help/help_window_host.h"
#include "history/palette_history.h"
#include "shell/code_commands/code_commands.h"
#include "shell/color_vision_window/color_vision_window_host.h"
#include "shell/contrast_window/contrast_window_host.h"
#include "shell/exchange_commands/exchange_commands.h"
#include "shell/file_commands/file_commands.h"
#include "shell/history_commands/file_palette_document.h"
#include "shell/history_commands/history_commands.h"
#include "shell/main_window/frm_main.h"
#include "shell/palette_windows/palette_windows.h"
#include "shell/pick/click_pick.h"
#include "shell/shared/beside_placement.h"

#include <functional>

class QApplication;

namespace kromvi {

class Platform;

// The one place where the program is put together: the program state, the main window, and the
// commands that the other parts of the program provide, handed to the window.
class Application {
  public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    ColorCore& core() { return core_; }
    frmMain& window() { return window_; }

    // The main window's Load, then the window shown. False when a fatal error ended the start-up:
    // no window is shown then and the program must end.
    bool Start();
    // The Load alone, for a program that shows no window of its own.
    bool Load();

    // A palette file named at start-up, opened as Open opens a file chosen in its dialog. A file
    // that cannot be read or is refused shows its message; the new palette stays.
    void OpenPaletteFile(const QString& path);

    FileCommands& files() { return files_; }
    ExchangeCommands& exchange() { return exchange_; }
    CodeCommands& codes() { return codes_; }

    HelpWindowHost& help() { return help_; }
    ContrastWindowHost& contrast() { return contrast_; }
    ClickPick& clickPick() { return clickPick_; }
    ColorVisionWindowHost& colorVision() { return colorVision_; }

    PaletteHistory& history() { return history_; }
    HistoryCommands& historyCommands() { return historyCommands_; }

  private:
    void Help();
    void About();

    Platform& platform_;
    ColorCore core_;
    frmMain window_;
    PaletteWindows palettes_;
    // The contrast and colour-vision windows open beside the main window.
    BesidePlacement beside_{&window_};
    ContrastWindowHost contrast_;
    ColorVisionWindowHost colorVision_;
    FileState fileState_;
    FileCommands files_;
    ExchangeCommands exchange_;
    CodeCommands codes_;
    HelpWindowHost help_;
    ClickPick clickPick_;
    // Declared after the core and the file commands: it listens to the one and asks the other
    // until it goes, before them.
    FilePaletteDocument document_;
    PaletteHistory history_;
    HistoryCommands historyCommands_;
};

// Every command is wired the same way: window.commands().Bind(item or button, command). The keys
// of the Edit and Help menus act in every window that shows the palette: such a window, once
// loaded, gets them with window.commands().GiveKeys(loaded).

// Edit > Undo and Redo, and the acts and keys of the main
// window's sliders and text boxes.
void ConnectHistory(frmMain& window, HistoryCommands& history);

// The palette windows' buttons open them, and each window loaded is one of the main window's
// program windows, with the keys every window has.
void ConnectPaletteWindows(frmMain& window, PaletteWindows& palettes);

// Help > Contrast Between Marks opens the contrast window, one of the main window's program
// windows, with the keys every window has.
void ConnectContrastWindow(frmMain& window, ContrastWindowHost& contrast);

// Help > Colour Vision opens the colour-vision window, one of the main window's program windows,
// with the keys every window has.
void ConnectColorVisionWindow(frmMain& window, ColorVisionWindowHost& colorVision);

// The file menu, the toolbar's first four buttons, the close's Save and a dropped file run the
// file commands.
void ConnectFileCommands(frmMain& window, FileCommands& files);

// File > Export Palette and Import Palette run the exchange commands.
void ConnectExchangeCommands(frmMain& window, ExchangeCommands& exchange);

// Copy Code As, Paste Code and a colour dropped on the window run the code commands.
void ConnectCodeCommands(frmMain& window, CodeCommands& codes);

// What main() does once the application object exists: the program's names and icon, the start,
// then the event loop. Returns the exit code: non-zero when a fatal error ended the start-up.
// `whenShown`, when given, runs once with the main window right after it has been shown, before
// the event loop starts; `paletteFile`, when given, is opened from the event loop.
// With `pick`, a click pick starts as soon as the window shows. The first program in the session
// serves the session bus (app/bus), for a later `kromvi --pick`.
int RunKromvi(QApplication& app, Platform& platform,
              const std::function<void(QWidget*)>& whenShown = {}, const QString& paletteFile = {},
              bool pick = false);

// The program's names and the fixed-size windows' guard, before the first window.
void PrepareApplication();

} // namespace kromvi
