#pragma once

#include "palette_layout.h"

#include <QList>
#include <QPointer>
#include <array>
#include <functional>
#include <utility>

class QWidget;

namespace kromvi {

class ColorCore;
class PaletteWindow;

// The three palette windows: each loaded when its button is first clicked, brought up again by
// later clicks while it is open, and unloaded when it closes. The windows are top-level without an
// owner, so they can stand behind the main window.
class PaletteWindows {
  public:
    explicit PaletteWindows(ColorCore& core);
    ~PaletteWindows();
    PaletteWindows(const PaletteWindows&) = delete;
    PaletteWindows& operator=(const PaletteWindows&) = delete;

    // Runs for every window as it loads; the main window lists it there, so that it closes with
    // the main window and in a fatal error.
    void SetWindowLoaded(std::function<void(QWidget*)> loaded) { loaded_ = std::move(loaded); }

    // Loads and shows the window, or brings up the one that is open.
    void Show(PaletteKind kind);

    // The window that is open now; nullptr when none is or when its close has begun.
    PaletteWindow* Window(PaletteKind kind) const;

  private:
    ColorCore& core_;
    std::function<void(QWidget*)> loaded_;
    std::array<QPointer<PaletteWindow>, 3> open_{};
    // Every window loaded and not yet deleted, closed ones included: what is left when the program
    // ends is deleted with this object.
    QList<QPointer<PaletteWindow>> loadedWindows_;
};

} // namespace kromvi
