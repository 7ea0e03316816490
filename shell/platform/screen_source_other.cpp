// Systems without a screen read of their own yet: every read fails, so a pick changes nothing.

#include "screen_source.h"

namespace kromvi {
namespace {

class NoScreenSource : public ScreenSource {
  public:
    ScreenPixels ReadAroundPointer(int) override { return {}; }
    void MovePointerBy(int, int) override {}
    bool PickThroughDesktop() override { return false; }
    bool PickOnDesktop(QWidget*, std::function<void(const DesktopPick&)>) override { return false; }
};

} // namespace

std::unique_ptr<ScreenSource> ScreenSource::Create() {
    return std::make_unique<NoScreenSource>();
}

} // namespace kromvi
