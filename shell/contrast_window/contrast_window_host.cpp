/*
 * Each new contrast window is built with a pointer to this host's view_, so the view chosen in one
 * carries over to the next.
 */
#include "contrast_window_host.h"

namespace kromvi {

ContrastWindowHost::ContrastWindowHost(ColorCore& core)
    : host_([this, &core] { return new ContrastWindow(core, &view_); }) {}

void ContrastWindowHost::SetWindowLoaded(std::function<void(QWidget*)> loaded) {
    host_.SetWindowLoaded(std::move(loaded));
}

void ContrastWindowHost::Show() {
    host_.Show();
}

ContrastWindow* ContrastWindowHost::Window() const {
    return host_.Window();
}

} // namespace kromvi
