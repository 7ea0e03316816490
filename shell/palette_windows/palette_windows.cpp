#include "palette_windows.h"

namespace kromvi {
namespace {

std::size_t Slot(PaletteKind kind) {
    return static_cast<std::size_t>(kind);
}

HostOf<PaletteWindow> HostFor(ColorCore& core, PaletteKind kind) {
    return HostOf<PaletteWindow>([&core, kind] { return new PaletteWindow(core, LayoutOf(kind)); });
}

} // namespace

PaletteWindows::PaletteWindows(ColorCore& core)
    : hosts_{{HostFor(core, PaletteKind::Websafe), HostFor(core, PaletteKind::Failsafe),
              HostFor(core, PaletteKind::JavaScript)}} {}

void PaletteWindows::SetWindowLoaded(const std::function<void(QWidget*)>& loaded) {
    for (HostOf<PaletteWindow>& host : hosts_)
        host.SetWindowLoaded(loaded);
}

void PaletteWindows::Show(PaletteKind kind) {
    hosts_[Slot(kind)].Show();
}

PaletteWindow* PaletteWindows::Window(PaletteKind kind) const {
    return hosts_[Slot(kind)].Window();
}

} // namespace kromvi
