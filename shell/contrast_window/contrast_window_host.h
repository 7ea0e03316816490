#pragma once

#include "contrast_window.h"
#include "shell/shared/window_host.h"

#include <functional>

class QWidget;

namespace kromvi {

class ColorCore;

// The one contrast window, loaded by the first Show and unloaded when it closes.
class ContrastWindowHost {
  public:
    explicit ContrastWindowHost(ColorCore& core);

    // Runs for each window as it loads; the main window lists it there, so that it closes with
    // the main window and in a fatal error.
    void SetWindowLoaded(std::function<void(QWidget*)> loaded);

    // Where each new window opens; without one, the desktop places it.
    void SetPlacement(BesidePlacement* placement) { host_.SetPlacement(placement); }

    void Show();

    // The window that is open now; nullptr when none is or when its close has begun.
    ContrastWindow* Window() const;

  private:
    // The view that the person chose last, for the rest of the run.
    ContrastView view_ = ContrastView::SelectedMark;
    HostOf<ContrastWindow> host_;
};

} // namespace kromvi
