#pragma once

#include "palette_layout.h"
#include "palette_window.h"
#include "shell/shared/window_host.h"

#include <array>
#include <functional>

class QWidget;

namespace kromvi {

class ColorCore;

// The three palette windows: each loaded when its button is first clicked, brought back by later
// clicks while it is open, and unloaded when it closes.
class PaletteWindows {
  public:
    explicit PaletteWindows(ColorCore& core);

    // Runs for every window as it loads; the main window lists it there, so that it closes with
    // the main window and in a fatal error.
    void SetWindowLoaded(const std::function<void(QWidget*)>& loaded);

    // Loads and shows the window, or brings back the one that is open.
    void Show(PaletteKind kind);

    // The window that is open now; nullptr when none is or when its close has begun.
    PaletteWindow* Window(PaletteKind kind) const;

  private:
    std::array<HostOf<PaletteWindow>, 3> hosts_;
};

} // namespace kromvi
