#pragma once

#include "core/color_core.h"
#include "shell/main_window/frm_main.h"
#include "shell/palette_windows/palette_windows.h"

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

  private:
    Platform& platform_;
    ColorCore core_;
    frmMain window_;
    PaletteWindows palettes_;
};

// The palette windows' buttons open them, and each window loaded is one of the main window's
// program windows.
void ConnectPaletteWindows(frmMain& window, PaletteWindows& palettes);

// What main() does once the application object exists: the program's names and icon, the start,
// then the event loop. Returns the exit code: non-zero when a fatal error ended the start-up.
// `whenShown`, when given, runs once with the main window right after it has been shown, before
// the event loop starts.
int RunKromvi(QApplication& app, Platform& platform,
              const std::function<void(QWidget*)>& whenShown = {});

} // namespace kromvi
