#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

namespace kromvi {

class BesidePlacement;

// A window of which one is open at a time: loaded by the first Show, brought back by later ones
// while it is open, unloaded when it closes. The window is top-level without an owner, so it can
// stand behind the main window. Shown again, it is restored if minimised and comes to the front:
// pressing its button or key always shows it.
class WindowHost {
  public:
    // `make` builds a window, not yet shown; `closing` tells whether a window's close has begun,
    // from which moment it counts as unloaded.
    WindowHost(std::function<QWidget*()> make, std::function<bool(const QWidget&)> closing);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs for each window as it loads, before it shows.
    void SetWindowLoaded(std::function<void(QWidget*)> loaded) { loaded_ = std::move(loaded); }

    // Where each new window opens; without one, the desktop places it.
    void SetPlacement(BesidePlacement* placement) { placement_ = placement; }

    // Loads and shows the window, or brings back the one that is open; returns it.
    QWidget* Show();

    // The window that is open now; nullptr when none is or when its close has begun.
    QWidget* Window() const;

  private:
    std::function<QWidget*()> make_;
    std::function<bool(const QWidget&)> closing_;
    std::function<void(QWidget*)> loaded_;
    BesidePlacement* placement_ = nullptr;
    QPointer<QWidget> open_;
    // Every window loaded and not yet deleted, closed ones included: what is left when the program
    // ends goes with this object, before the core it observes.
    QList<QPointer<QWidget>> loadedWindows_;
};

// The host for one window class, which tells its own close by IsClosing().
template <class W> class HostOf {
  public:
    explicit HostOf(std::function<W*()> make)
        : host_(std::move(make),
                [](const QWidget& w) { return static_cast<const W&>(w).IsClosing(); }) {}

    void SetWindowLoaded(std::function<void(QWidget*)> loaded) {
        host_.SetWindowLoaded(std::move(loaded));
    }
    void SetPlacement(BesidePlacement* placement) { host_.SetPlacement(placement); }
    W* Show() { return static_cast<W*>(host_.Show()); }
    W* Window() const { return static_cast<W*>(host_.Window()); }

  private:
    WindowHost host_;
};

} // namespace kromvi
