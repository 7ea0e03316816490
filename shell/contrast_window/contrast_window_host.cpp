#include "contrast_window_host.h"

#include "contrast_window.h"

namespace kromvi {

ContrastWindowHost::ContrastWindowHost(ColorCore& core) : core_(core) {}

ContrastWindowHost::~ContrastWindowHost() {
    for (const QPointer<ContrastWindow>& window : loadedWindows_)
        delete window.data();
}

void ContrastWindowHost::Show() {
    if (ContrastWindow* open = Window()) {
        if (open->isMinimized())
            open->showNormal();
        else
            open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // A window whose close has begun is on its way out: a fresh one takes its place, and the old
    // one is deleted when the event loop gets to it.
    auto* window = new ContrastWindow(core_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    loadedWindows_.removeAll(nullptr);
    loadedWindows_.append(window);
    open_ = window;
    if (loaded_)
        loaded_(window);
    window->show();
}

ContrastWindow* ContrastWindowHost::Window() const {
    ContrastWindow* window = open_.data();
    return window && !window->IsClosing() ? window : nullptr;
}

} // namespace kromvi
