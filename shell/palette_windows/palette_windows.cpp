#include "palette_windows.h"

#include "palette_window.h"

namespace kromvi {
namespace {

std::size_t Slot(PaletteKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

PaletteWindows::PaletteWindows(ColorCore& core) : core_(core) {}

PaletteWindows::~PaletteWindows() {
    for (const QPointer<PaletteWindow>& window : loadedWindows_)
        delete window.data();
}

void PaletteWindows::Show(PaletteKind kind) {
    if (PaletteWindow* open = Window(kind)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // A window whose close has begun is on its way out: a fresh one takes its place, and the old
    // one is deleted when the event loop gets to it.
    auto* window = new PaletteWindow(core_, LayoutOf(kind));
    window->setAttribute(Qt::WA_DeleteOnClose);
    loadedWindows_.removeAll(nullptr);
    loadedWindows_.append(window);
    open_[Slot(kind)] = window;
    if (loaded_)
        loaded_(window);
    window->show();
}

PaletteWindow* PaletteWindows::Window(PaletteKind kind) const {
    PaletteWindow* window = open_[Slot(kind)].data();
    return window && !window->IsClosing() ? window : nullptr;
}

} // namespace kromvi
