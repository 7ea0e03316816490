#pragma once

#include <QList>
#include <QPointer>
#include <functional>

class QWidget;

namespace kromvi {

class ColorCore;
class ContrastWindow;

// The one contrast window: loaded by the first Show, brought to the front by later ones while it
// is open, unloaded when it closes. Top-level without an owner, so it can stand behind the main
// window.
class ContrastWindowHost {
  public:
    explicit ContrastWindowHost(ColorCore& core);
    ~ContrastWindowHost();
    ContrastWindowHost(const ContrastWindowHost&) = delete;
    ContrastWindowHost& operator=(const ContrastWindowHost&) = delete;

    // Runs for each window as it loads; the main window lists it there, so that it closes with
    // the main window and in a fatal error.
    void SetWindowLoaded(std::function<void(QWidget*)> loaded) { loaded_ = std::move(loaded); }

    void Show();

    // The window that is open now; nullptr when none is or when its close has begun.
    ContrastWindow* Window() const;

  private:
    ColorCore& core_;
    std::function<void(QWidget*)> loaded_;
    QPointer<ContrastWindow> open_;
    // Every window loaded and not yet deleted, closed ones included: what is left when the program
    // ends goes with this object, before the core it observes.
    QList<QPointer<ContrastWindow>> loadedWindows_;
};

} // namespace kromvi
