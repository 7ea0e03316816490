#include "window_host.h"

#include "beside_placement.h"
#include "bring_to_front.h"

namespace kromvi {

WindowHost::WindowHost(std::function<QWidget*()> make, std::function<bool(const QWidget&)> closing)
    : make_(std::move(make)), closing_(std::move(closing)) {}

WindowHost::~WindowHost() {
    for (const QPointer<QWidget>& window : loadedWindows_)
        delete window.data();
}

QWidget* WindowHost::Show() {
    if (QWidget* open = Window()) {
        BringToFront(*open);
        return open;
    }
    // A window whose close has begun is on its way out: a fresh one takes its place, and the old
    // one is deleted when the event loop gets to it.
    QWidget* window = make_();
    window->setAttribute(Qt::WA_DeleteOnClose);
    loadedWindows_.removeAll(nullptr);
    loadedWindows_.append(window);
    open_ = window;
    if (loaded_)
        loaded_(window);
    if (placement_)
        placement_->Place(*window);
    window->show();
    return window;
}

QWidget* WindowHost::Window() const {
    QWidget* window = open_.data();
    return window && !closing_(*window) ? window : nullptr;
}

} // namespace kromvi
