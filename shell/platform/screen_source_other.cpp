// Systems without a screen read of their own yet: every read fails, so a pick changes nothing.

#include "screen_source.h"

#include <QPointer>
#include <QWidget>

namespace kromvi {
namespace {

class NoScreenSource : public ScreenSource {
  public:
    ScreenPixels ReadAroundPointer(int) override { return {}; }
    void MovePointerBy(int, int) override {}
    bool PickThroughDesktop() override { return false; }
    bool PickOnDesktop(QWidget*, std::function<void(const DesktopPick&)>) override { return false; }
    // Qt's own grabs, which cannot tell whether they held.
    bool TakeInput(QWidget* window) override {
        window_ = window;
        window->grabMouse();
        window->grabKeyboard();
        return true;
    }
    void ReleaseInput() override {
        if (window_) {
            window_->releaseKeyboard();
            window_->releaseMouse();
        }
    }

  private:
    QPointer<QWidget> window_;
};

} // namespace

std::unique_ptr<ScreenSource> ScreenSource::Create() {
    return std::make_unique<NoScreenSource>();
}

} // namespace kromvi
