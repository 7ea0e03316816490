#pragma once

#include "screen_pixels.h"

#include <functional>
#include <memory>

class QWidget;

namespace kromvi {

// Where the screen colour picker gets its pixels on this system. One implementation per system,
// chosen by CMake (screen_source_*.cpp); QtPlatform passes its screen operations on to it.
class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    static std::unique_ptr<ScreenSource> Create();

    virtual ScreenPixels ReadAroundPointer(int radius) = 0;
    virtual void MovePointerBy(int dx, int dy) = 0;
    virtual bool PickThroughDesktop() = 0;
    virtual bool PickOnDesktop(QWidget* parent, std::function<void(const DesktopPick&)> done) = 0;
    virtual bool TakeInput(QWidget* window) = 0;
    virtual void ReleaseInput() = 0;
};

} // namespace kromvi
